/*
 * Takes an exclusive flock on a file beside the store and keeps the descriptor as the claim: fd_
 * is set only once the lock is taken.
 */
#include "backends/native/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sr {

StoreLock::StoreLock(const std::string& storePath) {
  const std::string path = storePath + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  int result;
  while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    problem_ = errno == EWOULDBLOCK ? "another instance has it open"
                                    : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

StoreLock::~StoreLock() {
  // Closing the descriptor gives up the lock; the lock file itself stays on disk.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace sr
