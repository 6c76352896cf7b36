// The desktop's languages: the device's from the environment, and the player's choice kept in
// the display settings file beside the fit, across runs.
#include "backends/desktop/desktop_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "backends/desktop/desktop_display.h"
#include "backends/native/file_store.h"
#include "test_support.h"

namespace sr::desktop {
namespace {

TEST(DesktopLocale, TheDevicesLanguageIsTheFirstSetOfTheLocaleVariables) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> expected;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty variable is passed over, but
  // "C" counts as set and ends the search: LC_ALL "C" with LANG "es_ES" gives no language, while
  // LC_ALL "" gives "es_ES". Values come back as written, encoding suffix included.
  const Case cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, {"fr_FR"}},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, {"it_IT"}},
      {{{"LC_ALL", ""}, {"LANG", "es_ES"}}, {"es_ES"}},
      {{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, {}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LANG", "POSIX"}}, {}},
  };
  for (const Case& c : cases) {
    // Answers as getenv does, with null for an unset name. The pointer stays valid because the
    // case outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(environmentLanguages(lookup), c.expected);
  }
}

TEST(DesktopLocale, TheChoiceIsKeptInTheDisplaySettingsBesideTheFit) {
  test::ScratchDir dir;
  {
    DesktopDisplay display(std::make_unique<FileStore>(dir.file("display.json")), {});
    // The locale works on the display's own settings, so `display` is declared first and outlives
    // it.
    DesktopLocale locale(display.settings(), SR_TEXT_DIR, {});
    EXPECT_EQ(locale.keptLanguage(), "");
    // The fit is written first and the language second, so a language that replaced the whole file
    // would lose the fit.
    display.keepProportions(true);
    locale.keepLanguage("pt-BR");
  }
  // The first pair is gone by now, so what this one knows comes from the file.
  DesktopDisplay display(std::make_unique<FileStore>(dir.file("display.json")), {});
  DesktopLocale locale(display.settings(), SR_TEXT_DIR, {"de_DE"});
  // The device's "de_DE" does not displace the choice that was kept.
  EXPECT_EQ(locale.keptLanguage(), "pt-BR");
  EXPECT_TRUE(display.keepsProportions()) << "the language did not take the fit's place";
  EXPECT_EQ(locale.deviceLanguages(), std::vector<std::string>{"de_DE"});
  EXPECT_NE(locale.languagePack().find("\"pt-BR\""), std::string::npos);
}

}  // namespace
}  // namespace sr::desktop
