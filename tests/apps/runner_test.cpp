// The runner's contract: errors name the line and exit 1, bad options exit 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// `status` is the exit code of the command, or -1 when the shell did not exit normally, which
// matches no status expected here.
struct Result {
  int status;
  std::string output;  // standard output and standard error together
};

// Runs the runner on `script`, written to a file, or on `scriptPath` when one is given.
Result runPlay(const std::string& options, const std::string& script,
               const std::string& scriptPath = "") {
  // A folder per test and process: ctest runs the tests of this file side by side, and other
  // checkouts on the machine may run them at the same time.
  auto dir = std::filesystem::path(::testing::TempDir()) /
             (std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The folder must exist before the script is written: an `ofstream` that cannot open its file
  // drops the text without a word.
  std::filesystem::create_directories(dir);
  auto file = dir / "script.play";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the runner starts.
  std::ofstream(file) << script;
  // The shell splits `options` into arguments, which lets a test pass several, or an empty one as
  // ''. Options and paths must therefore hold no character that the shell would treat specially
  // unless it is quoted.
  std::string command = std::string(SR_PLAY_BINARY) + " " + options + " " +
                        (scriptPath.empty() ? file.string() : scriptPath) + " 2>&1";
  Result r{0, ""};
  FILE* pipe = popen(command.c_str(), "r");
  // The size bounds one read, not a line: longer lines arrive in pieces and are joined in
  // `output`.
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
  // `pclose` waits for the command and returns a wait status, not the exit code, so the code has
  // to be unpacked from it.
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
      {"# comment\n\nwait soon\n", "line 3: the time must be a finite number, not 'soon'"},
      {"wait nan\n", "line 1: the time must be a finite number, not 'nan'"},
      {"wait inf\n", "line 1: the time must be a finite number, not 'inf'"},
      {"wait 1e300\n", "line 1: wait takes 0 to 86400000 ms, not 1e300"},
      {"wait 86400001\n", "line 1: wait takes 0 to 86400000 ms"},
      {"wait -5\n", "line 1: wait takes 0 to 86400000 ms, not -5"},
      {"expect MyVar.ObjArr.99999999999999999999 1\n",
       "line 1: unknown state path 'MyVar.ObjArr.99999999999999999999'"},
      {"expect held.99999999999999 true\n",
       "line 1: 'held' needs an item id from 1 to 61, not '99999999999999'"},
      {"take 99999999999999999999\n", "line 1: 'take' needs a number from 1 to 61"},
      {"key 12abc\n", "line 1: 'key' needs a key code"},
      {"expect Ads.Tstr \"\n", "line 1: expect: \" is not a JSON string"},
      {"expect Ads.Tstr \"x\"\n", "line 1: expected Ads.Tstr to be x, but it is \n"},
      // A '#' inside a quoted text is the text's; the comment starts after it.
      {"expect Ads.Tstr \"#x\\\"#\" # a comment\n",
       "line 1: expected Ads.Tstr to be #x\"#, but it is \n"},
      {"wait\n", "line 1: 'wait' takes 1 argument(s)"},
      {"tap no_such_view\n", "line 1: no view 'no_such_view'"},
      {"expect locked true\n", "line 1: expected locked to be true, but it is false"},
      {"expect no.such.path 1\n", "line 1: unknown state path 'no.such.path'"},
      {"shot picture.jpg\n", "line 1: shot needs a FILE.png"},
      {"shot ../escaped.png\n", "line 1: shot needs a file name, not the path '../escaped.png'"},
      {"shot /tmp/escaped.png\n",
       "line 1: shot needs a file name, not the path '/tmp/escaped.png'"},
      {"shot sub/escaped.png\n", "line 1: shot needs a file name"},
  };
  // Each script gets its own run, as its first error ends it. The message is searched for within
  // the output, so a case may give just its beginning.
  for (const Case& c : cases) {
    Result r = runPlay("", c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << " gave: " << r.output;
  }
}

// A save that cannot be kept (here the store's folder does not exist) is told once a run, by a
// notice on the next screen that fades by itself; saves that are kept say nothing.
TEST(Runner, AFailedSaveIsToldOnceOnTheNextScreen) {
  const std::string missing = ::testing::TempDir() + "/no-such-folder/progress.json";
  // Shared by both cases, so that they differ in whether the store can be written, not in how the
  // room is reached.
  const std::string toRoom = "wait 14000\ndismiss\ntap play_btn\ntap next_btn\nwait 2000\n";
  // Two more rounds through the background, 6 seconds apart. In the first case the notice already
  // stands at frame 2 by then, and frame 150 at the end shows that these rounds did not start it
  // again; in the second it stays at frame 1 throughout.
  const std::string twice = "background\nforeground\nwait 6000\nbackground\nforeground\n";
  struct Case {
    std::string options;
    std::string script;
  } cases[] = {
      {"--store " + missing, toRoom + "expect view.savenote.frame 1\nbackground\nforeground\n" +
                                 "expect view.savenote.frame 2\nexpect announce.last " +
                                 "\"Progress can't be saved on this device\"\n" + twice +
                                 "expect view.savenote.frame 150\n"},
      {"", toRoom + twice + "expect view.savenote.frame 1\nexpect store.lastFrame 4\n"},
  };
  for (const Case& c : cases) {
    // Status 0 is expected even with the missing folder: a failed save is no script error.
    Result r = runPlay(c.options, c.script);
    EXPECT_EQ(r.status, 0) << c.options << ": " << r.output;
  }
}

TEST(Runner, BadOptionsExitTwo) {
  const std::string folder = ::testing::TempDir();
  // The script is empty, so no line of it can fail and the status comes from the options.
  // `runPlay` appends the script's path, so "a.play b.play" makes three paths, and `--video` is
  // followed by that path instead of a value of its own.
  for (const std::string& options : std::vector<std::string>{
           "--services maybe", "--network sideways", "--arch ''", "--frobnicate", "a.play b.play",
           "--ads sometimes", "--video", "--store " + folder, "--sounds " + folder}) {
    EXPECT_EQ(runPlay(options, "").status, 2) << options;
  }
  // Here the folder stands in the script's place. The message is checked too, because status 2
  // alone would not tell this refusal from a bad option.
  Result r = runPlay("", "", folder);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("is a folder"), std::string::npos) << r.output;
}

