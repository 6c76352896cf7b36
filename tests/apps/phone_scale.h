#pragma once
// The landscape phone the tests measure on: 844 x 390 CSS px, whose page stretches the stage
// over the part above its banner.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace sr::play {

inline constexpr double kPhoneWidth = 844, kPhoneHeight = 390;  // CSS px, landscape

// The banner's height on the page (CSS px), read from its style sheet; -1 when not found.
inline double bannerHeight() {
  std::ifstream in(std::string(SR_REPO_DIR) + "/web/page.css");
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch m;
  const std::regex banner(R"(\.sr-banner \{[^}]*?[^-]height: (\d+)px)");
  if (!std::regex_search(page, m, banner)) return -1;
  return std::stod(m[1]);
}

}  // namespace sr::play
