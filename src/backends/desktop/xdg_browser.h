#pragma once
// The external browser of a Linux desktop: the address, read against the pages' base address
// (the game names its own pages relative to it), goes to `xdg-open` as one argument of a
// program started directly (no shell reads it), and only http and https addresses go.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/browser.h"

namespace sr::desktop {

// Whether the text is an http or https address that may be handed on: the scheme (in any case),
// "://", a host, and no white space or control character anywhere.
bool isWebAddress(std::string_view url);

class XdgBrowser final : public Browser {
 public:
  // Starts a program from its argument vector (the first element names it, found on PATH) and
  // returns its process id, or -1 when it could not be started.
  using Launcher = std::function<pid_t(const std::vector<std::string>& argv)>;

  // Relative addresses are read against `base` (see page_address.h).
  explicit XdgBrowser(std::string base);
  XdgBrowser(std::string base, Launcher launcher)
      : base_(std::move(base)), launch_(std::move(launcher)) {}
  ~XdgBrowser() override;

  // Opens a web address; anything else, and a relative address where the base is not an
  // address, is refused with a debug log line.
  void open(const std::string& url) override;

 private:
  // Collects the openers that have ended, so none is left as a zombie.
  void reap();

  std::string base_;
  Launcher launch_;
  std::vector<pid_t> running_;
};

// Starts a program with posix_spawnp: no shell, the environment of this process.
pid_t spawnProgram(const std::vector<std::string>& argv);

}  // namespace sr::desktop
