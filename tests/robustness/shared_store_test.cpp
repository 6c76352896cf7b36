// Three instances of the game on one store file at once: every read of the file finds a whole
// record, and every save that is not written says so in the debug log.
//
// SR_SHARED_SAVES sets the saves each instance tries (docs/reliability.md has a campaign).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store_codec.h"
#include "runner_process.h"
#include "test_support.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

int savesEach() {
  const char* set = std::getenv("SR_SHARED_SAVES");
  return set ? std::atoi(set) : 150;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int linesWith(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST(SharedStore, ThreeInstancesOnOneStoreNeverLeaveAPartRecordNorLoseASaveSilently) {
  test::ScratchDir dir;
  const std::string store = dir.file("progress.json");
  fs::copy_file(SR_RECORDS_DIR "/mid_game_zoom.json", store);
  const int saves = savesEach();
  const std::string saving = dir.file("saving.play");
  {
    std::ofstream script(saving);
    script << "settle\ndismiss\ntap loadbtn\nsettle\n";
    for (int i = 0; i < saves; ++i) script << "wait 1000\nbackground\nforeground\n";
  }

  std::atomic<bool> running{true};
  long long reads = 0, partial = 0, missing = 0;
  std::string firstPartial;
  std::thread reader([&] {
    while (running) {
      if (!fs::exists(store)) {
        ++missing;
        continue;
      }
      std::string error;
      ++reads;
      const std::string bytes = slurp(store);
      if (!decodeRecord(bytes, error) && partial++ == 0) firstPartial = bytes.substr(0, 60);
    }
  });
  std::vector<pid_t> runners;
  for (int i = 0; i < 3; ++i) {
    runners.push_back(test::spawnRunner({"--store", store, saving},
                                        dir.file("runner" + std::to_string(i) + ".log")));
    ASSERT_GT(runners.back(), 0);
  }
  for (pid_t pid : runners) {
    const int status = test::waitFor(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  running = false;
  reader.join();

  int refused = 0, written = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string log = slurp(dir.file("runner" + std::to_string(i) + ".log"));
    const int notWritten = linesWith(log, "not written") + linesWith(log, "cannot write");
    // An instance saves all its saves, or says of every one it did not save that it did not.
    EXPECT_TRUE(notWritten == 0 || notWritten >= saves) << "instance " << i << ":\n" << log;
    (notWritten == 0 ? written : refused) += 1;
  }
  EXPECT_GE(written, 1);
  EXPECT_EQ(partial, 0) << "first part record: " << firstPartial;
  EXPECT_EQ(missing, 0);
  std::string error;
  EXPECT_TRUE(decodeRecord(slurp(store), error)) << error;
  std::cout << 3 * saves << " saves tried by 3 instances: " << written << " wrote theirs, "
            << refused << " refused theirs with a log line each; " << reads << " reads, " << partial
            << " part records\n";
}

}  // namespace
}  // namespace sr
