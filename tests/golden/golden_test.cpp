// Golden pictures: key screens played through the runner and compared with the stored PNGs
// beside this file. With SR_GOLDEN_UPDATE=1 the rendered pictures replace the stored ones
// instead (scripts/update-golden.sh).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Screen {
  const char* name;     // tests/golden/<name>.play reaches the screen and shoots <name>.png
  const char* prelude;  // a script of tests/scripts played before it, or nullptr
  const char* record = nullptr;  // a saved game of tests/records the run starts on, or nullptr
  // The screen of another language: the device's language, and the screen whose script it
  // plays (its picture is stored as <name>.png).
  const char* lang = nullptr;
  const char* of = nullptr;
};

constexpr Screen kScreens[] = {
    {"title", nullptr},
    {"room1", nullptr},
    {"zoom", nullptr},
    {"dial_lock", nullptr},
    {"panel", nullptr},
    {"final", "walkthrough.play"},
    {"bar", nullptr},
    {"clue_painting", nullptr},
    {"clue_stamps", nullptr},
    {"doll_lock", nullptr},
    // A room at the end of the game, every place in it done; a zoom view before its use, in
    // the middle of its animation and after it.
    {"room1_end", nullptr, "before_door.json"},
    {"curio_locked", nullptr},
    {"curio_opening", nullptr},
    {"curio_open", nullptr},
    // The shell's screens and overlays.
    {"instructions", nullptr},
    {"menu", nullptr},
    {"popup", nullptr},
    {"adbreak", nullptr},
    // The same screens in German, whose words are long.
    {"title_de", nullptr, nullptr, "de", "title"},
    {"instructions_de", nullptr, nullptr, "de", "instructions"},
    {"menu_de", nullptr, nullptr, "de", "menu"},
    {"final_de", "walkthrough.play", nullptr, "de", "final"},
};

// Another machine's anti-aliasing may move a few edge pixels a little; a drawing change
// moves many pixels a lot.
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingFraction = 0.005;

const fs::path kGoldenDir = fs::path(SR_SCRIPTS_DIR).parent_path() / "golden";

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::string readFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A PNG as 32-bit ARGB whatever format it was stored in; null when it cannot be read.
Surface readPng(const fs::path& file) {
  Surface loaded(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) {
    return Surface(nullptr, cairo_surface_destroy);
  }
  Surface argb(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(loaded.get()),
                                 cairo_image_surface_get_height(loaded.get())),
      cairo_surface_destroy);
  cairo_t* cr = cairo_create(argb.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, loaded.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(argb.get());
  return argb;
}

std::uint32_t* row(cairo_surface_t* s, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                          y * cairo_image_surface_get_stride(s));
}

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    int ca = static_cast<int>((a >> shift) & 0xff);
    int cb = static_cast<int>((b >> shift) & 0xff);
    if (std::abs(ca - cb) > kChannelTolerance) return true;
  }
  return false;
}

// The fraction of pixels that differ beyond the tolerance, and a picture of where: those
// pixels red over a faded grey copy of the stored picture. Both pictures have the same size.
double compare(cairo_surface_t* expected, cairo_surface_t* actual, cairo_surface_t* diff) {
  int width = cairo_image_surface_get_width(expected);
  int height = cairo_image_surface_get_height(expected);
  long count = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* e = row(expected, y);
    const std::uint32_t* a = row(actual, y);
    std::uint32_t* d = row(diff, y);
    for (int x = 0; x < width; ++x) {
      if (differs(e[x], a[x])) {
        ++count;
        d[x] = 0xffff0000u;
      } else {
        std::uint32_t grey = ((e[x] >> 16 & 0xff) + (e[x] >> 8 & 0xff) + (e[x] & 0xff)) / 12 + 190;
        d[x] = 0xff000000u | grey << 16 | grey << 8 | grey;
      }
    }
  }
  cairo_surface_mark_dirty(diff);
  return static_cast<double>(count) / (static_cast<double>(width) * height);
}

bool updating() {
  const char* flag = std::getenv("SR_GOLDEN_UPDATE");
  return flag && *flag && std::string(flag) != "0";
}

// Plays one screen's script into `out` and compares the shot with the stored picture.
void checkScreen(const Screen& screen, const fs::path& root) {
  const std::string name = screen.name;
  const std::string played = screen.of ? screen.of : name;
  const fs::path out = screen.lang ? root / screen.lang : root;
  fs::create_directories(out);
  const fs::path script = out / (played + ".play");
  const fs::path log = out / (played + ".log");
  const fs::path actualFile = out / (played + ".png");
  const fs::path storedFile = kGoldenDir / (name + ".png");
  std::ofstream(script) << (screen.prelude ? readFile(fs::path(SR_SCRIPTS_DIR) / screen.prelude)
                                           : std::string())
                        << readFile(kGoldenDir / (played + ".play"));
  std::string store;
  if (screen.record) {
    const fs::path copy = out / (name + ".json");
    fs::copy_file(fs::path(SR_RECORDS_DIR) / screen.record, copy,
                  fs::copy_options::overwrite_existing);
    store = " --store '" + copy.string() + "'";
  }
  const std::string lang = screen.lang ? std::string(" --lang ") + screen.lang : std::string();
  const std::string command = std::string("'") + SR_PLAY_BINARY + "' --services none" + store +
                              lang + " --shots '" + out.string() + "' '" + script.string() +
                              "' >'" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the runner failed on " << script.string() << ":\n"
                                             << readFile(log);

  Surface actual = readPng(actualFile);
  ASSERT_TRUE(actual) << "cannot read " << actualFile.string();
  if (updating()) {
    fs::copy_file(actualFile, storedFile, fs::copy_options::overwrite_existing);
    std::cout << "updated " << storedFile.string() << "\n";
    return;
  }
  Surface expected = readPng(storedFile);
  ASSERT_TRUE(expected) << "cannot read " << storedFile.string()
                        << "; bash scripts/update-golden.sh writes it";
  const int width = cairo_image_surface_get_width(expected.get());
  const int height = cairo_image_surface_get_height(expected.get());
  ASSERT_EQ(cairo_image_surface_get_width(actual.get()), width) << actualFile.string();
  ASSERT_EQ(cairo_image_surface_get_height(actual.get()), height) << actualFile.string();

  Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy);
  const double fraction = compare(expected.get(), actual.get(), diff.get());
  if (fraction <= kMaxDifferingFraction) return;
  const fs::path diffFile = out / (played + ".diff.png");
  cairo_surface_write_to_png(diff.get(), diffFile.c_str());
  ADD_FAILURE() << std::fixed << std::setprecision(2) << name << ": " << fraction * 100
                << "% of the pixels differ by more than " << kChannelTolerance
                << " in a channel (at most " << kMaxDifferingFraction * 100
                << "% may)\n  stored: " << storedFile.string()
                << "\n  actual: " << actualFile.string() << "\n  diff:   " << diffFile.string()
                << " (differing pixels in red)\n"
                << "If the change is meant, bash scripts/update-golden.sh stores the new pictures.";
}

TEST(Golden, KeyScreensMatchTheStoredPictures) {
  const fs::path out = fs::path(::testing::TempDir()) / "golden";
  fs::remove_all(out);
  fs::create_directories(out);
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    checkScreen(screen, out);
  }
}

}  // namespace
