/*
 * Resolves an address against the base, checks the result and hands it to the launcher for
 * xdg-open. The check comes after resolving, so it covers what is really opened. Ids of started
 * programs stay in running_ until reap(), called by open() and the destructor, finds them ended.
 */
#include "backends/desktop/xdg_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "backends/desktop/page_address.h"
#include "engine/log.h"

extern char** environ;

namespace sr::desktop {

namespace {

bool startsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  // Only the address is lowered, so the scheme passed in must be in lower case.
  return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char u) {
    return s == std::tolower(static_cast<unsigned char>(u));
  });
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (startsWithScheme(url, scheme)) {
      rest = url.substr(scheme.size());
      break;
    }
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return false;
  }
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7f would be negative where char is signed and would be
    // refused as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

pid_t spawnProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which outlive the call; the null pointer ends the
  // list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

XdgBrowser::XdgBrowser(std::string base) : XdgBrowser(std::move(base), spawnProgram) {}

XdgBrowser::~XdgBrowser() { reap(); }

void XdgBrowser::open(const std::string& url) {
  reap();
  const std::optional<std::string> address = resolveAddress(base_, url);
  if (!address) {
    debugLog("browser: cannot open \"" + url + "\": the pages' base address \"" + base_ +
             "\" is not of the form scheme://host/path (set " + kPagesBaseVariable + ")");
    return;
  }
  if (!isWebAddress(*address)) {
    const bool wasRelative = *address != url;
    debugLog("browser: refused to open \"" + *address + "\" (only http and https addresses open" +
             (wasRelative ? "; read against the pages' base address \"" + base_ + "\")" : ")"));
    return;
  }
  pid_t pid = launch_({"xdg-open", *address});
  if (pid < 0) {
    debugLog("browser: cannot start xdg-open for " + *address);
    return;
  }
  running_.push_back(pid);
}

void XdgBrowser::reap() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // Zero means still running and WNOHANG avoids waiting for it. An ended child, or an id that is
    // no child of this process (-1), leaves the list.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace sr::desktop
