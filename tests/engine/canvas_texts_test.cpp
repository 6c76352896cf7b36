// The texts a recorded frame draws, read back from its commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"

namespace sr {
namespace {

TEST(CanvasTexts, OnlyTextCommandsInDrawingOrderPastGradientsAndPictures) {
  Canvas c;
  c.picture("rooms/1/backdrop.svg", 0, 0, 800, 480);
  c.text("00:01", 400, 24, 18, rgb("#ffffff"), TextAlign::Center, true);
  c.beginPath();
  c.rect(0, 0, 10, 10);
  // A gradient's stops must be stepped over, not read as commands.
  c.fillLinear(0, 0, 0, 10, {{0, rgb("#000000")}, {0.5, rgb("#141414")}, {1, rgb("#ffffff")}});
  c.save();
  c.fillRadial(5, 5, 5, {{0, rgb("#ff0000")}});
  c.text("Ça tourne ‑ ñ", 10, 10, 12, rgb("#000000"));
  c.restore();
  c.text("", 0, 0, 12, rgb("#000000"));
  EXPECT_EQ(c.texts(), (std::vector<std::string>{"00:01", "Ça tourne ‑ ñ", ""}));
  c.clear();
  EXPECT_TRUE(c.texts().empty());
}

}  // namespace
}  // namespace sr