TEST(Runner, OptionsSetTheStartUpsServicesAndRestartKeepsTheDevicesServices) {
  // Run with and without `--ads fail`, so the failure line in the output can come from that option
  // alone. The launch count going from 1 to 2 shows that it survives the restart.
  const std::string script =
      "settle\n"
      "expect Ads.Tstr \"\"\n"
      "expect rating.launches 1\n"
      "restart\n"
      "expect rating.launches 2\n";
  Result plain = runPlay("", script);
  EXPECT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(plain.output.find("interstitial failed"), std::string::npos) << plain.output;
  Result failed = runPlay("--ads fail", script);
  EXPECT_EQ(failed.status, 0) << failed.output;
  EXPECT_NE(failed.output.find("interstitial failed"), std::string::npos) << failed.output;
  // The pair of counts shows the repeat: 3 requests when video fails against 2 in the plain run
  // below.
  Result video = runPlay("--video fail", "settle\nexpect asked.video.count 3\n");
  EXPECT_EQ(video.status, 0) << video.output << " (a failed request is asked again)";
  EXPECT_EQ(runPlay("", "settle\nexpect asked.video.count 2\n").status, 0);
}

TEST(Runner, AGoodScriptExitsZeroAndShotsWritePictures) {
  auto shots =
      std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-runner_shots");
  // A folder left by an earlier process with the same id could hold an old a.png, which would
  // satisfy the check below without any shot being written.
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  Result r = runPlay("--shots " + shots.string(), "wait 100\nsettle\nshot a.png\ndump\n");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(shots / "a.png"));
  EXPECT_NE(r.output.find("\"locked\":false"), std::string::npos) << r.output;
}

}  // namespace
