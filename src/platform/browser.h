#pragma once
// The external web browser.
#include <string>

namespace sr {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens the web address in the external browser; the outcome is not reported.
  virtual void open(const std::string& url) = 0;
};

}  // namespace sr
