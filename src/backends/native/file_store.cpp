#include "backends/native/file_store.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "backends/native/atomic_file.h"
#include "backends/native/regular_file.h"
#include "engine/log.h"

namespace sr {

namespace fs = std::filesystem;

namespace {

// A temporary file this old was left by an app that ended during a save (a save takes
// milliseconds); a younger one may be another instance's write in progress.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

// Removes what apps that ended during a save left beside the store: only regular files of the
// store's own temporary names, and only old ones. The store itself is whole.
void removeLeftoverTemporaries(const std::string& path) {
  const fs::path store(path);
  const std::string name = store.filename().string();
  const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!isTemporaryOf(entry, name)) continue;
    std::error_code status;
    if (it->symlink_status(status).type() != fs::file_type::regular) continue;
    const auto written = it->last_write_time(status);
    if (status || now - written < kLeftoverAge) continue;
    if (fs::remove(it->path(), status))
      debugLog("progress store " + path + ": removed the leftover " + it->path().string());
  }
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  removeLeftoverTemporaries(path_);
  load();
}

bool FileStore::claim() {
  lock_ = std::make_unique<StoreLock>(path_);
  if (lock_->held()) return true;
  debugLog("progress store " + path_ + ": " + lock_->problem() + "; saves are not written");
  return false;
}

void FileStore::clear() {
  MemoryStore::clear();
  write();
}

bool FileStore::flush() { return write(); }

void FileStore::load() {
  ReadResult file = readRegularFile(path_, kMostBytes);
  if (file.missing) return;
  if (!file.problem.empty()) return setAside(file.problem);
  std::string error;
  if (auto record = decodeRecord(file.bytes, error)) {
    replaceRecord(std::move(*record));
  } else {
    setAside(error);
  }
}

void FileStore::setAside(const std::string& reason) {
  // A device node itself is never moved (a link to one is); nothing is written in its place.
  std::error_code status;
  const fs::file_type found = fs::symlink_status(path_, status).type();
  if (found == fs::file_type::character || found == fs::file_type::block ||
      found == fs::file_type::socket) {
    writable_ = false;
    debugLog("progress store " + path_ + ": " + reason + "; left as it is; starting empty, " +
             "saves are not written");
    return;
  }
  for (int n = 1;; ++n) {
    std::string aside = path_ + ".damaged-" + std::to_string(n);
    std::error_code ec;
    const fs::file_type existing = fs::symlink_status(aside, ec).type();
    if (existing == fs::file_type::not_found) {
      fs::rename(path_, aside, ec);
    } else if (!ec) {
      continue;
    }
    if (ec) {
      // Whatever stands there stays untouched: no save may replace it.
      writable_ = false;
      debugLog("progress store " + path_ + ": " + reason + "; could not set it aside as " + aside +
               " (" + ec.message() + "); starting empty, saves are not written");
    } else {
      debugLog("progress store " + path_ + ": " + reason + "; set aside as " + aside +
               "; starting empty");
    }
    return;
  }
}

bool FileStore::write() {
  if (lock_ && !lock_->held()) {
    debugLog("progress store " + path_ + ": not written, " + lock_->problem());
    return false;
  }
  if (!writable_) {
    debugLog("progress store " + path_ + ": not written, what stands there is kept");
    return false;
  }
  if (record().empty()) {
    std::error_code ec;
    const fs::file_type found = fs::symlink_status(path_, ec).type();
    if (found == fs::file_type::not_found) return true;
    // A store that is a link is emptied as its target would be; the link stays.
    const fs::path target =
        found == fs::file_type::symlink ? fs::weakly_canonical(path_, ec) : fs::path(path_);
    if (!ec && fs::exists(fs::symlink_status(target, ec))) fs::remove(target, ec);
    if (ec) {
      debugLog("progress store " + path_ + ": cannot remove the cleared file (" + ec.message() +
               ")");
      return false;
    }
    return true;
  }
  return replaceFileAtomically(path_, encodeRecord(record()));
}

}  // namespace sr
