#include "art/rooms_art.h"

#include <string>

#include "art/art_kit.h"
#include "platform/view.h"
#include "rooms/tables.h"

namespace sr {

namespace {

using art::kDarkInk;
using art::kInk;
using art::kOutline;
using rooms::Look;
using rooms::Role;

const Color kZoomFace = rgb("#d9cdb4");
const Color kSpot = rgb("#e8a33d");
const Color kItem = rgb("#c0504d");
const Color kDial = rgb("#2f3b4c");
const Color kFaint = {1, 1, 1, 0.25f};

std::vector<HitShape> box(double w, double h) { return {{HitShape::Kind::Rect, 0, 0, w, h}}; }
std::vector<HitShape> disc(double r) { return {{HitShape::Kind::Ellipse, -r, -r, 2 * r, 2 * r}}; }

// A zoom view's content: opaque over the room area, with its name and frame.
Art contentArt(const Look& look) {
  return {[look](Canvas& c, const View& v) {
            const rooms::Box a = rooms::kRoomArea;
            c.fillRect(a.x, a.y, a.w, a.h, kZoomFace);
            c.roundRect(a.x + 8, a.y + 48, a.w - 16, a.h - 56, 12);
            c.stroke(kOutline, 3);
            std::string frame =
                std::to_string(v.currentFrame()) + "/" + std::to_string(look.frames);
            c.text(look.label + "  frame " + frame, a.x + a.w / 2, a.y + 64, 14, kDarkInk,
                   TextAlign::Center);
          },
          // It takes every touch on the room area, so nothing of the room under it reacts.
          [](const View&) {
            const rooms::Box a = rooms::kRoomArea;
            return std::vector<HitShape>{{HitShape::Kind::Rect, a.x, a.y, a.w, a.h}};
          }};
}

// A hotspot: frame 1 active, frame 2 inactive (no touch), frame 3 its special look.
Art hotspotArt(const Look& look) {
  double w = look.box.w, h = look.box.h;
  return {[look, w, h](Canvas& c, const View& v) {
            int f = v.currentFrame();
            c.roundRect(0, 0, w, h, 10);
            c.fill(f == 1   ? Color{0.91f, 0.64f, 0.24f, 0.35f}
                   : f == 2 ? Color{0, 0, 0, 0.15f}
                            : Color{0.24f, 0.61f, 0.35f, 0.55f});
            c.stroke(f == 2 ? kFaint : kInk, f == 2 ? 1 : 2);
            c.text(look.label, w / 2, h / 2, 24, f == 2 ? kFaint : kInk, TextAlign::Center, true);
          },
          [w, h](const View& v) {
            return v.currentFrame() == 2 ? std::vector<HitShape>{} : box(w, h);
          }};
}

// A room twin: a framed picture of what was done, with its frame; takes no touch.
Art twinArt(const Look& look) {
  double w = look.box.w, h = look.box.h;
  return {
      [look, w, h](Canvas& c, const View& v) {
        c.roundRect(0, 0, w, h, 6);
        c.fill(v.currentFrame() == 1 ? Color{0, 0, 0, 0.25f} : Color{0.24f, 0.61f, 0.35f, 0.4f});
        c.text(look.label + " " + std::to_string(v.currentFrame()), w / 2, h - 10, 11, kInk,
               TextAlign::Center);
      },
      {}};
}

Art labelledBox(const std::string& label, double w, double h, Color face, bool touch) {
  return {[=](Canvas& c, const View&) {
            c.roundRect(-w / 2, -h / 2, w, h, 8);
            c.fill(face);
            c.stroke(kOutline, 2);
            c.text(label, 0, 0, 14, kInk, TextAlign::Center, true);
          },
          [w, h, touch](const View&) {
            return touch ? art::centredBox(w, h) : std::vector<HitShape>{};
          }};
}

Art itemArt(const std::string& label, double r) {
  return {[=](Canvas& c, const View&) {
            c.ellipse(0, 0, r, r);
            c.fill(kItem);
            c.stroke(kInk, 2);
            c.text(label, 0, 0, 13, kInk, TextAlign::Center, true);
          },
          [r](const View&) { return disc(r); }};
}

Art dialArt(const std::string& label) {
  return {[label](Canvas& c, const View& v) {
            c.roundRect(-25, -36, 50, 72, 8);
            c.fill(kDial);
            c.stroke(kInk, 2);
            c.text(std::to_string(v.currentFrame()), 0, -4, 26, kInk, TextAlign::Center, true);
            c.text(label, 0, 26, 10, kFaint, TextAlign::Center);
          },
          [](const View&) { return art::centredBox(50, 72); }};
}

Art childArt(const Look& look) {
  switch (look.role) {
    case Role::Pickup:
      return itemArt(look.label.substr(look.label.find(' ') + 1), 26);
    case Role::Piece:
      return itemArt("3", 20);
    case Role::Target:
      return labelledBox(look.label, 150, 90, {0.29f, 0.44f, 0.65f, 0.85f}, true);
    case Role::Overlay:
      return labelledBox(look.label, 170, 110, {1, 1, 1, 0.5f}, false);
    case Role::Hint:
      return labelledBox("hint", 60, 26, {0.2f, 0.2f, 0.2f, 0.6f}, false);
    case Role::Dial:
      return dialArt(look.label);
    case Role::Button:
      return art::buttonArt(look.label, 110, 40, art::kNeutral, 18);
    case Role::Place:
      return labelledBox(look.label, 54, 54, kItem, false);
    case Role::Marker:
      return labelledBox(look.label, 80, 30, kSpot, false);
    case Role::Plain:
      break;
  }
  return labelledBox(look.label, 90, 40, {0, 0, 0, 0.3f}, false);
}

}  // namespace

void registerLookArt(ArtRegistry& art, const std::vector<Look>& looks) {
  for (const Look& look : looks) {
    switch (look.kind) {
      case Look::Kind::Content:
        art.add(look.symbol, contentArt(look));
        break;
      case Look::Kind::Spot:
        break;
      case Look::Kind::Hotspot:
        art.add(look.symbol, hotspotArt(look));
        break;
      case Look::Kind::Twin:
        art.add(look.symbol, twinArt(look));
        break;
      case Look::Kind::Child:
        art.add(look.symbol, childArt(look));
        break;
    }
  }
}

void registerRoomsArt(ArtRegistry& art) {
  for (int room = 1; room <= 7; ++room)
    registerLookArt(art, rooms::roomLooks(rooms::roomContent(room)));
}

}  // namespace sr
