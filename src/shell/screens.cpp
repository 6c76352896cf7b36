#include "shell/screens.h"

#include <string>

namespace sr::shell {

namespace {

// Where the shell's views stand (stage coordinates of their centres).
constexpr double kCenterX = 400;
constexpr double kParkedX = -500;

std::vector<Placement> placements() {
  constexpr int kRoom1 = kFirstRoomScreen, kRooms = kLastRoomScreen;
  std::vector<Placement> p = {
      // Start-up, title, instructions.
      {"startup", "startup", kStartupScreen, kStartupScreen, 0, 0},
      {"play_btn", "play_btn", kTitleScreen, kTitleScreen, kCenterX, 240},
      {"loadbtn", "loadbtn", kTitleScreen, kTitleScreen, kCenterX, 320},
      {"privacy_btn", "privacy_btn", kTitleScreen, kTitleScreen, 90, 450},
      {"next_btn", "next_btn", kInstructionsScreen, kInstructionsScreen, kCenterX, 410},
      {"rateBtn", "rateBtn", kTitleScreen, kInstructionsScreen, 720, 450},
  };
  // One room frame per room screen, made afresh each time the room is shown.
  for (int s = kRoom1; s <= kRooms; ++s) {
    p.push_back({"room", "room" + std::to_string(s - kRoom1 + 1), s, s, 0, 0});
    // Made afresh with each room shown, it checks the network (services).
    p.push_back({"netcheck", "netcheck", s, s, 0, 0});
  }
  // The shell's views shared by all room screens, bottom first.
  std::vector<Placement> shared = {
      {"BlackTween", "curtain", kRoom1, kRooms, 0, 0},
      {"BlackTween1", "curtain", kRoom1, kRooms, 0, 0},
      {"pannals", "pannals", kRoom1, kRooms, 0, 0},
      {"Right_btn", "Right_btn", kRoom1, kRooms, 765, 240},
      {"Left_btn", "Left_btn", kRoom1, kRooms, 135, 240},
      {"Down_btn", "shell_down_btn", kRoom1, kRooms, kCenterX, 440},
      {"tmt", "tmt", kRoom1, kRooms, kCenterX, 24},
      {"txt1", "txt1", kRoom1, kRooms, 462, 24},
      {"walk_btn", "walk_btn", kRoom1, kRooms, 630, 28},
      {"rateBtn", "rateBtn", kRoom1, kRoom1, 230, 28},
      {"menubtn", "menubtn", kRoom1, kRooms, 755, 28},
      {"ntxt", "ntxt", kRoom1, kRooms, kCenterX, 130},
      {"panel", "panel", kRoom1, kRooms, 0, 0},
      {"panel1", "panel1", kRoom1, kRooms, 0, 0},
      {"called", "called", kRoom1, kRooms, kParkedX, 0},
      {"menubg", "menubg", kRoom1, kRooms, 0, kMenuClosedY},
      {"watch_vid", "watch_vid", kRoom1, kRooms, 0, 0},
  };
  p.insert(p.end(), shared.begin(), shared.end());
  // The final screen.
  p.push_back({"total_txt", "total_txt", kFinalScreen, kFinalScreen, kCenterX, 220});
  p.push_back({"again_btn", "again_btn", kFinalScreen, kFinalScreen, kCenterX, 330});
  p.push_back({"rateBtn", "rateBtn", kFinalScreen, kFinalScreen, 720, 450});
  // Above every screen: the ad break holder, then the connectivity popup.
  p.push_back({"nMc", "nMc", 1, kScreens, 0, 0});
  p.push_back({"popUp", "popUp", 1, kScreens, 0, 0});
  return p;
}

}  // namespace

void registerScreens(Library& library, SharedFn<void(View&)> makeShell) {
  library.add({.name = "Ads",
               .frames = kScreens,
               .labels = {{"playpage", kTitleScreen},
                          {"instrcutionpage", kInstructionsScreen},
                          {"main", 4},
                          {"f1", 5},
                          {"f2", 6},
                          {"f3", 7},
                          {"f4", 8},
                          {"f5", 9},
                          {"f6", 10},
                          {"finalpages", kFinalScreen}},
               .children = placements(),
               .construct = std::move(makeShell)});

  library.add({.name = "startup", .frames = kStartupFrames});
  library.add({.name = "loadbtn", .frames = 2});
  library.add({.name = "Left_btn",
               .construct = [](View& arrow) { arrow.visible = false; }});  // until a room shows it
  library.add({.name = "shell_down_btn", .construct = [](View& b) { b.visible = false; }});
  library.add({.name = "tmt", .children = {{"timer_txt", "timer_txt"}}});
  library.add({.name = "txt1"});
  // The notice: its message fades out over four seconds and rests at "end".
  library.add({.name = "ntxt", .frames = 120, .autoplay = true, .labels = {{"end", 120}}});
  library.add({.name = "menubg",
               .children = {{"switches", "sound_switches", 1, 1, kCenterX, 157},
                            {"fit_btn", "fit_btn", 1, 1, kCenterX, 256},
                            {"fullscreen_btn", "fullscreen_btn", 1, 1, kCenterX, 322},
                            {"rateBtn", "rateBtn", 1, 1, kCenterX - 95, 392},
                            {"menuclose_btn", "menuclose_btn", 1, 1, kCenterX + 95, 392}}});
  library.add({.name = "sound_switches",
               .children = {{"bg_snd", "bg_snd", 1, 1, 0, -33}, {"e_snd", "e_snd", 1, 1, 0, 33}}});
  library.add({.name = "bg_snd", .frames = 2});
  library.add({.name = "e_snd", .frames = 2});
  library.add({.name = "fit_btn", .frames = 2});
  library.add({.name = "fullscreen_btn", .frames = 2});
  library.add({.name = "nMc",
               .frames = kBreakEndsFrame,
               .labels = {{"adv", kBreakFrame}, {"ends", kBreakEndsFrame}},
               .children = {{"ins", "ins", kBreakFrame, kBreakFrame, 0, 0}}});
}

}  // namespace sr::shell
