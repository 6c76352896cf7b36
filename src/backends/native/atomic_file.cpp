#include "backends/native/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

namespace sr {

namespace {

bool fail(const std::string& path, const char* step, int error) {
  debugLog("cannot write " + path + ": " + step + " failed: " + std::strerror(error));
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; some file systems refuse, which costs only durability.
void syncDirectoryOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(path, "creating the file beside it", errno);
  const char* step = nullptr;
  if (!writeAll(fd, bytes)) {
    step = "writing";
  } else if (::fsync(fd) != 0) {
    step = "flushing";
  }
  int error = errno;
  if (::close(fd) != 0 && step == nullptr) {
    step = "closing";
    error = errno;
  }
  if (step == nullptr && std::rename(temp.c_str(), path.c_str()) != 0) {
    step = "renaming";
    error = errno;
  }
  if (step != nullptr) {
    ::unlink(temp.c_str());
    return fail(path, step, error);
  }
  syncDirectoryOf(path);
  return true;
}

}  // namespace sr
