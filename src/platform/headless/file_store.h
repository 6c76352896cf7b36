#pragma once
// The progress store kept in one JSON file. What is put lives in memory until the forced
// write: the file is replaced atomically on flush(), and removed on clear() (a cleared store
// leaves no file). What was put and never flushed is gone when the app ends.
#include <string>

#include "platform/memory_store.h"

namespace sr {

class FileStore final : public MemoryStore {
 public:
  // Loads `path`. A missing file gives an empty store; a file that cannot be read or parsed is
  // reported in the debug log, renamed aside to "<path>.damaged-N" (a new N each time, so no
  // earlier set-aside file is overwritten) and the store starts empty.
  explicit FileStore(std::string path);
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  void clear() override;
  void flush() override;

 private:
  void load();
  void setAside(const std::string& reason);
  void write();

  std::string path_;
};

}  // namespace sr
