// The pictures of the house: every item id and every clue page has exactly one picture file,
// named as the game binds it, and each file is a plain SVG with the view box of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "inventory/clue_viewer.h"
#include "rooms/dial_lock.h"

namespace sr::testing {
namespace {

namespace fs = std::filesystem;

struct Kind {
  std::string folder;
  int first, last;
  std::string viewBox;
};

const std::vector<Kind> kKinds = {
    {"art/items", 1, 61, "0 0 128 128"},
    {"art/clues", inventory::kFirstCluePage, inventory::kLastCluePage, "0 0 480 320"},
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder whose name starts with `prefix`.
std::vector<fs::path> filesStarting(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  }
  return out;
}

// The picture files of number `n`, written with two digits.
std::vector<fs::path> filesOf(const fs::path& folder, int n) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d-", n);
  std::vector<fs::path> out = filesStarting(folder, prefix);
  std::erase_if(out, [](const fs::path& p) { return p.extension() != ".svg"; });
  return out;
}

// "" when the text's elements nest properly, else what is wrong.
std::string nestingFault(const std::string& text) {
  std::vector<std::string> open;
  std::regex tag(R"(<(/?)([A-Za-z][\w:-]*)[^>]*?(/?)>)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (m[3] == "/") continue;
    if (m[1] == "/") {
      if (open.empty() || open.back() != m[2]) return "</" + m[2].str() + "> closes nothing open";
      open.pop_back();
    } else {
      open.push_back(m[2]);
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(HousePictures, EveryItemAndCluePageHasOnePlainSvgOfItsSize) {
  for (const Kind& k : kKinds) {
    for (int n = k.first; n <= k.last; ++n) {
      std::vector<fs::path> files = filesOf(fs::path(SR_REPO_DIR) / k.folder, n);
      ASSERT_EQ(files.size(), 1u) << k.folder << ": picture " << n << " has " << files.size()
                                  << " files, not one";
      const std::string text = slurp(files.front());
      const std::string name = files.front().filename().string();
      std::smatch root;
      ASSERT_TRUE(std::regex_search(text, root, std::regex(R"re(<svg\b[^>]*viewBox="([^"]*)")re")))
          << name << " has no <svg> root with a view box";
      EXPECT_EQ(root[1], k.viewBox) << name;
      EXPECT_EQ(nestingFault(text), "") << name;
      for (const char* banned : {"<text", "<image", "<script", "<filter", "href="}) {
        EXPECT_EQ(text.find(banned), std::string::npos) << name << " holds " << banned;
      }
    }
  }
}

// Each clue spot has its own small picture, a likeness of the page it opens.
TEST(HousePictures, EveryClueSpotHasItsPicture) {
  for (int page = inventory::kFirstCluePage; page <= inventory::kLastCluePage; ++page) {
    const std::string prefix = inventory::clueSymbol(page) + "-";
    EXPECT_EQ(filesStarting(fs::path(SR_REPO_DIR) / "art/spots", prefix).size(), 1u)
        << "art/spots/" << prefix << "*.svg";
  }
}

// Each lock's zoom view: closed, close-up, opening and open, its lock plate and its telltale.
TEST(HousePictures, EveryLockHasItsPictures) {
  for (const rooms::LockParams& l : rooms::allLocks()) {
    const rooms::RoomHotspot at = rooms::lockPlace(l.lock);
    fs::path folder = fs::path(SR_REPO_DIR) / "art/rooms" / std::to_string(at.room);
    std::string zoom = "m" + std::to_string(at.hotspot) + ".zoom";
    for (const std::string& part :
         {zoom + "@1-", zoom + "@2-", zoom + "@3..5-", zoom + ".mc1-", zoom + ".hint-"}) {
      EXPECT_EQ(filesStarting(folder, part).size(), 1u)
          << "lock " << l.lock << ": art/rooms/" << at.room << "/" << part << "*.svg";
    }
  }
}

// How many wheels (elements of class "wheel") a picture draws.
std::size_t wheelsIn(const std::string& text) {
  std::regex wheel(R"re(class="wheel")re");
  return static_cast<std::size_t>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), wheel), std::sregex_iterator()));
}

// A shut lock looks the same wherever it is seen: in the room (its twin's first look), as the
// plate that opens its close-up, and in its zoom view, every picture that draws its wheels
// draws one for each dial (a bureau plate with five windows on a six-wheel lock sent players
// counting clues that were not there).
TEST(HousePictures, EveryPictureOfAShutLockShowsOneWheelPerDial) {
  for (const rooms::LockParams& l : rooms::allLocks()) {
    const rooms::RoomHotspot at = rooms::lockPlace(l.lock);
    const fs::path folder = fs::path(SR_REPO_DIR) / "art/rooms" / std::to_string(at.room);
    const std::string k = std::to_string(at.hotspot);
    struct Seen {
      std::string prefix;
      bool mustShowWheels;
    };
    for (const Seen& seen : {Seen{"t" + k + "@1-", true}, Seen{"m" + k + ".zoom.mc1-", true},
                             Seen{"m" + k + ".zoom@1-", false}}) {
      for (const fs::path& file : filesStarting(folder, seen.prefix)) {
        const std::size_t wheels = wheelsIn(slurp(file));
        if (wheels == 0 && !seen.mustShowWheels) continue;
        EXPECT_EQ(wheels, l.answers.size())
            << "lock " << l.lock << ": art/rooms/" << at.room << "/" << file.filename().string();
      }
      EXPECT_FALSE(filesStarting(folder, seen.prefix).empty())
          << "lock " << l.lock << ": no art/rooms/" << at.room << "/" << seen.prefix << "*.svg";
    }
  }
}

// The centres of a picture's wheels (elements of class "wheel") across it, left to right, with
// their half widths: rectangles and circles.
std::vector<std::pair<double, double>> wheelWindows(const std::string& text) {
  std::vector<std::pair<double, double>> out;
  std::regex element(R"re(<(rect|circle) class="wheel"([^>]*)>)re");
  auto number = [](const std::string& attrs, const std::string& name) {
    std::smatch m;
    const std::regex attr("\\b" + name + R"re(="(-?[\d.]+)")re");
    return std::regex_search(attrs, m, attr) ? std::stod(m[1]) : 0.0;
  };
  for (auto it = std::sregex_iterator(text.begin(), text.end(), element);
       it != std::sregex_iterator(); ++it) {
    const std::string attrs = (*it)[2];
    if ((*it)[1] == "rect") {
      const double half = number(attrs, "width") / 2;
      out.emplace_back(number(attrs, "x") + half, half);
    } else {
      out.emplace_back(number(attrs, "cx"), number(attrs, "r"));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Left for the shut lock, the close-up's dials sit small in the windows of the lock's plate
// (placed at the stage centre, x 445), one in each, so the plate shows the faces set.
TEST(HousePictures, TheShutLocksDialsSitInTheWindowsOfItsPlate) {
  constexpr double kPlateX = 445;
  for (const rooms::LockParams& l : rooms::allLocks()) {
    const rooms::RoomHotspot at = rooms::lockPlace(l.lock);
    const fs::path folder = fs::path(SR_REPO_DIR) / "art/rooms" / std::to_string(at.room);
    const auto plate = filesStarting(folder, "m" + std::to_string(at.hotspot) + ".zoom.mc1-");
    ASSERT_EQ(plate.size(), 1u) << "lock " << l.lock;
    const auto windows = wheelWindows(slurp(plate.front()));
    ASSERT_EQ(windows.size(), l.answers.size()) << "lock " << l.lock;
    EXPECT_GT(l.shut.scale, 0) << "lock " << l.lock;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      const double dial = l.shut.x + l.shut.gap * static_cast<double>(i) - kPlateX;
      const auto [centre, half] = windows[i];
      EXPECT_NEAR(dial, centre, half / 2) << "lock " << l.lock << ", dial " << i + 1;
    }
  }
}

// The emblem's three wedges are one counted item, so any of them fills the next hollow: each
// laid wedge must look like the others (a note that coloured each hiding place's wedge apart
// sent players looking for the wrong piece).
TEST(HousePictures, TheEmblemsLaidWedgesLookAlike) {
  const fs::path folder = fs::path(SR_REPO_DIR) / "art/rooms/4";
  std::vector<std::string> looks;
  const std::regex fill(R"re(fill="(#[0-9a-f]{6})")re");
  for (const std::string piece : {"s7", "s8", "s9"}) {
    const auto files = filesStarting(folder, "m3.zoom." + piece + "-");
    ASSERT_EQ(files.size(), 1u) << piece;
    const std::string text = slurp(files.front());
    std::string colours;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), fill);
         it != std::sregex_iterator(); ++it) {
      colours += (*it)[1].str() + " ";
    }
    looks.push_back(colours);
  }
  EXPECT_FALSE(looks[0].empty());
  EXPECT_EQ(looks[1], looks[0]) << "the right wedge differs from the top one";
  EXPECT_EQ(looks[2], looks[0]) << "the left wedge differs from the top one";
}

}  // namespace
}  // namespace sr::testing
