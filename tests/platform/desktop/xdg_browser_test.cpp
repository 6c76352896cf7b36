// The browser of the desktop: only http and https addresses reach xdg-open, each as one
// argument of the program itself.
#include "platform/desktop/xdg_browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/test_support.h"

namespace sr::desktop {
namespace {

struct AddressCase {
  const char* url;
  bool opens;
};

const AddressCase kAddresses[] = {
    {"https://example.org/walkthrough", true},
    {"http://example.org", true},
    {"HTTPS://example.org/Privacy?lang=en#top", true},
    {"https://example.org/a;b&c|d$(e)`f`", true},  // no shell reads it: nothing to fear
    {"https://", false},
    {"https:///path", false},
    {"https://?q", false},
    {"http:example.org", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.org", false},
    {"ftp://example.org", false},
    {"example.org", false},
    {"", false},
    {"-h", false},
    {"--help https://example.org", false},
    {"https://example.org/with space", false},
    {"https://example.org/\nsecond-line", false},
    {"https://example.org/\x7f", false},
    {" https://example.org", false},
};

TEST(XdgBrowser, OpensOnlyWebAddresses) {
  for (const AddressCase& c : kAddresses) {
    std::vector<std::vector<std::string>> launched;
    XdgBrowser browser([&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return -1;
    });
    test::LogCapture log;
    browser.open(c.url);
    if (c.opens) {
      ASSERT_EQ(launched.size(), 1u) << c.url;
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url})) << c.url;
    } else {
      EXPECT_TRUE(launched.empty()) << c.url;
      ASSERT_EQ(log.lines.size(), 1u) << c.url;
      EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << c.url;
    }
  }
}

TEST(XdgBrowser, AnOpenerThatCannotStartIsReported) {
  XdgBrowser browser([](const std::vector<std::string>&) { return -1; });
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
