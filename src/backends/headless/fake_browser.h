#pragma once
// Headless browser: remembers the addresses it was asked to open.
#include <string>
#include <vector>

#include "platform/browser.h"

namespace sr {

class FakeBrowser final : public Browser {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }

  const std::vector<std::string>& opened() const { return opened_; }
  // The last address opened; empty when none was.
  std::string last() const { return opened_.empty() ? std::string() : opened_.back(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace sr
