/*
 * Sorts the loaded picture files by folder and name into three maps: items by id, clue pages by
 * number, and the rest by symbol with a frame range. Lookups answer with null where no file fits,
 * and bindPictures relies on that to choose, at each draw and touch, between a picture and the
 * drawn art it wraps. It looks up the drawn art once, so that art has to be registered before
 * bindPictures runs.
 */
#include "art/picture_book.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/log.h"
#include "engine/shared.h"
#include "engine/view.h"

namespace sr::art {

namespace {

// The leading number of a file name ("07-brass-key.svg" is 7), if it has one before a '-'.
std::optional<int> numberPrefix(std::string_view name) {
  size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
  int n = 0;
  // The parse must stop exactly at the dash, so "7a-key.svg" gives no number, and neither does one
  // too large for an int.
  auto [end, ec] = std::from_chars(name.data(), name.data() + dash, n);
  if (ec != std::errc() || end != name.data() + dash) return std::nullopt;
  return n;
}

struct SymbolKey {
  std::string symbol;
  // The default 1..0 is an empty range on purpose: it marks a picture for the whole symbol.
  int from = 1, to = 0;
};

// "<symbol>[@<frame>|@<from>..<to>]-<what>.svg" without its folder.
std::optional<SymbolKey> symbolKey(std::string_view name) {
  size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
  std::string_view key = name.substr(0, dash);
  SymbolKey k;
  size_t at = key.find('@');
  // Without an '@', `at` is npos and substr takes the whole key.
  k.symbol = std::string(key.substr(0, at));
  if (at == std::string_view::npos) return k;
  std::string_view frames = key.substr(at + 1);
  size_t dots = frames.find("..");
  auto whole = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 1;
  };
  // A single frame is parsed into both ends, so "@4" becomes 4..4, while "@2..5" becomes 2..5.
  bool ok = dots == std::string_view::npos
                ? whole(frames, k.from) && whole(frames, k.to)
                : whole(frames.substr(0, dots), k.from) && whole(frames.substr(dots + 2), k.to);
  // A reversed range such as "@5..2" has to be refused here, since to < from would otherwise read
  // as every frame.
  if (!ok || k.to < k.from) return std::nullopt;
  return k;
}

std::string listed(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : " ") + std::to_string(n);
  return out;
}

}  // namespace

PictureBook::PictureBook(const Pictures& pictures) {
  for (const auto& [file, picture] : pictures.all()) {
    std::string_view path = file;
    size_t slash = path.rfind('/');
    std::string_view folder = slash == std::string_view::npos ? "" : path.substr(0, slash);
    // With no slash, npos + 1 wraps to 0, so the name is the whole path.
    std::string_view name = path.substr(slash + 1);
    std::optional<SymbolKey> key;
    if (folder == "page") continue;  // shown by the web page itself, not by the game
    if (folder == "items" || folder == "clues") {
      if (auto n = numberPrefix(name)) {
        (folder == "items" ? items_ : clues_)[*n] = picture;
        continue;
      }
    } else if (folder.starts_with("rooms/")) {
      std::string room(folder.substr(6));
      if ((key = symbolKey(name))) {
        // In "rooms/3/", "door@2-open.svg" becomes "room3.door" for frame 2, and "room-day.svg"
        // becomes "room3" itself.
        key->symbol = key->symbol == "room" ? "room" + room : "room" + room + "." + key->symbol;
      }
    } else {
      key = symbolKey(name);
    }
    // Item and clue files without a leading number end up here too, as their branch leaves the key
    // empty.
    if (!key) {
      debugLog("art: " + file + " is not named as a picture of a symbol or number; left out");
      continue;
    }
    symbols_[key->symbol].push_back({key->from, key->to, picture});
  }
}

const Picture* PictureBook::item(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : &it->second;
}

const Picture* PictureBook::cluePage(int page) const {
  auto it = clues_.find(page);
  return it == clues_.end() ? nullptr : &it->second;
}

const Picture* PictureBook::frame(const std::string& symbol, int frame) const {
  auto it = symbols_.find(symbol);
  if (it == symbols_.end()) return nullptr;
  const Picture* whole = nullptr;
  // A whole-symbol picture is only remembered while the search goes on, so a range wins wherever
  // it stands in the list. Of overlapping ranges the first added wins; of several whole-symbol
  // pictures, the last.
  for (const Bound& b : it->second) {
    if (b.to < b.from) {
      whole = &b.picture;
    } else if (frame >= b.from && frame <= b.to) {
      return &b.picture;
    }
  }
  return whole;
}

std::vector<std::string> PictureBook::symbols() const {
  std::vector<std::string> out;
  for (const auto& [symbol, bound] : symbols_) out.push_back(symbol);
  return out;
}

void drawAtViewBox(Canvas& c, const Picture& p) { c.picture(p.file, p.x, p.y, p.w, p.h); }

void drawCentred(Canvas& c, const Picture& p, double size) {
  // The longer side sets the scale: 200 x 100 at size 50 gives k = 0.25, drawn 50 x 25 from (-25,
  // -12.5).
  const double k = size / std::max(p.w, p.h);
  c.picture(p.file, -p.w * k / 2, -p.h * k / 2, p.w * k, p.h * k);
}

void bindPictures(ArtRegistry& art, Shared<const PictureBook> shared, int items, int firstPage,
                  int lastPage) {
  const PictureBook& book = *shared;
  for (const std::string& symbol : book.symbols()) {
    const Art* drawn = art.find(symbol);
    // The closures keep their own copy of the drawn art, because the add below registers the
    // wrapper under the same symbol. A symbol without drawn art gets an empty one, and draws
    // nothing on frames without a picture.
    Art old = drawn ? *drawn : Art{};
    Art bound = old;
    bound.draw = [shared, symbol, old](Canvas& c, const View& v) {
      if (const Picture* p = shared->frame(symbol, v.currentFrame())) {
        drawAtViewBox(c, *p);
        if (old.over) old.over(c, v);
      } else if (old.draw) {
        old.draw(c, v);
      }
    };
    // The picture gives the touch area of the frames that take touch; a view or frame that
    // takes none (a decoration, a used-up place) keeps taking none.
    if (old.hit) {
      bound.hit = [shared, symbol, old](const View& v) {
        std::vector<HitShape> drawn = old.hit(v);
        const Picture* p = shared->frame(symbol, v.currentFrame());
        // The old hit shapes are asked first because an empty answer means the frame takes no
        // touch, whatever picture it has.
        if (!p || drawn.empty()) return drawn;
        return std::vector<HitShape>{p->area()};
      };
    }
    art.add(symbol, std::move(bound));
  }
  std::vector<int> noItem, noPage;
  for (int id = 1; id <= items; ++id) {
    if (!book.item(id)) noItem.push_back(id);
  }
  for (int page = firstPage; page <= lastPage; ++page) {
    if (!book.cluePage(page)) noPage.push_back(page);
  }
  if (!noItem.empty()) debugLog("art: no picture file for items " + listed(noItem));
  if (!noPage.empty()) debugLog("art: no picture file for clue pages " + listed(noPage));
}

}  // namespace sr::art
