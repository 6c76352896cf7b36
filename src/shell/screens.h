#pragma once
// The shell's twelve screens and the symbols of its own views.

#include "engine/shared_fn.h"
#include "engine/symbol.h"
#include "engine/view.h"

namespace sr::shell {

// Screen numbers of the shell (its frames).
inline constexpr int kStartupScreen = 1;
inline constexpr int kTitleScreen = 2;         // "playpage"
inline constexpr int kInstructionsScreen = 3;  // "instrcutionpage"
inline constexpr int kFirstRoomScreen = 4;     // "main"; rooms 2 to 7 follow, "f1".."f6"
inline constexpr int kLastRoomScreen = 10;
inline constexpr int kFinalScreen = 12;  // "finalpages"; screen 11 is never shown
inline constexpr int kScreens = 12;

// The text ids of the headings of the title, instructions and last screens: drawn on them,
// and said to a player who listens to the screen as each is shown.
inline constexpr const char* kTitleHeading = "title";
inline constexpr const char* kInstructionsHeading = "instructions";
inline constexpr const char* kFinalHeading = "final";
// The text ids of the card over a game that another instance (another tab) has taken over, and
// of its button.
inline constexpr const char* kTakenOverLine = "store.other.tab";
inline constexpr const char* kTakeOverButton = "button.play.here";
// The text id of the notice over any screen when a save could not be kept (drawn, and said to
// screen readers).
inline constexpr const char* kSaveFailedLine = "store.unsaved";

inline constexpr int kStartupFrames = 250;
// Where the options menu `menubg` rests while closed (above the stage) and while open.
inline constexpr double kMenuClosedY = -590;
inline constexpr double kMenuOpenY = 0;
// Frames of the ad break holder `nMc`: idle, then its two labels.
inline constexpr int kBreakFrame = 2;      // "adv"
inline constexpr int kBreakEndsFrame = 3;  // "ends"

constexpr bool isRoomScreen(long long screen) {
  return screen >= kFirstRoomScreen && screen <= kLastRoomScreen;
}

// Registers the symbol "Ads" (the screens and the placements of every shell view) and the
// symbols of the shell's own views. `makeShell` is the root's construct hook.
void registerScreens(Library& library, SharedFn<void(View&)> makeShell);

}  // namespace sr::shell
