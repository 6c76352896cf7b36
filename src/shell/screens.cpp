#include "shell/screens.h"

#include <utility>

#include "engine/symbol_table.h"

namespace sr::shell {

namespace {

// Where the shell's views stand (stage coordinates of their centres).
constexpr double kCenterX = 400;
constexpr double kParkedX = -500;
// The buttons of the top band take touch from the stage's top edge down to y 64 (44 CSS px on
// a phone), where the rooms' hotspots begin; those of the bottom edge from y 416 to its foot.
constexpr double kTopButtonY = 32;
constexpr double kFootButtonY = 448;

// `kRooms` is the last room screen (10), not a count: a row from `kRoom1` to `kRooms` spans the
// seven room screens.
constexpr int kRoom1 = kFirstRoomScreen, kRooms = kLastRoomScreen;
// 10 - 4 = 6 matches the rows `kRoom1` to `kRoom1 + 6`. A changed number of rooms stops the build
// here; shifting both bounds alike does not, and the literal 4 to 10 in the label table would then
// need changing by hand.
static_assert(kRooms - kRoom1 == 6, "one room frame row per room screen below");

// Screens 1 and 11 have no label, so they cannot be shown by label. The spellings are lookup keys:
// a caller has to pass "instrcutionpage" exactly as it stands.
constexpr LabelData kScreenLabels[] = {
    {"playpage", kTitleScreen},
    {"instrcutionpage", kInstructionsScreen},
    {"main", 4},
    {"f1", 5},
    {"f2", 6},
    {"f3", 7},
    {"f4", 8},
    {"f5", 9},
    {"f6", 10},
    {"finalpages", kFinalScreen},
};

// In stacking order, bottom first.
constexpr PlacementData kScreenViews[] = {
    // Start-up, title, instructions.
    {"startup", "startup", kStartupScreen, kStartupScreen, 0, 0},
    {"play_btn", "play_btn", kTitleScreen, kTitleScreen, kCenterX, 240},
    {"loadbtn", "loadbtn", kTitleScreen, kTitleScreen, kCenterX, 320},
    {"privacy_btn", "privacy_btn", kTitleScreen, kTitleScreen, 90, kFootButtonY},
    {"next_btn", "next_btn", kInstructionsScreen, kInstructionsScreen, kCenterX, 410},
    {"rateBtn", "rateBtn", kTitleScreen, kInstructionsScreen, 720, kFootButtonY},
    // One room frame per room screen, made afresh each time the room is shown, and with it
    // the view that checks the network (services).
    {"room", "room1", kRoom1, kRoom1, 0, 0},
    {"netcheck", "netcheck", kRoom1, kRoom1, 0, 0},
    {"room", "room2", kRoom1 + 1, kRoom1 + 1, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 1, kRoom1 + 1, 0, 0},
    {"room", "room3", kRoom1 + 2, kRoom1 + 2, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 2, kRoom1 + 2, 0, 0},
    {"room", "room4", kRoom1 + 3, kRoom1 + 3, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 3, kRoom1 + 3, 0, 0},
    {"room", "room5", kRoom1 + 4, kRoom1 + 4, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 4, kRoom1 + 4, 0, 0},
    {"room", "room6", kRoom1 + 5, kRoom1 + 5, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 5, kRoom1 + 5, 0, 0},
    {"room", "room7", kRoom1 + 6, kRoom1 + 6, 0, 0},
    {"netcheck", "netcheck", kRoom1 + 6, kRoom1 + 6, 0, 0},
    // The shell's views shared by all room screens.
    {"BlackTween", "curtain", kRoom1, kRooms, 0, 0},
    {"BlackTween1", "curtain", kRoom1, kRooms, 0, 0},
    {"pannals", "pannals", kRoom1, kRooms, 0, 0},
    {"Right_btn", "Right_btn", kRoom1, kRooms, 765, 240},
    {"Left_btn", "Left_btn", kRoom1, kRooms, 135, 240},
    {"Down_btn", "shell_down_btn", kRoom1, kRooms, kCenterX, 440},
    {"tmt", "tmt", kRoom1, kRooms, 366, 24},
    {"txt1", "txt1", kRoom1, kRooms, 428, 24},
    {"walk_btn", "walk_btn", kRoom1, kRooms, 640, kTopButtonY},
    {"rateBtn", "rateBtn", kRoom1, kRoom1, 230, kTopButtonY},
    {"menubtn", "menubtn", kRoom1, kRooms, 755, kTopButtonY},
    {"ntxt", "ntxt", kRoom1, kRooms, kCenterX, 136},
    {"panel", "panel", kRoom1, kRooms, 0, 0},
    {"panel1", "panel1", kRoom1, kRooms, 0, 0},
    {"called", "called", kRoom1, kRooms, kParkedX, 0},
    {"menubg", "menubg", kRoom1, kRooms, 0, kMenuClosedY},
    {"watch_vid", "watch_vid", kRoom1, kRooms, 0, 0},
    // The final screen.
    {"total_txt", "total_txt", kFinalScreen, kFinalScreen, kCenterX, 220},
    {"again_btn", "again_btn", kFinalScreen, kFinalScreen, kCenterX, 330},
    {"rateBtn", "rateBtn", kFinalScreen, kFinalScreen, 720, kFootButtonY},
    // Above every screen: the ad break holder, then the connectivity popup.
    {"nMc", "nMc", 1, kScreens, 0, 0},
    {"popUp", "popUp", 1, kScreens, 0, 0},
    // Over everything: the rating prompt where the game draws it, the card of a game taken
    // over elsewhere, the word that progress could not be kept.
    {"ratecard", "ratecard", 1, kScreens, 0, 0},
    {"takenover", "takenover", 1, kScreens, 0, 0},
    {"savenote", "savenote", 1, kScreens, kCenterX, 84},
};

constexpr PlacementData kClockChildren[] = {{"timer_txt", "timer_txt"}};
constexpr LabelData kNoticeLabels[] = {{"end", 120}};
// The menu's rows, one every kMenuRow units from its switches down.
constexpr double kMenuRow = 64;
constexpr double kFirstRowY = 96;
constexpr PlacementData kMenuChildren[] = {
    {"switches", "sound_switches", 1, 1, kCenterX, kFirstRowY + kMenuRow / 2},
    {"fit_btn", "fit_btn", 1, 1, kCenterX, kFirstRowY + 2 * kMenuRow},
    {"lang_btn", "lang_btn", 1, 1, kCenterX, kFirstRowY + 3 * kMenuRow},
    {"fullscreen_btn", "fullscreen_btn", 1, 1, kCenterX, kFirstRowY + 4 * kMenuRow},
    {"rateBtn", "rateBtn", 1, 1, kCenterX - 95, kFirstRowY + 5 * kMenuRow + 8},
    {"menuclose_btn", "menuclose_btn", 1, 1, kCenterX + 95, kFirstRowY + 5 * kMenuRow + 8},
};
constexpr PlacementData kSwitches[] = {{"bg_snd", "bg_snd", 1, 1, 0, -kMenuRow / 2},
                                       {"e_snd", "e_snd", 1, 1, 0, kMenuRow / 2}};
// `ins` exists on frame 2 only, so it is made when the holder goes to "adv" and is gone on "ends"
// and on the idle frame 1.
constexpr LabelData kBreakLabels[] = {{"adv", kBreakFrame}, {"ends", kBreakEndsFrame}};
constexpr PlacementData kBreakChildren[] = {{"ins", "ins", kBreakFrame, kBreakFrame, 0, 0}};

// The symbols of the shell's own views that need no code.
constexpr SymbolData kShellSymbols[] = {
    {.name = "startup", .frames = kStartupFrames},
    {.name = "loadbtn", .frames = 2},
    {.name = "tmt", .children = kClockChildren},
    {.name = "txt1", .frames = 2},  // frame 2: the break is seconds away
    // The notice: its message fades out over four seconds and rests at "end".
    {.name = "ntxt", .frames = 120, .autoplay = true, .labels = kNoticeLabels},
    {.name = "menubg", .children = kMenuChildren},
    {.name = "sound_switches", .children = kSwitches},
    {.name = "bg_snd", .frames = 2},
    {.name = "e_snd", .frames = 2},
    {.name = "fit_btn", .frames = 2},
    {.name = "fullscreen_btn", .frames = 2},
    // The arrows: frame 1 leads on, frame 2 leads nowhere else (the end of the row).
    {.name = "Right_btn", .frames = 2},
    {.name = "nMc", .frames = kBreakEndsFrame, .labels = kBreakLabels, .children = kBreakChildren},
};

}  // namespace

void registerScreens(Library& library, SharedFn<void(View&)> makeShell) {
  addSymbol(library,
            {.name = "Ads", .frames = kScreens, .labels = kScreenLabels, .children = kScreenViews})
      .construct = std::move(makeShell);
  addSymbols(library, kShellSymbols);
  // Hidden until a room shows them.
  addSymbol(library, {.name = "Left_btn", .frames = 2}).construct = [](View& arrow) {
    arrow.visible = false;
  };
  addSymbol(library, {.name = "shell_down_btn"}).construct = [](View& b) { b.visible = false; };
}

}  // namespace sr::shell
