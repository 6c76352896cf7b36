/*
 * Runs the main loop: it drains the window's events, then advances the clock, records the stage
 * and shows the picture if it changed, until the lifecycle reports the end. Events become either
 * lifecycle changes or pointer calls on the stage. A single held pointer links each press to its
 * release, so a second finger or the mouse can't interfere in between.
 */
#include "backends/desktop/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace sr::desktop {

// Only references are kept, so the stage, window and platform must outlive the host.
SdlHost::SdlHost(Stage& stage, SdlWindow& window, DesktopPlatform& platform)
    : stage_(stage),
      window_(window),
      platform_(platform),
      lifecycle_(platform.lifecycle()),
      clock_(stage.scheduler()) {}

double SdlHost::nowMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::run() {
  startMs_ = nowMs();
  nextNetworkPollMs_ = startMs_ + kNetworkPollMs;
  // The lifecycle starts out assuming a wide window, so the real shape is told before the first
  // frame.
  reshaped();
  while (!lifecycle_.ended()) {
    const double began = nowMs();
    SDL_Event event;
    // The end is tested before each event, so whatever is queued behind a close is not handled.
    while (!lifecycle_.ended() && SDL_PollEvent(&event)) {
      handle(event);
      stage_.collect();
    }
    if (lifecycle_.ended()) break;
    frame();
    // Where the display offers no vertical sync, the frame waits out its share of a second.
    const double left = kFrameMs - (nowMs() - began);
    // A frame that took 5 ms leaves 11.67, cut to a wait of 11. A late one gives a negative value,
    // which must not reach the unsigned cast.
    if (left >= 1) SDL_Delay(static_cast<Uint32>(left));
  }
  const double seconds = (lastFrameMs_ - startMs_) / 1000;
  char line[160];
  std::snprintf(
      line, sizeof line,
      "window: %llu frames in %.1f s (%.1f a second, %llu drawn anew), the longest %.1f ms",
      static_cast<unsigned long long>(displayFrames_), seconds,
      seconds > 0 ? static_cast<double>(displayFrames_) / seconds : 0.0,
      static_cast<unsigned long long>(frames_.newFrames()), longestFrameMs_);
  debugLog(line);
}

void SdlHost::frame() {
  const double now = nowMs();
  clock_.frame(now);
  if (now >= nextNetworkPollMs_) {
    // Counted from now rather than from the missed time, so a long stall is followed by one poll,
    // not a burst.
    nextNetworkPollMs_ = now + kNetworkPollMs;
    platform_.network().poll();
  }
  stage_.collect();
  // Must come before the recording, whose answer decides whether the window is given a picture at
  // all.
  if (window_.stale()) frames_.forget();
  // An unchanged picture stays in the window as it is: nothing is drawn or shown again.
  if (frames_.record(stage_)) window_.show(frames_.canvas());
  const double shown = nowMs();
  if (displayFrames_ == 0) {
    char line[96];
    std::snprintf(
        line, sizeof line,
        "window: first frame shown %llu ms after SDL started, %.0f ms after the loop began",
        static_cast<unsigned long long>(SDL_GetTicks64()), shown - startMs_);
    debugLog(line);
  } else {
    // Measured from one shown frame to the next, waiting included, so a steady pace reads about
    // 16.7 ms. The first frame has no predecessor and is left out.
    longestFrameMs_ = std::max(longestFrameMs_, shown - lastFrameMs_);
  }
  lastFrameMs_ = shown;
  ++displayFrames_;
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      lifecycle_.close();
      return;
    case SDL_WINDOWEVENT:
      return windowEvent(event.window);
    case SDL_KEYDOWN:
      return keyDown(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; SDL's mouse copies of them are left out.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
      }
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Mouse presses and releases use the same pointer value so that they match; the flag keeps
        // it apart from a finger with id 0.
        return press({true, 0}, event.button.x, event.button.y);
      }
      return release({true, 0}, event.button.x, event.button.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      window_.size(width, height);
      // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
      const double x = event.tfinger.x * width, y = event.tfinger.y * height;
      if (event.type == SDL_FINGERDOWN) return press({false, event.tfinger.fingerId}, x, y);
      return release({false, event.tfinger.fingerId}, x, y);
    }
    default:
      return;
  }
}

void SdlHost::windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return lifecycle_.focusChanged(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return lifecycle_.focusChanged(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return lifecycle_.minimisedChanged(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return lifecycle_.minimisedChanged(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return reshaped();
    case SDL_WINDOWEVENT_CLOSE:
      return lifecycle_.close();
    case SDL_WINDOWEVENT_EXPOSED:
      return window_.present();
    default:
      return;
  }
}

void SdlHost::keyDown(const SDL_KeyboardEvent& event) {
  // A held key counts once; otherwise holding F11 would keep switching full screen on and off.
  if (event.repeat != 0) return;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
      return lifecycle_.keyDown(kBackKey);
    case SDLK_F11:
      return platform_.display().setFullScreen(!window_.fullScreen());
    default:
      return lifecycle_.keyDown(event.keysym.sym);
  }
}

void SdlHost::reshaped() {
  int width = 0, height = 0;
  window_.size(width, height);
  lifecycle_.portraitChanged(isPortrait(width, height));
  platform_.display().windowChanged();
}

void SdlHost::press(Pointer pointer, double x, double y) {
  if (down_) return;
  // A press shows that the window is in sight, even where minimising it did nothing.
  lifecycle_.minimisedChanged(false);
  std::optional<StagePoint> at = window_.stagePoint(x, y);
  // A press off the stage takes no hold, so its release does nothing either.
  if (!at) return;
  down_ = pointer;
  stage_.pointerDown(at->x, at->y);
}

void SdlHost::release(Pointer pointer, double x, double y) {
  // With nothing held, or another pointer holding, the comparison fails and the release is
  // ignored.
  if (down_ != pointer) return;
  down_.reset();
  if (std::optional<StagePoint> at = window_.stagePoint(x, y)) {
    stage_.pointerUp(at->x, at->y);
  } else {
    // The hold is over even off the stage, so the stage is told of a cancel rather than left with
    // a pointer down.
    stage_.pointerCancel();
  }
}

}  // namespace sr::desktop
