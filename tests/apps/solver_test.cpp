// The solver: from real saves it finds a way that the runner replays to the final screen; from
// a save that has lost a needed item it reports that there is none.
#include "solver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// Plays a script with the runner on a copy of the store; its exit status.
int replay(const std::string& store, const std::vector<std::string>& script,
           const test::ScratchDir& dir) {
  const std::string copy = dir.file("replay.json");
  fs::copy_file(store, copy, fs::copy_options::overwrite_existing);
  const std::string file = dir.file("solution.play");
  {
    std::ofstream out(file);
    for (const std::string& line : script) out << line << '\n';
    out << "expect screen finalpages\n";
  }
  std::string command = std::string(SR_PLAY_BINARY) + " --services none --store " + copy + " " +
                        file + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(Solver, FindsTheWayFromRealSavesAndTheRunnerReplaysIt) {
  // A new game, a game half-way with the holder's zoom view open, the door's item in hand.
  for (const char* record : {"new_game", "mid_game_zoom", "before_door"}) {
    SCOPED_TRACE(record);
    const std::string store = std::string(SR_RECORDS_DIR) + "/" + record + ".json";
    solve::Solution s = solve::solve(store);
    ASSERT_TRUE(s.escaped) << s.reason;
    EXPECT_TRUE(s.movesAlone) << "the moves alone replay, without the moves tried on the way";
    test::ScratchDir dir;
    EXPECT_EQ(replay(store, s.script, dir), 0);
    std::string why;
    EXPECT_TRUE(solve::reachesFinalScreen(store, s.script, why)) << why;
  }
}

// A save one step before the door, changed by hand.
std::string changedSave(const test::ScratchDir& dir,
                        const std::function<void(nlohmann::json&)>& change) {
  std::ifstream in(std::string(SR_RECORDS_DIR) + "/before_door.json");
  nlohmann::json record = nlohmann::json::parse(in);
  change(record);
  const std::string path = dir.file("changed.json");
  std::ofstream(path) << record.dump();
  return path;
}

TEST(Solver, AnItemTakenAndGoneFromTheBarIsPutBackByContinue) {
  test::ScratchDir dir;
  solve::Solution back = solve::solve(
      changedSave(dir, [](nlohmann::json& r) { r["array"] = nlohmann::json::array(); }));
  EXPECT_TRUE(back.escaped) << back.reason;
}

TEST(Solver, ReportsNoWayOutWhereThereIsNone) {
  test::ScratchDir dir;
  // The door's item lies again where the lock of room 7 gave it, but that zoom view is retired
  // and every hotspot of room 7 with it: nothing else opens the door.
  solve::Solution lost = solve::solve(changedSave(dir, [](nlohmann::json& r) {
    r["array"] = nlohmann::json::array();
    r["ObjArr"][41] = 1;
  }));
  EXPECT_FALSE(lost.escaped);
  EXPECT_NE(lost.reason.find("no move"), std::string::npos) << lost.reason;
  EXPECT_GT(lost.trials, 0);
  // A record the loader refuses offers no Continue.
  solve::Solution refused = solve::solve(changedSave(dir, [](nlohmann::json& r) {
    r["BlackArr"][1] = 1;  // three pieces put, only two taken
  }));
  EXPECT_FALSE(refused.escaped);
  EXPECT_NE(refused.reason.find("Continue is not offered"), std::string::npos) << refused.reason;
}

// What cannot be a store is refused with the store's own reason, never read without end, waited
// on or copied.
TEST(Solver, RefusesWhatIsNoStoreFile) {
  test::ScratchDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {dir.path().string(), std::string("/dev/zero"), fifo}) {
    try {
      solve::solve(path);
      ADD_FAILURE() << path << " was taken as a store";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos)
          << path << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace sr
