// Replaying the drawing command buffer through cairo into PNG files.
#include "backends/native/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "test_support.h"

namespace sr {
namespace {

using test::LogCapture;
using test::ScratchDir;

// Tests record commands into a Canvas, have them replayed through cairo and probe single pixels of
// the result. Most go through the fixture's draw(), which writes a PNG and reads it back; those
// for bad commands and damaged buffers call replayCairo() on a surface of their own, to see
// cairo's status or to pass a buffer the Canvas would not produce. Commands use the 800 x 480
// stage, while probes use the picture's own pixels.
struct Rgb {
  int r, g, b;
};

// A PNG read back, with its pixels as 0..255 channels.
class Picture {
 public:
  // Holds the surface until destruction. An unreadable file gives a surface in an error state, not
  // null, so ok() has to be asked before pixels are read.
  explicit Picture(const std::string& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  Rgb at(int x, int y) const {
    // Cairo asks for a flush before its pixel memory is read directly.
    cairo_surface_flush(surface_);
    // Rows are stepped by the stride, in bytes, because cairo may pad them beyond 4 * width.
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t p;
    // Copied as one 32-bit word, since cairo defines the channels by their place in the word and
    // not by byte order.
    std::memcpy(&p, row + 4 * x, 4);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
  }
  // Colour at a point, within a rounding step per channel.
  ::testing::AssertionResult is(int x, int y, Rgb want) const {
    Rgb c = at(x, y);
    // The margin of two levels lets half of 255 come out as 127 or 128.
    if (std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel " << x << "," << y << " is " << c.r << "," << c.g << "," << c.b;
  }
  // Tells ink from the black background, so it is of use only for text or shapes that are not
  // black.
  bool lit(int x, int y) const {
    Rgb c = at(x, y);
    return c.r + c.g + c.b > 0;
  }

 private:
  cairo_surface_t* surface_;
};

struct Probe {
  int x, y;
  Rgb want;
};

// Checks the colour at each probe point.
void expectPixels(const Picture& p, std::initializer_list<Probe> probes) {
  for (const Probe& probe : probes) EXPECT_TRUE(p.is(probe.x, probe.y, probe.want));
}

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

class CairoCanvasTest : public ::testing::Test {
 protected:
  // Each call overwrites the same file. The checks are EXPECT because gtest's ASSERT macros need a
  // function returning void.
  Picture draw(int width = 800, int height = 480) {
    const std::string path = dir_.file("shot.png");
    EXPECT_TRUE(writePng(canvas_, path, width, height));
    Picture picture(path);
    EXPECT_TRUE(picture.ok());
    return picture;
  }
  ScratchDir dir_;
  Canvas canvas_;
};

TEST_F(CairoCanvasTest, FilledRectOnOpaqueBlack) {
  canvas_.fillRect(100, 100, 200, 100, kRed);
  Picture p = draw();
  EXPECT_EQ(p.width(), 800);
  EXPECT_EQ(p.height(), 480);
  // The rectangle spans 100 to 300, so column 300 is the first one outside it.
  expectPixels(p, {{200, 150, {255, 0, 0}}, {50, 50, {0, 0, 0}}, {300, 150, {0, 0, 0}}});
  // The picture is the sole entry, so writing has left no helper file beside it.
  EXPECT_EQ(dir_.entries(), std::set<std::string>{"shot.png"});
}

TEST_F(CairoCanvasTest, StageIsStretchedOverThePicture) {
  canvas_.fillRect(600, 240, 100, 120, kRed);
  Picture p = draw(400, 960);
  // The scales are 400 / 800 = 0.5 across and 960 / 480 = 2 down, so the rectangle lands on
  // 300..350 by 480..720; the black probes sit just left of it and just above.
  expectPixels(p, {{325, 600, {255, 0, 0}}, {295, 600, {0, 0, 0}}, {325, 470, {0, 0, 0}}});
}

TEST_F(CairoCanvasTest, AlphaMultipliesAndIsRestored) {
  canvas_.save();
  canvas_.alpha(0.5);
  canvas_.fillRect(0, 0, 100, 100, kWhite);
  canvas_.save();
  // Multiplies with the 0.5 already in force, giving 0.25 and a grey of 64; the restore goes back
  // to 0.5, not to 1.
  canvas_.alpha(0.5);
  canvas_.fillRect(100, 0, 100, 100, kWhite);
  canvas_.restore();
  canvas_.fillRect(200, 0, 100, 100, kWhite);
  canvas_.restore();
  canvas_.fillRect(300, 0, 100, 100, kWhite);
  canvas_.fillRect(400, 0, 100, 100, Color{1, 1, 1, 0.5});
  canvas_.save();
  canvas_.alpha(0.5);
  canvas_.alpha(4);  // a factor above 1 counts as 1
  canvas_.fillRect(500, 0, 100, 100, kWhite);
  canvas_.restore();
  Picture p = draw();
  expectPixels(p, {{50, 50, {128, 128, 128}},
                   {150, 50, {64, 64, 64}},
                   {250, 50, {128, 128, 128}},
                   {350, 50, {255, 255, 255}},
                   {450, 50, {128, 128, 128}},
                   {550, 50, {128, 128, 128}}});
}

TEST_F(CairoCanvasTest, TransformsAreRestored) {
  canvas_.save();
  canvas_.translate(400, 200);
  canvas_.scale(2, 2);
  canvas_.fillRect(0, 0, 10, 10, kGreen);  // covers 400..420, 200..220
  canvas_.restore();
  canvas_.fillRect(0, 0, 10, 10, kRed);
  Picture p = draw();
  expectPixels(p, {{415, 215, {0, 255, 0}}, {5, 5, {255, 0, 0}}});
}

TEST_F(CairoCanvasTest, RotationTurnsClockwiseOnScreen) {
  canvas_.translate(400, 240);
  canvas_.rotate(std::numbers::pi / 2);
  canvas_.fillRect(10, -5, 100, 10, kRed);  // +x turns to +y, pointing down
  Picture p = draw();
  // Unturned, the rectangle would cover 410..510 by 235..245 and light the second probe; turned,
  // it covers 395..405 by 250..350.
  expectPixels(p, {{400, 300, {255, 0, 0}}, {460, 240, {0, 0, 0}}});
}

TEST_F(CairoCanvasTest, ClipLimitsDrawingUntilRestore) {
  canvas_.save();
  canvas_.beginPath();
  canvas_.rect(0, 0, 100, 100);
  canvas_.clip();
  // Covers the whole stage, so only the clip can keep 150, 50 black.
  canvas_.fillRect(0, 0, 800, 480, kGreen);
  canvas_.restore();
  canvas_.fillRect(300, 300, 50, 50, kBlue);
  Picture p = draw();
  expectPixels(p, {{50, 50, {0, 255, 0}}, {150, 50, {0, 0, 0}}, {325, 325, {0, 0, 255}}});
}

TEST_F(CairoCanvasTest, PathSurvivesFillAndStrokeUntilBeginPath) {
  canvas_.beginPath();
  canvas_.rect(100, 100, 100, 100);
  canvas_.fill(kRed);
  canvas_.rect(300, 100, 100, 100);
  // cairo_fill() on its own clears the path, so the replay has to preserve it for the first
  // rectangle to turn blue as well.
  canvas_.fill(kBlue);  // fills both rectangles
  // A line of width 4 straddles the edge, covering 98 to 102, which is why the probe at x = 100 is
  // green.
  canvas_.stroke(kGreen, 4);
  // Without this the white fill would also paint over the two blue rectangles.
  canvas_.beginPath();
  canvas_.rect(500, 100, 100, 100);
  canvas_.fill(kWhite);
  Picture p = draw();
  expectPixels(p, {{150, 150, {0, 0, 255}},
                   {350, 150, {0, 0, 255}},
                   {100, 150, {0, 255, 0}},
                   {550, 150, {255, 255, 255}},
                   {500, 150, {255, 255, 255}}});
}

TEST_F(CairoCanvasTest, ArcRunsClockwiseOnScreen) {
  canvas_.beginPath();
  canvas_.arc(400, 240, 100, 0, std::numbers::pi);  // through the bottom
  canvas_.closePath();
  canvas_.fill(kRed);
  canvas_.beginPath();
  // The angle is two and a half turns. Reduced to its remainder of half a turn, it would fill the
  // lower half only and leave 100, 200 black.
  canvas_.arc(100, 240, 50, 0, 5 * std::numbers::pi);  // more than a turn: a full circle
  canvas_.fill(kGreen);
  Picture p = draw();
  expectPixels(p, {{400, 300, {255, 0, 0}},
                   {400, 180, {0, 0, 0}},
                   {100, 200, {0, 255, 0}},
                   {100, 280, {0, 255, 0}}});
}

TEST_F(CairoCanvasTest, GradientsFollowTheirStopsAndAlpha) {
  canvas_.beginPath();
  canvas_.rect(0, 0, 800, 100);
  canvas_.fillLinear(0, 0, 800, 0, {{0, Color{0, 0, 0, 1}}, {1, kWhite}});
  canvas_.beginPath();
  canvas_.rect(0, 200, 400, 280);
  // The probe at 200, 460 is 120 from the centre, beyond the radius, where the last stop's colour
  // carries on.
  canvas_.fillRadial(200, 340, 100, {{0, kRed}, {1, kBlue}});
  canvas_.save();
  canvas_.alpha(0.5);
  canvas_.beginPath();
  canvas_.rect(400, 200, 400, 280);
  // Both stops are white, so the grey of 128 can come only from the canvas alpha.
  canvas_.fillLinear(400, 0, 800, 0, {{0, kWhite}, {1, kWhite}});
  canvas_.restore();
  Picture p = draw();
  expectPixels(p, {{400, 50, {128, 128, 128}},
                   {200, 340, {255, 0, 0}},
                   {200, 460, {0, 0, 255}},
                   {600, 340, {128, 128, 128}}});
}

// Bounding box of lit pixels inside a region.
struct Box {
  // Starts inside out, so the first lit pixel sets all four sides. If nothing is lit, right stays
  // -1, which the text test asserts against before it trusts the box.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Box inkBox(const Picture& p, int x0, int y0, int x1, int y1) {
  Box box;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!p.lit(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST_F(CairoCanvasTest, TextIsAlignedOnXAndCentredOnY) {
  canvas_.text("HH", 400, 80, 60, kWhite, TextAlign::Center, true);
  canvas_.text("HH", 400, 240, 60, kWhite, TextAlign::Right);
  canvas_.text("HH", 400, 400, 60, kWhite, TextAlign::Left);
  Picture p = draw();
  // Each line of text has a band of 160 rows to itself, centred on its y, so the boxes cannot mix.
  const Box centred = inkBox(p, 0, 0, 800, 160);
  const Box right = inkBox(p, 0, 160, 800, 320);
  const Box left = inkBox(p, 0, 320, 800, 480);
  ASSERT_GE(centred.right, 0);
  ASSERT_GE(right.right, 0);
  ASSERT_GE(left.right, 0);
  EXPECT_NEAR((centred.left + centred.right) / 2.0, 400, 4);
  EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 80, 6);
  // Glyphs carry a little blank space at their sides, so the ink may stop short of the anchor by a
  // few pixels but must hardly pass it.
  EXPECT_NEAR(right.right, 400, 8);
  EXPECT_LT(right.right, 402);
  EXPECT_NEAR((right.top + right.bottom) / 2.0, 240, 6);
  EXPECT_NEAR(left.left, 400, 8);
  EXPECT_GE(left.left, 400);
}

// Commands that cairo would take badly; each must leave later drawing intact.
struct BadCommand {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*record)(Canvas& c);
};

const BadCommand kBadCommands[] = {
    {"zero scale",
     [](Canvas& c) {
       // A matrix that cannot be inverted puts a cairo context into an error state, after which it
       // ignores further drawing.
       c.scale(0, 0);
       c.fillRect(0, 0, 800, 480, kBlue);
     }},
    {"not-a-number translate",
     [](Canvas& c) {
       c.translate(std::numeric_limits<double>::quiet_NaN(), 0);  // ignored, as in Canvas2D
     }},
    {"infinite rect",
     [](Canvas& c) { c.fillRect(0, 0, std::numeric_limits<double>::infinity(), 10, kBlue); }},
    {"text not UTF-8", [](Canvas& c) { c.text("\xff\xfe", 10, 10, 20, kBlue); }},
    {"text of size 0", [](Canvas& c) { c.text("x", 10, 10, 0, kBlue); }},
    {"negative radius",
     [](Canvas& c) {
       c.beginPath();
       c.arc(10, 10, -5, 0, 1);
       c.fill(kBlue);
     }},
    {"unbalanced saves",
     [](Canvas& c) {
       c.save();
       c.save();
       // The loop's single restore undoes this shift but leaves two saves open when the buffer
       // ends.
       c.translate(5000, 0);
     }},
    {"extra restores",
     [](Canvas& c) {
       // The first restore uses up the loop's own save, so the second and the loop's restore have
       // nothing to match, which cairo itself treats as an error.
       c.restore();
       c.restore();
     }},
};

TEST_F(CairoCanvasTest, BadCommandsDoNotSpoilWhatFollows) {
  for (const BadCommand& bad : kBadCommands) {
    SCOPED_TRACE(bad.name);
    Canvas canvas;
    canvas.save();
    bad.record(canvas);
    canvas.restore();
    // Drops any path the bad command left behind.
    canvas.beginPath();
    canvas.fillRect(700, 400, 50, 50, kRed);
    LogCapture log;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
    cairo_t* cr = cairo_create(surface);
    replayCairo(canvas, cr);
    // A cairo context keeps its first error for good, so success here covers the whole replay.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    const std::string path = dir_.file("bad.png");
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    Picture p(path);
    EXPECT_TRUE(p.is(725, 425, {255, 0, 0}));
    EXPECT_TRUE(p.is(400, 240, {0, 0, 0}));
  }
}

TEST_F(CairoCanvasTest, MalformedBufferStopsWithALogLine) {
  Canvas canvas;
  canvas.fillRect(0, 0, 100, 100, kRed);
  // Marks the end of the first complete command. Every damaged buffer below keeps that part whole,
  // so the red rectangle must appear each time.
  const std::size_t goodEnd = canvas.buffer().size();
  canvas.save();
  canvas.beginPath();
  canvas.fillLinear(0, 0, 10, 0, {{0, kRed}, {1, kBlue}});
  canvas.text("x", 1, 2, 3, kWhite);
  canvas.roundRect(10, 10, 50, 50, 8);
  canvas.stroke(kGreen, 2);
  canvas.restore();
  // This refers to the canvas's own buffer, so nothing more may be recorded on canvas below.
  const std::vector<float>& full = canvas.buffer();

  auto replay = [&](const std::vector<float>& buffer) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
    cairo_t* cr = cairo_create(surface);
    replayCairo(buffer, canvas.strings(), cr);
    // Looks at the red byte of pixel 50, 50, with 4 * 200 bytes to a row; byte 2 is red on a
    // little-endian machine.
    const bool drewFirst = cairo_image_surface_get_data(surface)[50 * 4 * 200 + 50 * 4 + 2] != 0;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return drewFirst;
  };

  // Every cut: exact-size copies let the sanitizer catch any read past the end.
  for (std::size_t n = goodEnd; n < full.size(); ++n) {
    LogCapture log;
    // Log lines are not counted here, because a cut between two commands leaves a valid buffer.
    EXPECT_TRUE(replay(std::vector<float>(full.begin(), full.begin() + n))) << n;
  }
  // Beside whole numbers there are a fraction and a NaN; converting a NaN to an integer is
  // undefined in C++, so a code has to be checked before it is converted.
  const float kUnknown[] = {0, 21, 2.5, std::numeric_limits<float>::quiet_NaN()};
  for (float code : kUnknown) {
    std::vector<float> buffer(full.begin(), full.begin() + goodEnd);
    buffer.push_back(code);
    LogCapture log;
    EXPECT_TRUE(replay(buffer)) << code;
    EXPECT_EQ(log.lines.size(), 1u) << code;
  }
  std::vector<float> hugeStops(full.begin(), full.begin() + goodEnd);
  // Claims a billion gradient stops with a single number behind the count, so the count has to be
  // held against what is left in the buffer before it is used.
  hugeStops.insert(hugeStops.end(), {static_cast<float>(Op::FillRadial), 1, 1, 1, 1e9f, 0});
  LogCapture log;
  EXPECT_TRUE(replay(hugeStops));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(CairoCanvasTest, FailedWriteReturnsFalseAndLogs) {
  canvas_.fillRect(0, 0, 10, 10, kRed);
  LogCapture log;
  EXPECT_FALSE(writePng(canvas_, dir_.file("missing/shot.png"), 800, 480));
  // Here the folder exists but the width is 0; this too must log one line and leave no file.
  EXPECT_FALSE(writePng(canvas_, dir_.file("shot.png"), 0, 480));
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(dir_.entries().empty());
}

}  // namespace
}  // namespace sr
