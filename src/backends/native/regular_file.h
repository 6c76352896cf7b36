#pragma once
// Reading a file that must be a regular one of bounded size, without ever blocking.
#include <cstddef>
#include <string>

namespace sr {

// What reading the file gave: its bytes, or why there are none to use.
struct ReadResult {
  bool missing = false;
  std::string problem;  // "" when `bytes` holds the whole file
  std::string bytes;
};

// Reads a regular file of at most `limit` bytes: a FIFO, a device or a folder in its place is
// a problem, not something to wait on or read without end.
ReadResult readRegularFile(const std::string& path, std::size_t limit);

}  // namespace sr
