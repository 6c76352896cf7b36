// The text table: the language files as the game loads them, the choice of language, and a
// check of every shipped language against the English one.
#include "content/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "backends/native/language_folder.h"
#include "content/game_texts.h"
#include "test_support.h"

namespace sr::content {
namespace {

namespace fs = std::filesystem;

TEST(Texts, APackLoadsEachLanguageAndLeavesOutWhatIsNotText) {
  test::LogCapture log;
  Texts texts;
  // `load` returns the number of languages it took: "en" and "de" count, while the list under "xx"
  // and the nameless entry do not. The bad text "n" is dropped without costing German its other
  // texts.
  EXPECT_EQ(texts.load(R"({"en": {"a": "one", "b": "two"}, "de": {"a": "eins", "n": 3},
                           "xx": [1], "": {}})"),
            2);
  // The codes come back sorted, not in the order of the pack.
  EXPECT_EQ(texts.languages(), (std::vector<std::string>{"de", "en"}));
  texts.use("de");
  EXPECT_EQ(texts.text("a"), "eins");
  EXPECT_EQ(texts.text("b"), "two") << "a text German lacks is the English one";
  EXPECT_EQ(texts.text("n"), "") << "3 is no text, and English has no such text";
  EXPECT_EQ(texts.text("missing"), "");
  EXPECT_GE(log.lines.size(), 3u) << "the number, the list and the nameless language are reported";
}

TEST(Texts, AMalformedPackAddsNothingAndKeepsWhatWasLoaded) {
  test::LogCapture log;
  Texts texts;
  texts.load(R"({"en": {"a": "one"}})");
  // The list and the lone string are valid JSON but no objects. The last pack lacks only its final
  // brace, so a loader that took entries as it read them would be caught by the count of 0.
  for (const char* bad : {"", "{", "[]", "\"en\"", R"({"en": {"a": "one"})"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(texts.load(bad), 0);
    EXPECT_EQ(texts.text("a"), "one");
  }
  EXPECT_FALSE(log.lines.empty());
}

TEST(Texts, UnknownLanguagesChangeNothingAndFormatFillsEveryMark) {
  Texts texts;
  texts.load(R"({"en": {"n": "{n} of {n}, {k}"}, "fr": {"n": "{n} sur {n}"}})");
  // The unknown code is ignored, and English stays current although it was never chosen.
  texts.use("zz");
  EXPECT_EQ(texts.current(), "en");
  // Both {n} marks become 2, and {k} becomes the text {n}, which stays as it is because filled-in
  // values are not searched for marks.
  EXPECT_EQ(texts.format("n", {{"n", "2"}, {"k", "{n}"}}), "2 of 2, {n}");
  texts.use("fr");
  EXPECT_EQ(texts.format("n", {{"n", "{n}"}}), "{n} sur {n}") << "a value is not read again";
}

TEST(Texts, TheLanguageIsTheKeptChoiceElseTheDevicesElseEnglish) {
  Texts texts;
  // Languages without a single text still count as languages, which is enough for testing the
  // choice.
  texts.load(R"({"de": {}, "en": {}, "pt-BR": {}, "fr": {}})");
  struct Case {
    const char* kept;
    std::vector<std::string> device;
    const char* expected;
  };
  // The kept choice wins if it is loaded; otherwise the device's languages are tried in order.
  // Region, encoding and case do not prevent a match: "de_AT.UTF-8@euro" gives "de", and "pt-PT"
  // gives "pt-BR". With "nl-NL" not available, "fr-CA" comes next and gives "fr".
  const Case cases[] = {
      {"", {}, "en"},
      {"", {"de-DE", "fr"}, "de"},
      {"", {"de_AT.UTF-8@euro"}, "de"},
      {"", {"nl-NL", "fr-CA"}, "fr"},
      {"", {"pt-PT"}, "pt-BR"},
      {"", {"PT-br"}, "pt-BR"},
      {"", {"ja", "ko"}, "en"},
      {"", {""}, "en"},
      {"fr", {"de"}, "fr"},
      {"xx", {"de"}, "de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kept) + " / " + (c.device.empty() ? "" : c.device[0]));
    EXPECT_EQ(pickLanguage(texts, c.kept, c.device), c.expected);
  }
  EXPECT_EQ(nextLanguage(texts, "de"), "en");
  EXPECT_EQ(nextLanguage(texts, "pt-BR"), "de") << "after the last, the first";
  // An unknown code has no place in the order, so stepping on from it starts at the first
  // language.
  EXPECT_EQ(nextLanguage(texts, "zz"), "de");
}

// Every language the game ships has every English text, with the same {marks}, and none of
// its own that English lacks.
TEST(Texts, EveryShippedLanguageHasEveryTextWithItsMarks) {
  const Texts& texts = test::gameTexts();
  const std::vector<std::string> languages = texts.languages();
  // Named one by one, because the loop below checks only what was loaded and would not notice a
  // missing file.
  for (const char* shipped : {"de", "en", "es", "fr", "it", "pt-BR"}) {
    EXPECT_TRUE(texts.has(shipped)) << shipped;
  }
  const std::vector<std::string> ids = texts.ids("en");
  const std::regex mark(R"(\{[a-z]+\})");
  auto marks = [&](std::string_view text) {
    // A set, so a translation may repeat or reorder its marks: "{n} of {n}" gives just {n}.
    std::set<std::string> out;
    // The regex iterators point into this copy, so it must live as long as they do.
    std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), mark); it != std::sregex_iterator();
         ++it) {
      out.insert(it->str());
    }
    return out;
  };
  for (const std::string& code : languages) {
    SCOPED_TRACE(code);
    // Equal lists rule out both a missing text and one that English lacks.
    EXPECT_EQ(texts.ids(code), ids);
    for (const std::string& id : ids) {
      EXPECT_FALSE(texts.text(code, id).empty()) << id;
      EXPECT_EQ(marks(texts.text(code, id)), marks(texts.text("en", id))) << id;
    }
  }
}

