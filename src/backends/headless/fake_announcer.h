#pragma once
// Headless announcer: remembers the lines it was given.
#include <string>
#include <vector>

#include "platform/announcer.h"

namespace sr {

class FakeAnnouncer final : public Announcer {
 public:
  void announce(const std::string& line) override { lines_.push_back(line); }

  const std::vector<std::string>& lines() const { return lines_; }
  // The last line; empty when none was said.
  std::string last() const { return lines_.empty() ? std::string() : lines_.back(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace sr
