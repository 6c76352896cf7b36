// The overlays' pictures: both cover the room area (the bar beside it stays free) and take
// every touch there; a close-up shows its item large; a clue page shows its picture file on a
// dimmed room (a blank sheet where it has none); a clue spot is a small folded note.
#include "art/panel_art.h"

#include <string>

#include "art/art_kit.h"
#include "art/rooms_art.h"
#include "engine/view.h"
#include "inventory/clue_viewer.h"
#include "inventory/panel.h"
#include "inventory/panel_layout.h"
#include "rooms/looks.h"
#include "rooms/tables.h"

namespace sr {

namespace {

using namespace art;
using namespace inventory;

const Color kPanelFace = rgb("#2b2f3a");
const Color kCloseupFace = rgb("#e4dcc8");
const Color kItemFace = rgb("#8c5a3c");
const Color kPaper = rgb("#efe3c2");
const Color kClueTag = rgb("#6a4c93");

constexpr content::Box kArea = content::kRoomArea;

// Every frame but the closed one covers the room area and takes its touches.
std::vector<HitShape> coverWhenOpen(const View& v) {
  if (v.currentFrame() == 1) return {};
  return {{HitShape::Kind::Rect, kArea.x, kArea.y, kArea.w, kArea.h}};
}

void drawCover(Canvas& c, Color face) { c.fillRect(kArea.x, kArea.y, kArea.w, kArea.h, face); }

Art overlayArt(SharedFn<void(Canvas&, int frame)> page) {
  return {[page](Canvas& c, const View& v) {
            if (v.currentFrame() > 1) page(c, v.currentFrame());
          },
          coverWhenOpen};
}

// A clue page: its picture over the dimmed room, or a blank ruled sheet.
void drawCluePage(Canvas& c, int frame, const ArtContext& context) {
  drawCover(c, {0.08f, 0.09f, 0.15f, 0.9f});
  constexpr double w = 480, h = 320, x = 205, y = 96;
  if (const Picture* p = context.book ? context.book->cluePage(frame) : nullptr) {
    c.picture(p->file, x, y, w, h);
  } else {
    c.roundRect(x + 6, y + 8, w, h, 6);
    c.fill({0, 0, 0, 0.3f});
    c.roundRect(x, y, w, h, 6);
    c.fill(kPaper);
    c.stroke(kOutline, 2);
    for (double ly = y + 60; ly < y + h - 30; ly += 34) {
      c.beginPath();
      c.moveTo(x + 40, ly);
      c.lineTo(x + w - 40, ly);
      c.stroke({0.37f, 0.42f, 0.57f, 0.35f}, 1.5);
    }
  }
  if (context.debugLabels) {
    c.text("clue " + std::to_string(frame), x + w / 2, y + h + 20, 16, kInk, TextAlign::Center);
  }
}

// An item close-up: its face over the room area and the inspected item large.
Art closeupArt(int item, int frames, const ArtContext& context) {
  return {[item, frames, context](Canvas& c, const View& v) {
            drawCover(c, kCloseupFace);
            c.roundRect(kArea.x + 10, kArea.y + 64, kArea.w - 20, kArea.h - 74, 14);
            c.stroke(kOutline, 2.5);
            c.ellipse(kItemX, kItemY, kItemRadius, kItemRadius);
            c.fillRadial(kItemX - 30, kItemY - 30, kItemRadius * 1.3,
                         {{0, rgb("#fff3d2")}, {1, kCloseupFace}});
            if (const Picture* p = itemPicture(context, item)) {
              c.save();
              c.translate(kItemX, kItemY);
              drawCentred(c, *p, 2 * kItemRadius);
              c.restore();
            } else {
              c.ellipse(kItemX, kItemY, kItemRadius * 0.6, kItemRadius * 0.6);
              c.fill(kItemFace);
              c.stroke(kOutline, 4);
            }
            if (!context.debugLabels) return;
            c.text("close-up of item " + std::to_string(item) + "  frame " +
                       std::to_string(v.currentFrame()) + "/" + std::to_string(frames),
                   kArea.x + kArea.w / 2, kArea.y + 80, 14, kDarkInk, TextAlign::Center);
          },
          {}};
}

// A clue spot glints at its upper right, as an active place does: a paper to read.
void drawSpotGlint(Canvas& c, const View&) { drawGlint(c, kClueTagW * 0.42, -kClueTagH * 0.8); }

// A clue spot: a folded note with a few lines of writing.
Art clueTagArt(int page, const ArtContext& context) {
  return {[page, context](Canvas& c, const View& v) {
            const double w = kClueTagW * 0.7, h = kClueTagH * 1.4;
            c.roundRect(-w / 2 + 3, -h / 2 + 4, w, h, 3);
            c.fill({0, 0, 0, 0.3f});
            c.beginPath();
            c.moveTo(-w / 2, -h / 2);
            c.lineTo(w / 2 - 10, -h / 2);
            c.lineTo(w / 2, -h / 2 + 10);
            c.lineTo(w / 2, h / 2);
            c.lineTo(-w / 2, h / 2);
            c.closePath();
            c.fill(kPaper);
            c.stroke(kOutline, 2);
            for (double ly = -h / 2 + 12; ly < h / 2 - 4; ly += 7) {
              c.beginPath();
              c.moveTo(-w / 2 + 7, ly);
              c.lineTo(w / 2 - 9, ly);
              c.stroke(kClueTag, 1.5);
            }
            if (context.debugLabels) {
              c.text(std::to_string(page), 0, h / 2 + 9, 12, kInk, TextAlign::Center, true);
            }
            drawSpotGlint(c, v);
          },
          {},
          drawSpotGlint};
}

}  // namespace

void registerPanelArt(ArtRegistry& art, const ArtContext& context) {
  art.add("panel", overlayArt([](Canvas& c, int) { drawCover(c, kPanelFace); }));
  art.add("panel1",
          overlayArt([context](Canvas& c, int frame) { drawCluePage(c, frame, context); }));
  static constexpr ButtonLook kButtons[] = {
      {"panel_close_btn", "Close", kCloseW, kCloseH, &kNeutral, 18},
      {"panel1_close_btn", "Close", kCloseW, kCloseH, &kNeutral, 18},
  };
  addButtons(art, kButtons);
  std::vector<content::ZoomContent> table = closeups();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const content::ZoomContent& c = table[i];
    registerLookArt(art, rooms::contentLooks(c), context);
    art.add(c.symbol, closeupArt(inspectedItem(static_cast<int>(i) + 2), c.frames, context));
  }
  for (int page = kFirstCluePage; page <= kLastCluePage; ++page) {
    art.add(clueSymbol(page), clueTagArt(page, context));
  }
  art.add("clue_mc", {{}, [](const View&) { return centredBox(kClueTagW, kClueTagH); }});
}

}  // namespace sr
