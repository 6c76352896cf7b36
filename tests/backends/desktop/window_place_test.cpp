// Where the desktop window opens: the largest 5 : 3 window that fits the display's usable
// area with a margin left, centred in it, on whichever part of the desktop the area lies.
#include "backends/desktop/window_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sr::desktop {
namespace {

struct PlaceCase {
  const char* what;
  DesktopBox usable;
  DesktopBox expected;
};

const PlaceCase kPlaces[] = {
    {"a 1280 x 800 laptop screen", {0, 0, 1280, 800}, {40, 40, 1200, 720}},
    {"the same with a 32-point panel at the top", {0, 32, 1280, 768}, {65, 71, 1150, 690}},
    {"a 1920 x 1080 screen: the height decides", {0, 0, 1920, 1080}, {150, 54, 1620, 972}},
    {"a second screen right of the first", {1920, 0, 1920, 1080}, {2070, 54, 1620, 972}},
    {"a screen standing upright: the width decides", {0, 0, 1080, 1920}, {97, 694, 885, 531}},
    {"a screen of the stage's shape", {0, 0, 1600, 960}, {80, 48, 1440, 864}},
    {"an area too small: the smallest window at its top left",
     {10, 20, 200, 150},
     {10, 35, 200, 120}},
    {"no area at all", {0, 0, 0, 0}, {0, 0, 200, 120}},
};

TEST(WindowPlace, TheLargestWindowOfTheStagesShapeCentredInTheUsableArea) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.what);
    const DesktopBox w = openingWindow(c.usable);
    EXPECT_EQ(w.x, c.expected.x);
    EXPECT_EQ(w.y, c.expected.y);
    EXPECT_EQ(w.width, c.expected.width);
    EXPECT_EQ(w.height, c.expected.height);
    EXPECT_EQ(w.width * 3, w.height * 5) << "the stage's shape";
  }
}

// On every area big enough for it, the window is of the stage's shape, leaves at least a
// title bar's height free on each side and stands in the middle.
TEST(WindowPlace, EveryUsableAreaKeepsAMarginAroundTheWindow) {
  for (int width = 400; width <= 4000; width += 97) {
    for (int height = 300; height <= 2400; height += 89) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
      const DesktopBox area{-300, 25, width, height};
      const DesktopBox w = openingWindow(area);
      const int left = w.x - area.x, right = area.x + area.width - (w.x + w.width);
      const int top = w.y - area.y, bottom = area.y + area.height - (w.y + w.height);
      EXPECT_EQ(w.width * 3, w.height * 5);
      EXPECT_GE(std::min({left, right, top, bottom}), 32);
      EXPECT_LE(std::abs(left - right), 1);
      EXPECT_LE(std::abs(top - bottom), 1);
    }
  }
}

}  // namespace
}  // namespace sr::desktop
