/*
 * Opens the path first and examines the open descriptor afterwards, so the checks and the reading
 * concern the same file even if the path is replaced meanwhile. When a problem arises during
 * reading, `bytes` may hold a partial file, so callers look at `problem` first.
 */
#include "backends/native/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sr {

ReadResult readRegularFile(const std::string& path, std::size_t limit) {
  ReadResult result;
  // O_NONBLOCK makes opening a FIFO without a writer return at once; O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) {
      result.missing = true;
    } else {
      result.problem = std::string("cannot be opened: ") + std::strerror(errno);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.problem = std::string("cannot be examined: ") + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.problem = "is not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > limit) {
    result.problem = "is larger than " + std::to_string(limit) + " bytes";
  }
  char buffer[8192];
  while (result.problem.empty()) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = std::string("cannot be read: ") + std::strerror(errno);
    } else if (n == 0) {
      break;
    } else if (result.bytes.size() + static_cast<std::size_t>(n) > limit) {
      // Checked again because the file can grow after fstat; exactly `limit` bytes still pass.
      result.problem = "is larger than " + std::to_string(limit) + " bytes";
    } else {
      result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return result;
}

}  // namespace sr
