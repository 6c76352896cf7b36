// The overlays' pictures: both cover the room area (the bar beside it stays free) and take
// every touch there; a close-up shows its item large, labelled with its id; a clue page shows
// its number plainly; a clue spot is a small labelled tag.
#include "art/panel_art.h"

#include <string>

#include "art/art_kit.h"
#include "art/rooms_art.h"
#include "inventory/clue_viewer.h"
#include "inventory/panel.h"
#include "inventory/panel_layout.h"
#include "platform/view.h"
#include "rooms/tables.h"
#include "rooms/looks.h"

namespace sr {

namespace {

using namespace art;
using namespace inventory;

const Color kPanelFace = rgb("#2b2f3a");
const Color kCloseupFace = rgb("#e4dcc8");
const Color kItemFace = rgb("#8c5a3c");
const Color kPaper = rgb("#efe3c2");
const Color kClueTag = rgb("#6a4c93");

constexpr rooms::Box kArea = rooms::kRoomArea;

// Every frame but the closed one covers the room area and takes its touches.
std::vector<HitShape> coverWhenOpen(const View& v) {
  if (v.currentFrame() == 1) return {};
  return {{HitShape::Kind::Rect, kArea.x, kArea.y, kArea.w, kArea.h}};
}

void drawCover(Canvas& c, Color face) { c.fillRect(kArea.x, kArea.y, kArea.w, kArea.h, face); }

Art overlayArt(std::function<void(Canvas&, int frame)> page) {
  return {[page](Canvas& c, const View& v) {
            if (v.currentFrame() > 1) page(c, v.currentFrame());
          },
          coverWhenOpen};
}

// A clue page: a paper card with its number.
void drawCluePage(Canvas& c, int frame) {
  drawCover(c, {0.05f, 0.06f, 0.09f, 0.92f});
  const double w = 460, h = 300, x = kArea.x + (kArea.w - w) / 2, y = 90;
  c.roundRect(x, y, w, h, 16);
  c.fill(kPaper);
  c.stroke(kOutline, 3);
  c.text("Clue page " + std::to_string(frame), x + w / 2, y + h / 2 - 20, 44, kDarkInk,
         TextAlign::Center, true);
  c.text("clue " + std::to_string(frame), x + w / 2, y + h / 2 + 40, 20, kDarkInk,
         TextAlign::Center);
}

// An item close-up: its face over the room area, the inspected item large, and its frame.
Art closeupArt(int item, int frames) {
  return {[item, frames](Canvas& c, const View& v) {
            drawCover(c, kCloseupFace);
            c.roundRect(kArea.x + 8, kArea.y + 60, kArea.w - 16, kArea.h - 68, 12);
            c.stroke(kOutline, 3);
            c.ellipse(kItemX, kItemY, kItemRadius, kItemRadius);
            c.fill(kItemFace);
            c.stroke(kOutline, 4);
            c.text(std::to_string(item), kItemX, kItemY - 10, 72, kInk, TextAlign::Center, true);
            c.text("item " + std::to_string(item), kItemX, kItemY + 58, 20, kInk,
                   TextAlign::Center);
            c.text("close-up of item " + std::to_string(item) + "  frame " +
                       std::to_string(v.currentFrame()) + "/" + std::to_string(frames),
                   kArea.x + kArea.w / 2, kArea.y + 80, 14, kDarkInk, TextAlign::Center);
          },
          {}};
}

Art clueTagArt(int page) {
  return {[page](Canvas& c, const View&) {
            c.roundRect(-kClueTagW / 2, -kClueTagH / 2, kClueTagW, kClueTagH, 8);
            c.fill(kClueTag);
            c.stroke(kInk, 2);
            c.text("clue " + std::to_string(page), 0, 0, 14, kInk, TextAlign::Center, true);
          },
          {}};
}

}  // namespace

void registerPanelArt(ArtRegistry& art) {
  art.add("panel", overlayArt([](Canvas& c, int) { drawCover(c, kPanelFace); }));
  art.add("panel1", overlayArt(drawCluePage));
  art.add("panel_close_btn", buttonArt("Close", kCloseW, kCloseH, kNeutral, 18));
  art.add("panel1_close_btn", buttonArt("Close", kCloseW, kCloseH, kNeutral, 18));
  std::vector<rooms::ZoomContent> table = closeups();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const rooms::ZoomContent& c = table[i];
    registerLookArt(art, rooms::contentLooks(c));
    art.add(c.symbol, closeupArt(inspectedItem(static_cast<int>(i) + 2), c.frames));
  }
  for (int page = kFirstCluePage; page <= kLastCluePage; ++page) {
    art.add(clueSymbol(page), clueTagArt(page));
  }
  art.add("clue_mc", {{}, [](const View&) { return centredBox(kClueTagW, kClueTagH); }});
}

}  // namespace sr
