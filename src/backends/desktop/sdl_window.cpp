/*
 * Draws a canvas with cairo into an image in memory, copies that into an SDL texture and puts the
 * texture on screen. show() runs the whole path and present() repeats the last step from the
 * texture. The drawing methods use the renderer without testing it, so ok() must be true first.
 * Drawing counts in renderer pixels and stagePoint() in window coordinates, which differ on a
 * high-density display.
 */
#include "backends/desktop/sdl_window.h"

#include "backends/desktop/turn_screen.h"
#include "backends/native/cairo_canvas.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace sr::desktop {

DesktopBox usableDisplayArea() {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) {
    debugLog(std::string("window: no display's size known: ") + SDL_GetError());
    return {};
  }
  return {r.x, r.y, r.w, r.h};
}

SdlWindow::SdlWindow(const std::string& title, const DesktopBox& place) {
  window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) {
    // ok() tests the renderer, so it is false after either failure; the window itself stays open
    // until the destructor.
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  debugLog("window: opened at " + std::to_string(place.width) + " x " +
           std::to_string(place.height) + " at " + std::to_string(place.x) + ", " +
           std::to_string(place.y));
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    debugLog(std::string("window: drawn through SDL's ") + info.name + " renderer" +
             ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", in step with the display" : ""));
  }
}

SdlWindow::~SdlWindow() {
  // The texture goes before its renderer, because destroying a renderer frees its textures and
  // would leave texture_ dangling.
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// The pixel size starts at 0 x 0, so a window that has an area is stale until its first draw.
bool SdlWindow::stale() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return stale_ || w != pixelWidth_ || h != pixelHeight_;
}

// A texture and a cairo picture of the window's pixel size, made again when it changed.
bool SdlWindow::prepare(int width, int height) {
  if (texture_ != nullptr && width == pixelWidth_ && height == pixelHeight_) return true;
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  // Both formats hold a pixel in 32 bits with the top byte unused, so the rows can be copied
  // without conversion.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  pixelWidth_ = width;
  pixelHeight_ = height;
  if (texture_ == nullptr || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    debugLog("window: no " + std::to_string(width) + "x" + std::to_string(height) +
             " picture can be made (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

void SdlWindow::show(const Canvas& picture) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width <= 0 || height <= 0 || !prepare(width, height)) return;
  // Cleared only once there is something to draw on; an early return above leaves the request for
  // a redraw standing.
  stale_ = false;
  cairo_t* cr = cairo_create(surface_);
  // The image is reused between draws, so black wipes the last picture and also makes the bands.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  if (isPortrait(width, height)) {
    int pointsWide = 0, pointsHigh = 0;
    size(pointsWide, pointsHigh);
    Canvas turn;
    // Laid out in points, then scaled to pixels: 1200 pixels over 600 points gives 2.
    drawTurnScreen(turn, pointsWide, pointsHigh,
                   pointsWide > 0 ? static_cast<double>(width) / pointsWide : 1,
                   turnLine_ ? turnLine_() : std::string());
    replayCairo(turn, cr, &pictures_);
  } else {
    // With proportions kept, 1600 x 1200 pixels give a scale of 2 and a stage of 1600 x 960 at y =
    // 120. The clip is set in pixels before the transform and keeps the picture out of the bands.
    const StageFit fit = fitStage(width, height, keepProportions_);
    cairo_rectangle(cr, fit.x, fit.y, fit.width, fit.height);
    cairo_clip(cr);
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.width / Stage::kWidth, fit.height / Stage::kHeight);
    replayCairo(picture, cr, &pictures_);
  }
  cairo_destroy(cr);
  // Cairo must finish pending drawing before its pixels are read directly.
  cairo_surface_flush(surface_);
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                    cairo_image_surface_get_stride(surface_));
  present();
}

void SdlWindow::present() {
  // The back buffer's content is undefined after a present, so each frame starts from a clear.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

std::optional<StagePoint> SdlWindow::stagePoint(double x, double y) const {
  int width = 0, height = 0;
  size(width, height);
  return toStage(fitStage(width, height, keepProportions_), x, y);
}

bool SdlWindow::fullScreen() const {
  // This flag is made of several bits, so the test also holds for the other kind of full screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::setFullScreen(bool on) {
  if (on == fullScreen()) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    debugLog(std::string("window: cannot change to or from full screen: ") + SDL_GetError());
    return;
  }
  debugLog(on ? "window: full screen" : "window: full screen left");
}

}  // namespace sr::desktop
