#pragma once
// The claim of one app instance on a progress store: an advisory lock (flock) on
// "<store>.lock" beside it, held while the instance lives, so a second instance on the same
// store knows a game is going there and does not write over it.
#include <string>

namespace sr {

class StoreLock {
 public:
  // Tries to take the lock of the store `storePath` without waiting.
  explicit StoreLock(const std::string& storePath);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // Whether this instance holds the lock.
  bool held() const { return fd_ >= 0; }
  // Why it does not: "" when held.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace sr
