// Reading pictures: view boxes, touch areas from `hit` elements, and files that are broken.
#include "backends/native/picture_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "test_support.h"

namespace sr {
namespace {

// Reads a picture under one fixed file name, which the tests of refused files then look for in the
// error. The error is copied out only when the caller passes a place for it.
std::optional<Picture> read(const std::string& svg, std::string* error = nullptr) {
  std::string e;
  auto p = readPicture(svg, "items/07-key.svg", e);
  if (error) *error = e;
  return p;
}

TEST(Pictures, ViewBoxFromTheSvgElement) {
  // View box numbers may be parted by spaces or commas. In the last case the only viewBox stands
  // inside an XML comment and must be ignored, so the box starts at 0, 0 and takes its size from
  // width and height, with "800px" read as 800.
  struct Case {
    const char* svg;
    double x, y, w, h;
  } cases[] = {
      {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"/>)", 0,
       0, 128, 128},
      {R"(<svg viewBox="-40,-30 80,60"><rect width="2" height="2"/></svg>)", -40, -30, 80, 60},
      {R"(<!-- viewBox="1 1 1 1" --><svg width="800px" height="480"></svg>)", 0, 0, 800, 480},
  };
  for (const Case& c : cases) {
    auto p = read(c.svg);
    ASSERT_TRUE(p) << c.svg;
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    EXPECT_EQ(p->w, c.w);
    EXPECT_EQ(p->h, c.h);
    EXPECT_FALSE(p->hit);
    // Without a hit element the whole view box takes touch.
    EXPECT_TRUE(p->area().contains(c.x + 1, c.y + 1));
    EXPECT_FALSE(p->area().contains(c.x - 1, c.y + 1));
  }
}

// A tap just inside and just outside each kind of area.
TEST(Pictures, HitElementIsTheExactTouchArea) {
  // The outside points of the circle and the triangle still lie within their bounding boxes, so a
  // plain box test would fail. For the circle, 78.5, 78.5 is 14.5 from the centre on both axes,
  // about 20.51 away against a radius of 20. For the triangle, 49 + 49 is below 100 and 51 + 51 is
  // above it.
  struct Case {
    const char* element;
    double inX, inY, outX, outY;
  } cases[] = {
      {R"(<rect id="hit" x="10" y="20" width="30" height="40"/>)", 10.5, 59.5, 40.5, 30},
      {R"(<circle cx="64" cy="64" r="20" id='hit'/>)", 64, 83.5, 78.5, 78.5},
      {R"(<ellipse id="hit" cx="60" cy="50" rx="40" ry="10"/>)", 99, 50, 60, 61},
      // A triangle: near its slanted edge, on either side.
      {R"(<polygon id="hit" points="0,0 100,0 0,100"/>)", 49, 49, 51, 51},
  };
  for (const Case& c : cases) {
    // The path comes before the hit element, so the reader has to search past the first child.
    std::string svg =
        std::string(R"(<svg viewBox="0 0 128 128"><path d="M0 0"/>)") + c.element + "</svg>";
    auto p = read(svg);
    // The hit shape must be present, as area() would otherwise answer with the whole view box.
    ASSERT_TRUE(p && p->hit) << c.element;
    EXPECT_TRUE(p->area().contains(c.inX, c.inY)) << c.element;
    EXPECT_FALSE(p->area().contains(c.outX, c.outY)) << c.element;
  }
}

TEST(Pictures, FilesThatAreNotPicturesAreRefusedWithTheirName) {
  // A hit element of a kind that gives no area, such as a path, refuses the whole file instead of
  // falling back to the view box; so does a polygon whose three numbers do not pair up into
  // points.
  const char* broken[] = {
      "",
      "<html><body>not a picture</body></html>",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)",
      R"(<svg viewBox="0 0 0 10"/>)",
      R"(<svg viewBox="0 0 10 10"><path id="hit" d="M0 0h5v5z"/></svg>)",
      R"(<svg viewBox="0 0 10 10"><polygon id="hit" points="1 2 3"/></svg>)",
  };
  for (const char* svg : broken) {
    std::string error;
    EXPECT_FALSE(read(svg, &error)) << svg;
    EXPECT_NE(error.find("items/07-key.svg"), std::string::npos) << error;
  }
}

// A picture past the size or element ceilings is refused before it is drawn; one just within
// them is read.
TEST(Pictures, PicturesPastTheCeilingsAreRefused) {
  const std::string open = R"(<svg viewBox="0 0 10 10">)";
  const std::string rect = R"(<rect width="1" height="1"/>)";
  std::string elements = open;
  // The count starts at 1 because the svg element counts too: it and kMostPictureElements - 1
  // rects make exactly the ceiling, and one more rect goes past it.
  for (std::size_t i = 1; i < kMostPictureElements; ++i) elements += rect;
  // The 6 is the length of "</svg>", so opening tag, padding and closing tag together are exactly
  // kMostPictureBytes long; the last case adds a single space.
  const std::string padding(kMostPictureBytes - open.size() - 6, ' ');
  struct Case {
    std::string svg;
    bool read;
    const char* why;
  } cases[] = {
      {elements + "</svg>", true, ""},
      {elements + rect + "</svg>", false, "elements"},
      {open + padding + "</svg>", true, ""},
      {open + padding + " </svg>", false, "bytes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(read(c.svg, &error).has_value(), c.read) << c.svg.size() << " bytes: " << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(Pictures, AFolderIsReadWithBrokenFilesLeftOutAndNamed) {
  test::ScratchDir dir;
  // An ofstream does not create folders, so items must exist before the files are written. Each
  // stream below is a temporary that closes at the end of its statement, so the contents are on
  // disk before the folder is loaded.
  std::filesystem::create_directories(dir.path() / "items");
  std::ofstream(dir.file("items/07-key.svg")) << R"(<svg viewBox="0 0 128 128"/>)";
  std::ofstream(dir.file("items/08-broken.svg")) << "<svg><g>";
  std::ofstream(dir.file("items/notes.txt")) << "not art";
  test::LogCapture log;
  Pictures pictures = loadPictures(dir.path());
  ASSERT_EQ(pictures.all().size(), 1u);
  EXPECT_TRUE(pictures.find("items/07-key.svg"));
  // The broken svg alone is logged; notes.txt is passed over without a line.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(dir.file("items/08-broken.svg")), std::string::npos) << log.lines[0];

  // A folder that does not exist gives an empty set and a log line naming it, not an exception.
  Pictures none = loadPictures(dir.path() / "missing");
  EXPECT_TRUE(none.all().empty());
  EXPECT_NE(log.lines.back().find("missing"), std::string::npos);
}

}  // namespace
}  // namespace sr
