/*
 * Replaces a file by way of a temporary one: find the target, create the new file beside it,
 * write, flush, close, rename, then flush the folder. A failure skips the steps after it, except
 * that an open descriptor is still closed, and the first failure is the one reported.
 * isTemporaryOf recognises the temporary names, which can remain if the process dies midway.
 */
#include "backends/native/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/log.h"

namespace sr {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempInfix = ".tmp";
constexpr int kSuffixLength = 6;

bool fail(const std::string& path, const char* step, int error) {
  debugLog("cannot write " + path + ": " + step + " failed: " + std::strerror(error));
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal that arrives before any byte was written is no failure; the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    // A zero result sets no errno, so one is supplied for the message.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    // A short write is normal: after 3 of 10 bytes the loop goes on with the other 7.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; some file systems refuse, which costs only durability.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Six letters no other writer picks: a seed of its own per process, and a count.
std::string uniqueSuffix() {
  static const unsigned seed = std::random_device{}() ^ static_cast<unsigned>(::getpid());
  static std::atomic<unsigned> count{0};
  // The count changes the seed on each call, so a retry after a name clash draws from a different
  // sequence.
  std::mt19937 pick(seed + 7919 * count++);
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(kSuffixLength, 'a');
  for (char& c : suffix) c = kLetters[pick() % (sizeof kLetters - 1)];
  return suffix;
}

// A new temporary file beside `target`, never an existing name and never through a link.
int createTemporary(const fs::path& target, std::string& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Same folder as the target, since rename() cannot cross file systems.
    temp = target.string() + std::string(kTempInfix) + "-" + uniqueSuffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name clash is worth another try; other errors return at once with errno still set for
    // the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Where the new file goes: `path`, or the file a link at `path` leads to.
bool targetOf(const std::string& path, fs::path& target) {
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::symlink) {
    target = path;
    return true;
  }
  target = fs::weakly_canonical(path, ec);
  if (ec) return fail(path, "following its link", ec.value());
  return true;
}

}  // namespace

bool isTemporaryOf(std::string_view entry, std::string_view name) {
  if (!entry.starts_with(name)) return false;
  entry.remove_prefix(name.size());
  if (!entry.starts_with(kTempInfix)) return false;
  entry.remove_prefix(kTempInfix.size());
  if (entry.empty()) return true;
  // For the name "save", the entry "save.tmp-a1b2c3" leaves "-a1b2c3", 7 characters, and matches;
  // "save.tmp-old" does not.
  return entry.size() == kSuffixLength + 1 && entry.front() == '-';
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes) {
  fs::path target;
  if (!targetOf(path, target)) return false;
  std::string temp;
  int fd = createTemporary(target, temp);
  if (fd < 0) return fail(path, "creating the file beside it", errno);
  const char* step = nullptr;
  if (!writeAll(fd, bytes)) {
    step = "writing";
  } else if (::fsync(fd) != 0) {
    step = "flushing";
  }
  // Kept now because close() may overwrite errno.
  int error = errno;
  if (::close(fd) != 0 && step == nullptr) {
    step = "closing";
    error = errno;
  }
  // Renaming comes after the flush, so the name does not lead to content still waiting to reach
  // the device.
  if (step == nullptr && std::rename(temp.c_str(), target.c_str()) != 0) {
    step = "renaming";
    error = errno;
  }
  if (step != nullptr) {
    ::unlink(temp.c_str());
    return fail(path, step, error);
  }
  syncDirectory(target.parent_path());
  return true;
}

}  // namespace sr
