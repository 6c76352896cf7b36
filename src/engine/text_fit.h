#pragma once
// How a text fits its box: at its size on one line if it can; else wrapped over the lines the
// box allows and shrunk step by step, down to a floor; below the floor it is shrunk further so
// it never spills, and says so. The backends draw with it, each measuring with its own font
// machinery; the web page's replayer follows the same steps.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

// The smallest share of its size a text may be drawn at and still count as fitting.
inline constexpr double kTextFloor = 0.7;
// Each step shrinks by this share of the size.
inline constexpr double kTextShrinkStep = 0.02;
// The distance between the middles of two lines, as a share of the size.
inline constexpr double kTextLineHeight = 1.2;

struct FittedText {
  double size = 0;
  std::vector<std::string> lines;
  bool fits = true;  // false when it had to go below the floor
};

// `width` (the longest line a text may have, in the units of its size; 0 for none) and
// `lines` (how many lines it may wrap over, at least 1). `measure(text)` is the advance width
// of `text` drawn at `size`; widths at other sizes are taken in proportion.
template <class Measure>
FittedText fitText(std::string_view text, double size, double width, int lines, Measure&& measure);

namespace text_fit_detail {

std::vector<std::string_view> words(std::string_view text);
std::string join(const std::vector<std::string_view>& words, std::size_t from, std::size_t to);

}  // namespace text_fit_detail

template <class Measure>
FittedText fitText(std::string_view text, double size, double width, int lines, Measure&& measure) {
  using namespace text_fit_detail;
  if (width <= 0 || size <= 0) return {size, {std::string(text)}, true};
  if (lines < 1) lines = 1;
  const std::vector<std::string_view> all = words(text);
  if (all.empty()) return {size, {std::string()}, true};
  // Greedy wrap at scale `k` of the size: the lines, or none when more would be needed.
  auto wrap = [&](double k, bool force) -> std::vector<std::string> {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < all.size()) {
      std::size_t to = from + 1;
      const bool last = static_cast<int>(out.size()) == lines - 1;
      if (last && force) {
        to = all.size();
      } else {
        while (to < all.size() && measure(join(all, from, to + 1)) * k <= width) ++to;
      }
      out.push_back(join(all, from, to));
      from = to;
      if (static_cast<int>(out.size()) > lines) return {};
    }
    return out;
  };
  auto widest = [&](const std::vector<std::string>& ls) {
    double w = 0;
    for (const std::string& l : ls) w = std::max(w, measure(l));
    return w;
  };
  const int steps = static_cast<int>((1 - kTextFloor) / kTextShrinkStep + 0.5);
  for (int step = 0; step <= steps; ++step) {
    const double k = 1 - kTextShrinkStep * step;
    std::vector<std::string> ls =
        lines == 1 ? std::vector<std::string>{std::string(text)} : wrap(k, false);
    if (!ls.empty() && widest(ls) * k <= width) return {size * k, std::move(ls), true};
  }
  std::vector<std::string> ls =
      lines == 1 ? std::vector<std::string>{std::string(text)} : wrap(kTextFloor, true);
  const double w = widest(ls);
  const double k = w > 0 ? std::min(kTextFloor, width / w) : kTextFloor;
  return {size * k, std::move(ls), false};
}

}  // namespace sr
