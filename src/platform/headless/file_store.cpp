/*
 * Keeps the in-memory record in a file. Construction loads and decodes the file, moving it aside
 * if that fails. Writing replaces the whole file with the encoded record, or removes it when the
 * record is empty.
 */
#include "platform/headless/file_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/headless/atomic_file.h"
#include "platform/log.h"

namespace sr {

namespace fs = std::filesystem;

FileStore::FileStore(std::string path) : path_(std::move(path)) { load(); }

void FileStore::clear() {
  MemoryStore::clear();
  write();
}

void FileStore::flush() { write(); }

void FileStore::load() {
  std::error_code ec;
  fs::file_status status = fs::status(path_, ec);
  // Tested before ec, because a missing file may set ec too and is no error here.
  if (status.type() == fs::file_type::not_found) return;
  // The file may be intact but out of reach, so it is left in place and not set aside.
  if (ec) {
    debugLog("progress store " + path_ + ": cannot be examined (" + ec.message() +
             "); starting empty");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets only the fail bit, so it ends up here as well.
  if (!in.good() && !in.eof()) return setAside("cannot be read");
  std::string error;
  if (auto record = decodeRecord(text, error)) {
    replaceRecord(std::move(*record));
  } else {
    setAside(error);
  }
}

void FileStore::setAside(const std::string& reason) {
  for (int n = 1;; ++n) {
    std::string aside = path_ + ".damaged-" + std::to_string(n);
    std::error_code ec;
    // Looks at the link itself, so a dangling link also counts as a taken name. With ".damaged-1"
    // present, the next try is ".damaged-2".
    const fs::file_type existing = fs::symlink_status(aside, ec).type();
    if (existing == fs::file_type::not_found) {
      // Success clears ec, so the check below then reports on the rename alone.
      fs::rename(path_, aside, ec);
    } else if (!ec) {
      continue;
    }
    if (ec) {
      debugLog("progress store " + path_ + ": " + reason + "; could not set it aside as " + aside +
               " (" + ec.message() + "); starting empty");
    } else {
      debugLog("progress store " + path_ + ": " + reason + "; set aside as " + aside +
               "; starting empty");
    }
    return;
  }
}

void FileStore::write() {
  if (record().empty()) {
    std::error_code ec;
    // Removing a file that does not exist is no error, so clearing twice is fine.
    fs::remove(path_, ec);
    if (ec) {
      debugLog("progress store " + path_ + ": cannot remove the cleared file (" + ec.message() +
               ")");
      return;
    }
  } else if (!replaceFileAtomically(path_, encodeRecord(record()))) {
    return;
  }
}

}  // namespace sr