// A seventh language is one more file in the folder: it loads, the menu steps to it, and what
// it does not translate is English.
TEST(Texts, ALanguageFileAddedToTheFolderIsALanguageOfTheGame) {
  test::ScratchDir dir;
  // Works on a copy of the text folder, so the added language never reaches the real one.
  for (const auto& file : fs::directory_iterator(SR_TEXT_DIR)) {
    fs::copy_file(file.path(), dir.path() / file.path().filename());
  }
  fs::copy_file(fs::path(SR_REPO_DIR) / "tests/content/fixtures/nl.json", dir.path() / "nl.json");
  Texts texts;
  EXPECT_EQ(texts.load(readLanguageFolder(dir.path())), 7);
  // The menu follows the sorted codes, so "nl" falls between "it" and "pt-BR".
  EXPECT_EQ(nextLanguage(texts, "it"), "nl");
  EXPECT_EQ(pickLanguage(texts, "", {"nl-BE"}), "nl");
  texts.use("nl");
  EXPECT_EQ(texts.text("language"), "Nederlands");
  EXPECT_EQ(texts.text("button.play"), "Spelen");
  EXPECT_EQ(texts.text("button.next"), "Next");
}

TEST(Texts, AFolderFileThatIsNotAnObjectOfTextsIsLeftOut) {
  test::ScratchDir dir;
  test::LogCapture log;
  std::ofstream(dir.file("de.json")) << R"({"a": "eins"})";
  // Lacks its closing brace, so the file is refused whole, although its one text could be read.
  std::ofstream(dir.file("en.json")) << R"({"a": "one")";
  std::ofstream(dir.file("fr.json")) << R"(["un"])";
  std::ofstream(dir.file("notes.txt")) << "not a language";
  Texts texts;
  EXPECT_EQ(texts.load(readLanguageFolder(dir.path())), 1);
  EXPECT_EQ(texts.languages(), (std::vector<std::string>{"de"}));
  // One line each for the broken file and the list. The .txt file is passed over without a report.
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace sr::content
