#pragma once
// The progress store kept in one JSON file. What is put lives in memory; the file is replaced
// atomically on flush(), on clear() (a cleared store leaves no file) and when the store is
// destroyed with unwritten changes, so a normal end of the app keeps what was put.
#include <string>

#include "platform/memory_store.h"

namespace sr {

class FileStore final : public MemoryStore {
 public:
  // Loads `path`. A missing file gives an empty store; a file that cannot be read or parsed is
  // reported in the debug log, renamed aside to "<path>.damaged-N" (a new N each time, so no
  // earlier set-aside file is overwritten) and the store starts empty.
  explicit FileStore(std::string path);
  ~FileStore() override;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  void put(const std::string& key, StoreValue value) override;
  void clear() override;
  void flush() override;

 private:
  void load();
  void setAside(const std::string& reason);
  void write();

  std::string path_;
  bool dirty_ = false;
};

}  // namespace sr
