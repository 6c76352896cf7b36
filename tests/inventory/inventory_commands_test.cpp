// The runner's `item` and `select` on a continued game whose bar holds seven items, two pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/native/file_store.h"
#include "state/progress.h"
#include "test_support.h"

namespace sr::testing {
namespace {

// Each test writes a saved game into a scratch directory, then runs the play binary on a script as
// a separate process that continues that game. The checks on the bar are themselves script lines,
// so the tests see only the exit status and the captured text.
class InventoryCommands : public ::testing::Test {
 protected:
  InventoryCommands() {
    FileStore store(dir.file("store.json"));
    MyVar saved;
    saved.array = {11, 12, 13, 14, 15, 16, 17};  // 16 and 17 on the second page
    saved.lastFrame = 4;
    saveFun(store, saved, ShellRecord{}, true);
  }

  struct Run {
    int status;
    std::string output;
  };
  // Continues the saved game, then runs `script`.
  Run play(const std::string& script) {
    // These three opening lines make the caller's first line number 4, which the expected error
    // messages rely on.
    test::writeFile(dir.file("script.play"), "settle\ntap loadbtn\nexpect screen main\n" + script);
    std::string command = std::string(SR_PLAY_BINARY) + " --store " + dir.file("store.json") + " " +
                          dir.file("script.play") + " > " + dir.file("out.txt") + " 2>&1";
    // The result is a wait status, not an exit code. A run ended by a signal gives -1, which
    // matches neither expected status.
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readFile(dir.file("out.txt"))};
  }

  test::ScratchDir dir;
};

TEST_F(InventoryCommands, ItemScrollsToTheIconsPageAndTapsIt) {
  // Item 16 has index 5 in the saved array, hence marker nn5. The last tap hits the selected icon
  // 11 and deselects it.
  Run r = play(
      "item 16\n"
      "expect view.content.y -390\n"
      "expect view.md16.frame 2\n"
      "expect view.nn5.frame 2\n"
      "expect locked false\n"
      "item 11\n"
      "expect view.content.y 0\n"
      "expect view.md11.frame 2\n"
      "expect view.md16.frame 1\n"
      "item 11\n"
      "expect view.md11.frame 1\n");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(InventoryCommands, SelectTapsOnlyWhenTheItemIsNotSelected) {
  // A second tap on 17 would deselect it, so frame 2 after the repeat shows that none was made.
  Run r = play(
      "select 17\n"
      "expect view.md17.frame 2\n"
      "select 17\n"
      "expect view.md17.frame 2\n"
      "select 12\n"
      "expect view.md12.frame 2\n"
      "expect view.md17.frame 1\n");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(InventoryCommands, AnItemNotHeldOrNoItemIdStopsTheRun) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"item 40\n", "line 4: item 40 is not in the inventory bar"},
      {"select 62\n", "line 4: 'select' needs an item id from 1 to 61, not '62'"},
      {"item\n", "line 4: 'item' takes 1 argument(s)"},
  };
  for (const Case& c : cases) {
    Run r = play(c.line);
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.line << " gave: " << r.output;
  }
}

}  // namespace
}  // namespace sr::testing
