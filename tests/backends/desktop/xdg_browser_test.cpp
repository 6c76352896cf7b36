// The browser of the desktop: the game's relative addresses read against the pages' base, and
// only http and https addresses reach xdg-open, each as one argument of the program itself.
#include "backends/desktop/xdg_browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/desktop/page_address.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

constexpr const char* kBase = "https://pages.example/game/index.html?v=2#top";

// A page the browser opens: the address given, read against the base, or a refusal (then
// `opens` is null and the debug log line says `says`).
struct AddressCase {
  const char* base;
  const char* url;
  const char* opens;
  const char* says = "";
};

const AddressCase kAddresses[] = {
    // The game's own pages, read against the base's folder.
    {kBase, "walkthrough/", "https://pages.example/game/walkthrough/"},
    {kBase, "walkthrough/#step-123-own", "https://pages.example/game/walkthrough/#step-123-own"},
    {kBase, "pages/privacy.html", "https://pages.example/game/pages/privacy.html"},
    {"http://localhost:8080/", "pages/rate.html", "http://localhost:8080/pages/rate.html"},
    {"https://pages.example", "walkthrough/", "https://pages.example/walkthrough/"},
    {"https://pages.example/game", "walkthrough/", "https://pages.example/walkthrough/"},
    {"HTTPS://pages.example:8443/a/b/", "../c/./d", "HTTPS://pages.example:8443/a/c/d"},
    {kBase, "../../../../p.html", "https://pages.example/p.html"},
    {kBase, "pages/..", "https://pages.example/game/"},
    {kBase, "/pages/privacy.html", "https://pages.example/pages/privacy.html"},
    {kBase, "//other.example/x", "https://other.example/x"},
    {kBase, "?lang=en#part-2", "https://pages.example/game/index.html?lang=en#part-2"},
    {kBase, "#part-2", "https://pages.example/game/index.html?v=2#part-2"},
    {kBase, "example.org", "https://pages.example/game/example.org"},
    {kBase, "-h", "https://pages.example/game/-h"},  // a path, never an option of xdg-open
    // Addresses of their own stand as they are; only http and https ones open.
    {kBase, "https://example.org/walkthrough", "https://example.org/walkthrough"},
    {kBase, "http://example.org", "http://example.org"},
    {kBase, "HTTPS://example.org/Privacy?lang=en#top", "HTTPS://example.org/Privacy?lang=en#top"},
    {kBase, "https://example.org/a;b&c|d$(e)`f`", "https://example.org/a;b&c|d$(e)`f`"},
    {kBase, "https://", nullptr, "refused"},
    {kBase, "https:///path", nullptr, "refused"},
    {kBase, "https://?q", nullptr, "refused"},
    {kBase, "http:example.org", nullptr, "refused"},
    {kBase, "file:///etc/passwd", nullptr, "refused"},
    {kBase, "javascript:alert(1)", nullptr, "refused"},
    {kBase, "mailto:someone@example.org", nullptr, "refused"},
    {kBase, "ftp://example.org", nullptr, "refused"},
    {kBase, "--help https://example.org", nullptr, "refused"},
    {kBase, "https://example.org/with space", nullptr, "refused"},
    {kBase, "https://example.org/\nsecond-line", nullptr, "refused"},
    {kBase, "https://example.org/\x7f", nullptr, "refused"},
    {kBase, " https://example.org", nullptr, "refused"},
    // A base that gives no web address: never a spawn, and the line names the base.
    {"file:///usr/share/sevenrooms/", "walkthrough/", nullptr, "file:///usr/share/sevenrooms/"},
    {"https://", "walkthrough/", nullptr, "read against the pages' base address"},
    {"https://pages.example/with space/", "walkthrough/", nullptr, "refused"},
    {"", "walkthrough/", nullptr, "SEVENROOMS_PAGES_BASE"},
    {"pages.example/game/", "walkthrough/", nullptr, "SEVENROOMS_PAGES_BASE"},
    {"javascript:alert(1)//", "walkthrough/", nullptr, "SEVENROOMS_PAGES_BASE"},
    {"1http://pages.example/", "walkthrough/", nullptr, "SEVENROOMS_PAGES_BASE"},
    // Even so, an address of its own opens.
    {"", "https://example.org/", "https://example.org/"},
};

TEST(XdgBrowser, OpensWebAddressesReadAgainstTheBase) {
  for (const AddressCase& c : kAddresses) {
    const std::string what = std::string(c.base) + " + " + c.url;
    std::vector<std::vector<std::string>> launched;
    XdgBrowser browser(c.base, [&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return -1;
    });
    test::LogCapture log;
    browser.open(c.url);
    if (c.opens) {
      ASSERT_EQ(launched.size(), 1u) << what;
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.opens})) << what;
    } else {
      EXPECT_TRUE(launched.empty()) << what;
      ASSERT_EQ(log.lines.size(), 1u) << what;
      EXPECT_NE(log.lines[0].find(c.says), std::string::npos) << what << ": " << log.lines[0];
    }
  }
}

TEST(XdgBrowser, TheBaseComesFromTheEnvironmentWhereSet) {
  const char* before = std::getenv(kPagesBaseVariable);
  const std::string kept = before ? before : "";
  unsetenv(kPagesBaseVariable);
  EXPECT_EQ(pagesBase(), SR_PAGES_BASE);
  setenv(kPagesBaseVariable, "", 1);
  EXPECT_EQ(pagesBase(), SR_PAGES_BASE) << "an empty variable is as good as unset";
  setenv(kPagesBaseVariable, "https://pages.example/", 1);
  EXPECT_EQ(pagesBase(), "https://pages.example/");
  if (before) {
    setenv(kPagesBaseVariable, kept.c_str(), 1);
  } else {
    unsetenv(kPagesBaseVariable);
  }
}

TEST(XdgBrowser, AnOpenerThatCannotStartIsReported) {
  XdgBrowser browser("", [](const std::vector<std::string>&) { return -1; });
  test::LogCapture log;
  browser.open("https://example.org");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot start xdg-open"), std::string::npos);
}

TEST(XdgBrowser, StartsTheProgramWithoutAShell) {
  test::ScratchDir dir;
  // `touch` gets the whole text as one file name; a shell would have touched "ran" instead and
  // run a second command.
  const std::string marker = dir.file("ran;echo");
  pid_t pid = spawnProgram({"touch", marker});
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(std::filesystem::exists(marker));
  EXPECT_FALSE(std::filesystem::exists(dir.file("ran")));
  EXPECT_EQ(spawnProgram({"sevenrooms-no-such-program"}), -1);
}

}  // namespace
}  // namespace sr::desktop
