#pragma once
// The progress store kept in one JSON file. What is put lives in memory until the forced
// write: the file is replaced atomically on flush(), and removed on clear() (a cleared store
// leaves no file). What was put and never flushed is gone when the app ends.
#include <cstddef>
#include <memory>
#include <string>

#include "backends/native/store_lock.h"
#include "platform/memory_store.h"

namespace sr {

class FileStore final : public MemoryStore {
 public:
  // A store file larger than this is damaged (a saved game is a few kilobytes).
  static constexpr std::size_t kMostBytes = 1 << 20;

  // Loads `path`, first removing the temporary files left by saves that were cut short (those
  // older than a minute; younger ones may be another instance's save). A missing
  // file gives an empty store. Anything else that cannot be used (not a regular file, larger
  // than kMostBytes, unreadable, not a record) is reported in the debug log, renamed aside to
  // "<path>.damaged-N" (a new N each time, so no earlier set-aside file is overwritten) and the
  // store starts empty; if it cannot be set aside, the store never writes over it.
  explicit FileStore(std::string path);
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // Claims the store for this instance (StoreLock) for as long as the store lives. When
  // another instance holds it, says so in the debug log, every later write is refused with a
  // line of its own, and false is returned. A store never claimed writes without a lock.
  bool claim();
  // Whether another instance holds the store.
  bool heldElsewhere() const { return lock_ && !lock_->held(); }

  void clear() override;
  bool flush() override;

 private:
  void load();
  void setAside(const std::string& reason);
  bool write();

  std::string path_;
  bool writable_ = true;
  std::unique_ptr<StoreLock> lock_;
};

}  // namespace sr
