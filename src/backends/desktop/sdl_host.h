#pragma once
// Runs a stage in an SDL window: the real clock drives the stage's one scheduler (at most
// FrameClock::kMaxStepMs a frame), 60 display frames a second with the picture drawn again
// only when it changed, the window's mouse and touch events as presses and releases on the
// stage (one touch point at a time), Escape as the back key, F11 for full screen, and the
// window's focus, minimising, shape (taller than wide) and closing as the app's lifecycle.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "backends/desktop/desktop_platform.h"
#include "backends/desktop/sdl_window.h"
#include "engine/frame_clock.h"
#include "engine/frame_recorder.h"
#include "engine/stage.h"

namespace sr::desktop {

class SdlHost {
 public:
  static constexpr double kFrameMs = 1000.0 / 60;
  static constexpr double kNetworkPollMs = 1000;

  SdlHost(Stage& stage, SdlWindow& window, DesktopPlatform& platform);

  // Runs until the app ends (the window closed or the game quit).
  void run();

 private:
  // Which pointer holds the one touch point: the mouse, or a finger by its id.
  struct Pointer {
    bool mouse = false;
    SDL_FingerID finger = 0;
    bool operator==(const Pointer&) const = default;
  };

  void handle(const SDL_Event& event);
  void windowEvent(const SDL_WindowEvent& event);
  void keyDown(const SDL_KeyboardEvent& event);
  // The window's size or full screen may have changed: the lifecycle and the display hear.
  void reshaped();
  void press(Pointer pointer, double x, double y);
  void release(Pointer pointer, double x, double y);
  void frame();
  double nowMs() const;

  Stage& stage_;
  SdlWindow& window_;
  DesktopPlatform& platform_;
  DesktopLifecycle& lifecycle_;
  FrameClock clock_;
  FrameRecorder frames_;
  std::optional<Pointer> down_;
  double nextNetworkPollMs_ = 0;
  // Frame pace, for the report in the debug log at the end.
  std::uint64_t displayFrames_ = 0;
  double startMs_ = 0, lastFrameMs_ = 0, longestFrameMs_ = 0;
};

}  // namespace sr::desktop
