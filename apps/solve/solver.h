#pragma once
// The solver: from a saved game, a way to the final screen played through the real game (the
// headless game driven by the scripted-play runner), or the report that there is none.
//
// It continues the saved game and then, again and again, looks for one move that changes the
// progress record: in the room it stands in, the inspection panel, then the other rooms, it
// opens each listed hotspot's zoom view and touches each touch target there (with the items the
// content tables name for it selected, or none, and the dial locks' answers from their table),
// following taps that change what can be touched a few steps deep. Every move is played from
// a settled room with no zoom view, overlay or selection. When no move changes the record, the
// game cannot be finished from there. Play runs with no ad services, so the script replays
// with `sevenrooms-play --services none --store <a copy of the store>`.
#include <string>
#include <vector>

namespace sr::solve {

struct Solution {
  bool escaped = false;
  std::vector<std::string> script;  // runner commands from the launch to the final screen
  std::string reason;               // why there is no way, when there is none
  int moves = 0;                    // moves that changed the record
  int trials = 0;                   // moves tried
  bool movesAlone = false;          // the script holds the moves alone, not every move tried
};

// Solves the game saved in the store file at `storePath` (the file itself is not changed).
Solution solve(const std::string& storePath);

// Whether `script` played on a copy of the store at `storePath` ends on the final screen;
// when not, `why` says what went wrong.
bool reachesFinalScreen(const std::string& storePath, const std::vector<std::string>& script,
                        std::string& why);

}  // namespace sr::solve
