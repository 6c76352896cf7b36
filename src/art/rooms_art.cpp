#include "art/rooms_art.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "art/art_kit.h"
#include "art/zoom_surroundings.h"
#include "content/rooms.h"
#include "engine/view.h"
#include "rooms/hotspot_manager.h"
#include "rooms/tables.h"

namespace sr {

namespace {

using art::kDarkInk;
using art::kInk;
using art::kOutline;
using content::Role;
using rooms::Look;

const Color kZoomFace = rgb("#eadcb8");
const Color kZoomShade = rgb("#b57e4c");
const Color kSpot = rgb("#e8a33d");
const Color kItem = rgb("#c0504d");
const Color kDial = rgb("#2f3b4c");
const Color kFaint = {1, 1, 1, 0.25f};

std::vector<HitShape> box(double w, double h) { return {{HitShape::Kind::Rect, 0, 0, w, h}}; }
std::vector<HitShape> disc(double r) { return {{HitShape::Kind::Ellipse, -r, -r, 2 * r, 2 * r}}; }

// A zoom view's content: opaque over the room area, a framed close view.
Art contentArt(const Look& look, const ArtContext& context) {
  return {[look, context](Canvas& c, const View& v) {
            const content::Box a = content::kRoomArea;
            c.beginPath();
            c.rect(a.x, a.y, a.w, a.h);
            c.fillLinear(a.x, a.y, a.x + a.w, a.y + a.h, {{0, kZoomFace}, {1, kZoomShade}});
            c.roundRect(a.x + 10, a.y + 10, a.w - 20, a.h - 20, 14);
            c.stroke(kOutline, 2.5);
            if (!context.debugLabels) return;
            std::string frame =
                std::to_string(v.currentFrame()) + "/" + std::to_string(look.frames);
            c.text(look.label + "  frame " + frame, a.x + a.w / 2, a.y + 64, 14, kDarkInk,
                   TextAlign::Center);
          },
          // It takes every touch on the room area, so nothing of the room under it reacts.
          [](const View&) {
            const content::Box a = content::kRoomArea;
            return std::vector<HitShape>{{HitShape::Kind::Rect, a.x, a.y, a.w, a.h}};
          },
          // Over its picture: the room around the place as the room shows it now.
          [](Canvas& c, const View& v) { art::drawSurroundings(c, v); }};
}

// A hotspot: frame 1 active (a lit place with its glint), frame 2 used up (nothing drawn, no
// touch), frame 3 its special look, active too. The glint is the game's mark of an active
// place: it is drawn over a hotspot's picture as well, and only while its close-up answers now
// (a place still waiting for an item from elsewhere stays plain).
Art hotspotArt(const Look& look, const ArtContext& context) {
  double w = look.box.w, h = look.box.h;
  auto glint = [w](Canvas& c, const View& v) {
    const auto* num = v.behaviour<rooms::HotspotNum>();
    if (v.currentFrame() != 2 && (!num || num->glints)) art::drawGlint(c, w - 8, 8);
  };
  return {
      [look, w, h, context, glint](Canvas& c, const View& v) {
        int f = v.currentFrame();
        if (f == 2 && !context.debugLabels) return;
        c.roundRect(0, 0, w, h, 12);
        c.fill(f == 1 ? Color{0.94f, 0.69f, 0.29f, 0.16f} : Color{0.25f, 0.48f, 0.35f, 0.3f});
        c.stroke(f == 1 ? Color{0.94f, 0.69f, 0.29f, 0.7f} : kFaint, 2);
        glint(c, v);
        if (context.debugLabels) {
          c.text(look.label, w / 2, h / 2, 24, f == 2 ? kFaint : kInk, TextAlign::Center, true);
        }
      },
      [w, h](const View& v) { return v.currentFrame() == 2 ? std::vector<HitShape>{} : box(w, h); },
      glint};
}

// A room twin: what was done, shown in the room; takes no touch.
Art twinArt(const Look& look, const ArtContext& context) {
  double w = look.box.w, h = look.box.h;
  return {
      [look, w, h, context](Canvas& c, const View& v) {
        c.roundRect(0, 0, w, h, 6);
        c.fill(v.currentFrame() == 1 ? Color{0, 0, 0, 0.2f} : Color{0.25f, 0.48f, 0.35f, 0.35f});
        if (context.debugLabels) {
          c.text(look.label + " " + std::to_string(v.currentFrame()), w / 2, h - 10, 11, kInk,
                 TextAlign::Center);
        }
      },
      {}};
}

// A plain box; one that takes no touch has no hit shapes at all, so a picture bound to it
// takes none either.
Art labelledBox(const std::string& label, double w, double h, Color face, bool touch) {
  Art art{[=](Canvas& c, const View&) {
    c.roundRect(-w / 2, -h / 2, w, h, 8);
    c.fill(face);
    c.stroke(kOutline, 2);
    if (!label.empty()) c.text(label, 0, 0, 14, kInk, TextAlign::Center, true);
  }};
  if (touch) art.hit = [w, h](const View&) { return art::centredBox(w, h); };
  return art;
}

// An item lying in place: its picture, else a plain token.
Art itemArt(int id, double r, const ArtContext& context) {
  return {[=](Canvas& c, const View&) {
            if (const Picture* p = itemPicture(context, id)) {
              art::drawCentred(c, *p, 2 * r);
            } else {
              c.ellipse(0, 0, r, r);
              c.fill(kItem);
              c.stroke(kInk, 2);
              if (context.debugLabels) {
                c.text(std::to_string(id), 0, 0, 13, kInk, TextAlign::Center, true);
              }
            }
            // It glints as an active place does: a thing to take.
            art::drawGlint(c, r * 0.8, -r * 0.8);
          },
          [r](const View&) { return disc(std::max(r, art::kMinTouch / 2)); }};
}

Art dialArt(const std::string& label, const ArtContext& context) {
  return {[label, context](Canvas& c, const View& v) {
            c.roundRect(-25, -36, 50, 72, 8);
            c.fill(kDial);
            c.stroke(kInk, 2);
            c.text(std::to_string(v.currentFrame()), 0, -4, 26, kInk, TextAlign::Center, true);
            if (context.debugLabels) c.text(label, 0, 26, 10, kFaint, TextAlign::Center);
          },
          [](const View&) { return art::centredBox(50, 72); }};
}

// The item of a pickup's label, "item <id>" (read without std::stoi, whose failure report
// brings printf into the web build).
int itemOf(const std::string& label) {
  int item = 0;
  const char* digits = label.data() + label.find(' ') + 1;
  std::from_chars(digits, label.data() + label.size(), item);
  return item;
}

Art childArt(const Look& look, const ArtContext& context) {
  const std::string label = context.debugLabels ? look.label : "";
  switch (look.role) {
    case Role::Pickup:
      return itemArt(itemOf(look.label), 28, context);
    case Role::Piece:
      return itemArt(3, 22, context);
    case Role::Target:
      return labelledBox(label, 150, 90, {0.29f, 0.44f, 0.65f, 0.85f}, true);
    case Role::Overlay:
      return labelledBox(label, 170, 110, {1, 1, 1, 0.5f}, false);
    case Role::Hint:
      return labelledBox(context.debugLabels ? "hint" : "", 60, 26, {0.2f, 0.2f, 0.2f, 0.6f},
                         false);
    case Role::Dial:
      return dialArt(look.label, context);
    case Role::Button:
      return art::buttonArt(look.label, 110, 40, art::kNeutral, 18);
    case Role::Place:
      return labelledBox(label, 54, 54, kItem, false);
    case Role::Marker:
      return labelledBox(label, 80, 30, kSpot, false);
    case Role::Plain:
      break;
  }
  return labelledBox(label, 90, 40, {0, 0, 0, 0.3f}, false);
}

}  // namespace

void registerLookArt(ArtRegistry& art, const std::vector<Look>& looks, const ArtContext& context) {
  for (const Look& look : looks) {
    switch (look.kind) {
      case Look::Kind::Content:
        art.add(look.symbol, contentArt(look, context));
        break;
      case Look::Kind::Spot:
        break;
      case Look::Kind::Hotspot:
        art.add(look.symbol, hotspotArt(look, context));
        break;
      case Look::Kind::Twin:
        art.add(look.symbol, twinArt(look, context));
        break;
      case Look::Kind::Child:
        art.add(look.symbol, childArt(look, context));
        break;
    }
  }
}

void registerRoomsArt(ArtRegistry& art, const ArtContext& context) {
  for (int room = 1; room <= kRoomCount; ++room)
    registerLookArt(art, rooms::roomLooks(content::roomContent(room)), context);
}

}  // namespace sr
