// The inventory bar's pictures. Every item sits on a light tile (its picture, or a patch of its
// own colour labelled with its id); the selected icon and its slot glow Amber.
#include "art/inventory_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_kit.h"
#include "engine/math.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "inventory/bar_layout.h"
#include "inventory/panel.h"
#include "state/my_var.h"
#include "state/state_list.h"

namespace sr {

namespace {

using namespace art;
using namespace inventory;

constexpr double kTile = 58;        // an item's tile
constexpr double kIconTouch = 68;   // an icon takes touch this wide over its slot's band
constexpr double kMarkerSize = 70;  // a slot's frame
constexpr double kArrowW = 70, kArrowH = 36;
const Color kBarFace{0.05f, 0.07f, 0.1f, 0.78f};
const Color kSelected = rgb("#ffd84a");
const Color kGround = rgb("#eadcb8");     // Parchment: the ground of every icon
const Color kMoonlight = rgb("#c8d4e2");  // the glass of the close-up badge

// A colour of its own for each item: hues a golden angle apart, in three shades.
Color itemColor(int id) {
  const double hue = remainderOf(id * 137.508, 360.0);
  constexpr double kS = 0.65;
  constexpr double kShades[] = {0.44, 0.32, 0.54};
  const double lightness = kShades[id % 3];
  const double a = kS * std::min(lightness, 1 - lightness);
  // One channel of the colour from the hue, the channel's phase n (0 red, 8 green, 4 blue).
  auto channel = [&](double n) {
    double k = remainderOf(n + hue / 30, 12);
    return static_cast<float>(lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0})));
  };
  return {channel(0), channel(8), channel(4), 1};
}

// Whether tapping the item opens its close-up: an item for looking at, not for carrying to a place.
bool opensCloseUp(int id) {
  for (std::size_t p = 1; p < MyVar::InwArr.size(); ++p) {
    if (num(MyVar::InwArr, p) == id) return true;
  }
  return false;
}

// The badge of an item that opens its close-up: a Teal disc with a magnifying glass, the same
// glass the instructions draw for "look closer". While a close-up or a clue page is open, a tap
// on the icon only chooses the item, and the badge is faded to say so.
void drawLens(Canvas& c, double x, double y, bool opensNow) {
  c.save();
  if (!opensNow) c.alpha(0.3);
  c.ellipse(x, y, 12, 12);
  c.fill(kNeutral);
  c.stroke(kOutline, 2);
  c.ellipse(x - 2, y - 2, 5, 5);
  c.fill(kMoonlight);
  c.stroke(kInk, 2);
  c.beginPath();
  c.moveTo(x + 2, y + 2);
  c.lineTo(x + 7, y + 7);
  c.stroke(kInk, 3);
  c.restore();
}

// The shell at the top of the tree an icon stands in.
const View& shellOf(const View& v) {
  const View* top = &v;
  while (top->parent()) top = top->parent();
  return *top;
}

// Item `id` centred on the origin on a light ground, so that a dark item reads on the bar's
// dark slot; its picture, else a tile. `selected` turns the ground Amber, rings it in Candle
// and lifts the item, so the chosen item is plain from across the room.
void drawItem(Canvas& c, int id, bool selected, const Picture* picture, bool opensNow) {
  const double h = kTile / 2;
  if (selected) {
    c.roundRect(-h - 8, -h - 8, kTile + 16, kTile + 16, 16);
    c.fill({0.94f, 0.69f, 0.29f, 0.45f});
  }
  c.roundRect(-h, -h, kTile, kTile, 12);
  c.fill(selected ? kAccent : kGround);
  c.stroke(selected ? kInk : kOutline, selected ? 4 : 2);
  if (picture) {
    drawCentred(c, *picture, selected ? kTile * 1.08 : kTile * 0.94);
  } else {
    c.roundRect(-h + 6, -h + 6, kTile - 12, kTile - 12, 8);
    c.fill(itemColor(id));
    c.text(std::to_string(id), 0, 0, 22, kInk, TextAlign::Center, true);
  }
  if (opensCloseUp(id)) drawLens(c, h - 6, h - 6, opensNow);
}

// Whether a view's origin lies in the strip's window on the stage.
bool inWindow(const View& v) {
  double x = 0, y = 0;
  v.localToGlobal(x, y);
  return x >= kWindowLeft && x <= kWindowLeft + kWindowWidth && y >= kWindowTop &&
         y <= kWindowTop + kWindowHeight;
}

