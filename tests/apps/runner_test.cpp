// The runner's contract: errors name the line and exit 1, bad options exit 2.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Result {
  int status;
  std::string output;  // standard output and standard error together
};

Result runPlay(const std::string& options, const std::string& script) {
  // A folder per test: ctest runs the tests of this file side by side.
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(dir);
  auto file = dir / "script.play";
  std::ofstream(file) << script;
  std::string command = std::string(SR_PLAY_BINARY) + " " + options + " " + file.string() + " 2>&1";
  Result r{0, ""};
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
  int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

TEST(Runner, ScriptErrorsNameTheLineAndExitOne) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 10\nfly away\n", "line 2: unknown command 'fly'"},
      {"# comment\n\nwait soon\n", "line 3: the time must be a number, not 'soon'"},
      {"wait -5\n", "line 1: the time must not be negative"},
      {"wait\n", "line 1: 'wait' takes 1 argument(s)"},
      {"tap no_such_view\n", "line 1: no view 'no_such_view'"},
      {"expect locked true\n", "line 1: expected locked to be true, but it is false"},
      {"expect no.such.path 1\n", "line 1: unknown state path 'no.such.path'"},
      {"shot picture.jpg\n", "line 1: shot needs a FILE.png"},
  };
  for (const Case& c : cases) {
    Result r = runPlay("", c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << " gave: " << r.output;
  }
}

TEST(Runner, BadOptionsExitTwo) {
  for (const char* options :
       {"--services maybe", "--network sideways", "--arch ''", "--frobnicate", "a.play b.play"}) {
    EXPECT_EQ(runPlay(options, "").status, 2) << options;
  }
}

TEST(Runner, AGoodScriptExitsZeroAndShotsWritePictures) {
  auto shots = std::filesystem::path(::testing::TempDir()) / "runner_shots";
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  Result r = runPlay("--shots " + shots.string(), "wait 100\nsettle\nshot a.png\ndump\n");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shots / "a.png"));
  EXPECT_NE(r.output.find("\"locked\":false"), std::string::npos) << r.output;
}

}  // namespace
