#pragma once
// The game's SDL window: the stage drawn by cairo at the window's pixel density into a texture,
// fitted to the window (stretched, or with bands when the proportions are kept; a window
// taller than wide shows the picture that asks for a wider one), shown with vertical sync.
#include <SDL.h>
#include <cairo.h>

#include <optional>
#include <string>

#include "backends/desktop/stage_fit.h"
#include "backends/desktop/window_place.h"
#include "backends/native/svg_renderer.h"
#include "engine/canvas.h"
#include "engine/shared_fn.h"

namespace sr::desktop {

// The first display's usable area (the screen less its panels), or its whole area where SDL
// cannot tell, or none (no area) where it knows no display.
DesktopBox usableDisplayArea();

class SdlWindow {
 public:
  // Opens a resizable window at `place` (points). SDL's video must be initialised; on failure
  // ok() is false and error() says why.
  SdlWindow(const std::string& title, const DesktopBox& place);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }

  // Draws a stage picture at the window's present pixel size and shows it; waits for the
  // display's next refresh where vertical sync is offered.
  void show(const Canvas& picture);
  // Shows the picture drawn last once more (the window's content was lost, e.g. uncovered).
  void present();
  // Whether the picture must be drawn again though it did not change: the window's pixel size
  // or its fit of the stage changed since the last draw.
  bool stale() const;

  // The stage point under a point of the window (in SDL's window coordinates), if any.
  std::optional<StagePoint> stagePoint(double x, double y) const;
  // The window's size in its own coordinates (touches arrive as fractions of it).
  void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

  void setKeepProportions(bool on) {
    stale_ = stale_ || on != keepProportions_;
    keepProportions_ = on;
  }
  bool keepProportions() const { return keepProportions_; }
  // Full screen at the desktop's resolution, or the window as it was.
  bool fullScreen() const;
  void setFullScreen(bool on);
  void minimise() { SDL_MinimizeWindow(window_); }
  // What the turn screen asks for, in the game's language at the time it is drawn.
  void sayTurnLine(SharedFn<std::string()> line) { turnLine_ = std::move(line); }

 private:
  bool prepare(int width, int height);

  SharedFn<std::string()> turnLine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool keepProportions_ = false;
  bool stale_ = false;
  std::string error_;
  SvgRenderer pictures_{SR_ART_DIR};
};

}  // namespace sr::desktop