Art iconArt(int id, const ArtContext& context) {
  return {[id, context](Canvas& c, const View& v) {
            drawItem(c, id, v.currentFrame() == 2, itemPicture(context, id),
                     inventory::closeUpsOpenFromBar(shellOf(v)));
          },
          [](const View& v) {
            if (!inWindow(v)) return std::vector<HitShape>{};
            // The band of the slot it stands in, on the stage.
            double x = 0, y = 0;
            v.localToGlobal(x, y);
            const int row = std::clamp(static_cast<int>(std::lround((y - kFirstSlotY) / kSlotStep)),
                                       0, kSlotsOnPage - 1);
            const double top = kArrowTouchDepth + kIconBand * row - y;
            return std::vector<HitShape>{
                {HitShape::Kind::Rect, -kIconTouch / 2, top, kIconTouch, kIconBand}};
          }};
}

// The bar: a dark column down the left edge that takes the touches between its icons.
void drawBar(Canvas& c, const View&) {
  c.roundRect(kWindowLeft, 0, kWindowWidth, Stage::kHeight, 12);
  c.fill(kBarFace);
  c.roundRect(kWindowLeft + 4, kWindowTop, kWindowWidth - 8, kWindowHeight, 8);
  c.fill({1, 1, 1, 0.06f});
}

// The strip draws nothing itself; it cuts its icons and markers to the window.
void clipStrip(Canvas& c, const View& strip) {
  double x = kWindowLeft, y = kWindowTop;
  strip.globalToLocal(x, y);
  c.beginPath();
  c.rect(x, y, kWindowWidth, kWindowHeight);
  c.clip();
}

void drawMarker(Canvas& c, const View& v) {
  const double h = kMarkerSize / 2;
  c.roundRect(-h, -h, kMarkerSize, kMarkerSize, 12);
  if (v.currentFrame() == 2) {
    c.fill({1.0f, 0.85f, 0.29f, 0.35f});
    c.stroke(kSelected, 3);
  } else {
    c.stroke({1, 1, 1, 0.18f}, 1.5);
  }
}

// The count of the counted item, in a badge on its icon.
void drawCount(Canvas& c, const View& v) {
  c.ellipse(0, 0, 14, 14);
  c.fill(kDarkInk);
  c.stroke(kInk, 2);
  c.text(v.text, 0, 0, 18, kInk, TextAlign::Center, true);
}

// A scroll arrow: `up` points up. It greys out where the strip cannot go further.
Art arrowArt(bool up) {
  return {[up](Canvas& c, const View& v) {
            const View* strip = v.parent() ? v.parent()->child("content") : nullptr;
            double y = strip ? strip->y : 0;
            bool active = up ? y < 0 : y > kLastPageY;
            c.roundRect(-kArrowW / 2, -kArrowH / 2, kArrowW, kArrowH, 10);
            c.fill(active ? kNeutral : kInactive);
            c.stroke(kOutline, 2);
            double tip = up ? -9 : 9;
            c.beginPath();
            c.moveTo(-14, -tip);
            c.lineTo(0, tip);
            c.lineTo(14, -tip);
            c.closePath();
            c.fill(active ? kInk : Color{0.8f, 0.8f, 0.8f, 0.6f});
          },
          // The whole width of the bar, from the stage's edge to the depth of an arrow's band.
          [](const View& v) {
            double x = 0, y = 0;
            v.localToGlobal(x, y);
            const double top = y < Stage::kHeight / 2 ? -y : Stage::kHeight - kArrowTouchDepth - y;
            return std::vector<HitShape>{
                {HitShape::Kind::Rect, kWindowLeft - x, top, kWindowWidth, kArrowTouchDepth}};
          }};
}

}  // namespace

void registerInventoryArt(ArtRegistry& art, const ArtContext& context) {
  static constexpr DrawnLook kDrawn[] = {
      {"pannals", drawBar,
       [](const View&) {
         return std::vector<HitShape>{
             {HitShape::Kind::Rect, kWindowLeft, 0, kWindowWidth, Stage::kHeight}};
       }},
      {"bar_strip", clipStrip},
      {"gtxt", drawCount},
      {"nn", drawMarker},
  };
  addDrawn(art, kDrawn);
  for (int id = 1; id <= MyVar::total; ++id) {
    art.add("md" + std::to_string(id), iconArt(id, context));
  }
  art.add("called", {[context](Canvas& c, const View& v) {
                       drawItem(c, v.currentFrame(), false, itemPicture(context, v.currentFrame()),
                                true);
                     },
                     {}});
  // The strip scrolls back with the arrow at the top and on with the one at the bottom.
  art.add("Down_Arr", arrowArt(true));
  art.add("Up_Arr", arrowArt(false));
}

}  // namespace sr
