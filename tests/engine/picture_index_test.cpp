// The picture index: what a target without the art's files knows of them.
#include "engine/picture_index.h"

#include <gtest/gtest.h>

#include "backends/native/picture_folder.h"
#include "test_support.h"

namespace sr {
namespace {

// Two sets agree when every picture has the same view box and takes the same taps.
void expectSame(const Pictures& want, const Pictures& got) {
  // Equal sizes, with each wanted file found in the other set, mean that both hold the same names.
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_EQ(want.all().size(), got.all().size());
  for (const auto& [file, p] : want.all()) {
    const Picture* q = got.find(file);
    ASSERT_TRUE(q) << file;
    EXPECT_NEAR(p.x, q->x, 5e-4) << file;
    EXPECT_NEAR(p.y, q->y, 5e-4) << file;
    EXPECT_NEAR(p.w, q->w, 5e-4) << file;
    EXPECT_NEAR(p.h, q->h, 5e-4) << file;
    // Without a hit shape area() falls back to the view box, so a lost shape is caught here before
    // the areas are compared.
    ASSERT_EQ(p.hit.has_value(), q->hit.has_value()) << file;
    const HitShape a = p.area(), b = q->area();
    EXPECT_EQ(a.kind, b.kind) << file;
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 20; ++j) {
        // The grid runs from an eighth of the area's size before its start to an eighth past its
        // end, so it tests points on both sides of each border: for x = 10 and w = 30 the samples
        // go from 6.25 (i = 0) to 43.75 (i = 20). The product with a.w comes first, which keeps
        // the division by 16 in floating point.
        const double x = a.x + a.w * (i - 2) / 16, y = a.y + a.h * (j - 2) / 16;
        EXPECT_EQ(a.contains(x, y), b.contains(x, y)) << file << " at " << x << "," << y;
      }
    }
  }
}

TEST(PictureIndex, KeepsEveryKindOfPictureAsItWasRead) {
  Pictures pictures;
  const char* files[][2] = {
      {"a.svg", R"(<svg viewBox="-40.25 -30.5 80.125 60"/>)"},
      {"b.svg",
       R"(<svg viewBox="0 0 128 128"><rect id="hit" x="10" y="20" width="30" height="40"/></svg>)"},
      {"c.svg", R"(<svg viewBox="0 0 128 128"><circle id="hit" cx="64" cy="64" r="20.5"/></svg>)"},
      {"d/e.svg",
       R"(<svg viewBox="0 0 100 100"><polygon id="hit" points="0,0 100,0 0,100"/></svg>)"},
  };
  for (const auto& [file, svg] : files) {
    std::string error;
    auto p = readPicture(svg, file, error);
    ASSERT_TRUE(p) << error;
    // The picture carries the file name given to readPicture, and expectSame looks it up by that
    // name.
    pictures.add(*p);
  }
  expectSame(pictures, readPictureIndex(pictureIndex(pictures)));
}

// The index the web build ships is made from the art folder; read back, it is the folder.
TEST(PictureIndex, TheArtFolderReadBackFromItsIndex) {
  const Pictures folder = loadPictures(SR_ART_DIR);
  // A missing folder loads as an empty set, and two empty sets would agree, so the comparison
  // needs this floor to mean anything.
  ASSERT_GT(folder.all().size(), 100u);
  expectSame(folder, readPictureIndex(pictureIndex(folder)));
}

TEST(PictureIndex, EntriesThatAreNotPicturesAreLeftOutAndNamed) {
  // The capture has to exist before the index is read, or the lines about left-out entries would
  // not be collected.
  test::LogCapture log;
  const Pictures read = readPictureIndex(R"({
    "good.svg": [0, 0, 10000, 10000],
    "short.svg": [0, 0, 10000],
    "flat.svg": [0, 0, 0, 10000],
    "fraction.svg": [0, 0, 10000.5, 10000],
    "text.svg": [0, 0, "10", 10000],
    "kind.svg": [0, 0, 10000, 10000, 7, 0, 0, 1000, 1000],
    "rect.svg": [0, 0, 10000, 10000, 0, 0, 0, 1000],
    "polygon.svg": [0, 0, 10000, 10000, 2, 0, 0, 1000, 0, 1000],
    "object.svg": {"x": 0}})");
  ASSERT_EQ(read.all().size(), 1u);
  EXPECT_TRUE(read.find("good.svg"));
  // Of the nine entries one is good, and each of the other eight gives one line, starting with
  // short.svg, the first bad one in the text.
  ASSERT_EQ(log.lines.size(), 8u);
  EXPECT_NE(log.lines[0].find("short.svg"), std::string::npos) << log.lines[0];

  // Here the text as a whole is refused: an array is valid JSON but no object, and the last text
  // lacks its closing brace.
  for (const char* text : {"", "[]", "{\"a.svg\": [0, 0, 1, 1]"}) {
    EXPECT_TRUE(readPictureIndex(text).all().empty()) << text;
    EXPECT_NE(log.lines.back().find("not a JSON object"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace sr
