// The faces of the house font that cairo draws with (the desktop's and the headless game's,
// and the faces the web's cut-down fonts are made from) hold a glyph for every character of
// every text in every language.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/game_texts.h"

namespace sr {
namespace {

// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::set<char32_t> codePoints(std::string_view s) {
  std::set<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
      out.insert(0xfffd);
      ++i;
      continue;
    }
    char32_t c = n == 1 ? b : b & (0x7f >> n);
    for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.insert(c);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

TEST(FontGlyphs, TheHouseFacesHoldEveryCharacterOfEveryLanguage) {
  const content::Texts& texts = test::gameTexts();
  std::set<char32_t> wanted;
  for (const std::string& code : texts.languages()) {
    for (const std::string& id : texts.ids(code)) {
      for (char32_t c : codePoints(texts.text(code, id))) wanted.insert(c);
    }
  }
  ASSERT_GT(wanted.size(), 80u) << "the texts were read";
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const char* face : {"Quicksand-Regular.ttf", "Quicksand-Bold.ttf"}) {
    SCOPED_TRACE(face);
    FT_Face f = nullptr;
    const std::string file = std::string(SR_FONT_DIR) + "/" + face;
    ASSERT_EQ(FT_New_Face(library, file.c_str(), 0, &f), 0) << file;
    std::string missing;
    for (char32_t c : wanted) {
      if (c != ' ' && FT_Get_Char_Index(f, c) == 0) missing += " U+" + std::to_string(c);
    }
    EXPECT_EQ(missing, "") << "characters without a glyph";
    FT_Done_Face(f);
  }
  FT_Done_FreeType(library);
}

}  // namespace
}  // namespace sr
