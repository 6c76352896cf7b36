// Saves survive the app being killed at any moment: the runner saves again and again on one
// store file and is killed with SIGKILL at random moments; after every kill the file holds a
// whole record, never older than the one before, and Continue works from it.
//
// SR_KILL_ROUNDS sets the number of kills (scripts/kill-campaign.sh runs ten thousand).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backends/native/file_store.h"
#include "platform/memory_store.h"
#include "runner_process.h"
#include "state/progress.h"
#include "test_support.h"

namespace sr {
namespace {

namespace fs = std::filesystem;
using test::spawnRunner;
using test::waitFor;

int rounds() {
  const char* set = std::getenv("SR_KILL_ROUNDS");
  return set ? std::atoi(set) : 250;
}

// The file's inode: each save renames a new file into place.
ino_t inode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The record the store file holds: every key a save writes, the play time it was saved at.
struct Saved {
  std::string problem;  // "" when the file holds a whole record Continue accepts
  int playSeconds = 0;
};

Saved readSaved(const std::string& path, std::size_t keys) {
  test::LogCapture quiet;
  FileStore store(path);  // removes what a cut-short save left beside the file
  quiet.lines.clear();
  if (store.keys().size() != keys) {
    return {"the file holds " + std::to_string(store.keys().size()) + " keys, not " +
            std::to_string(keys)};
  }
  if (!storedRoomScreen(store)) return {"Continue is not offered on it"};
  MyVar state;
  ShellRecord shell;
  loadFun(store, state, shell);
  if (!quiet.lines.empty()) return {"loading it said: " + quiet.lines.front()};
  return {"", shell.timerunss};
}

// The temporary files that writes cut short left beside the store (young ones stay there).
int leftBeside(const test::ScratchDir& dir) {
  int left = 0;
  for (const std::string& entry : dir.entries()) left += entry.starts_with("progress.json.tmp");
  return left;
}

TEST(KillNine, ASaveCutShortLeavesTheWholeRecordBeforeOrAfterIt) {
  test::ScratchDir dir;
  const std::string store = dir.file("progress.json");
  fs::copy_file(SR_RECORDS_DIR "/mid_game_zoom.json", store);
  const std::string saving = dir.file("saving.play");
  {
    std::ofstream script(saving);
    script << "settle\ndismiss\ntap loadbtn\nsettle\n";
    for (int i = 0; i < 20000; ++i) script << "wait 1000\nbackground\nforeground\n";
  }
  const std::string continuing = dir.file("continue.play");
  std::ofstream(continuing) << "settle\ndismiss\ntap loadbtn\nsettle\nexpect screen f3\n";

  MemoryStore full;
  saveFun(full, MyVar{}, ShellRecord{}, true);
  const std::size_t keys = full.keys().size();

  std::mt19937 rng(16);
  std::uniform_int_distribution<int> anyMomentUs(0, 150'000), inSavesUs(0, 10'000);
  int lastSeconds = readSaved(store, keys).playSeconds;
  int grew = 0, cutShort = 0;
  for (int round = 1; round <= rounds(); ++round) {
    const ino_t before = inode(store);
    const int leftBefore = leftBeside(dir);
    pid_t pid = spawnRunner({"--store", store, saving});
    ASSERT_GT(pid, 0);
    // One kill in five at any moment of the run; the others once it saves (however long a
    // loaded machine takes to get there), in the middle of its saves.
    if (round % 5 == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(anyMomentUs(rng)));
    } else {
      for (int ms = 0; inode(store) == before && ms < 30'000; ++ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(inSavesUs(rng)));
    }
    ::kill(pid, SIGKILL);
    const int status = waitFor(pid);
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0)
        << "round " << round << ": the runner failed before it was killed";

    cutShort += leftBeside(dir) > leftBefore ? 1 : 0;
    Saved saved = readSaved(store, keys);
    ASSERT_EQ(saved.problem, "") << "round " << round;
    ASSERT_GE(saved.playSeconds, lastSeconds) << "round " << round << ": an older record came back";
    grew += saved.playSeconds > lastSeconds ? 1 : 0;
    lastSeconds = saved.playSeconds;
    if (round % 10 == 0) {
      const std::string copy = dir.file("copy.json");
      fs::copy_file(store, copy, fs::copy_options::overwrite_existing);
      pid_t check = spawnRunner({"--store", copy, continuing});
      const int checked = waitFor(check);
      ASSERT_TRUE(WIFEXITED(checked) && WEXITSTATUS(checked) == 0)
          << "round " << round << ": Continue from the record failed";
    }
  }
  // The kills in the middle of the saves come after a newer save.
  EXPECT_GE(grew, rounds() * 4 / 5);
  std::cout << rounds() << " kills: " << grew << " after a newer save, " << cutShort
            << " in the middle of a write (a file left beside the store)\n";
}

}  // namespace
}  // namespace sr
