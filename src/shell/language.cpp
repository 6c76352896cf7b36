/*
 * Picks a language in the shared text table and passes it to the platform's locale, at start and
 * on a press of the menu row.
 */
#include "shell/language.h"

#include "content/texts.h"

namespace sr::shell {

void speakPlayersLanguage(Locale& locale) {
  content::Texts& texts = content::texts();
  // A later call finds languages listed and skips the load, but still picks anew.
  if (texts.languages().empty()) texts.load(locale.languagePack());
  texts.use(content::pickLanguage(texts, locale.keptLanguage(), locale.deviceLanguages()));
  locale.speak(texts.current());
}

void armLanguageRow(View& row, Platform& platform, SoundMenu& sound, SharedFn<void()> changed) {
  row.on(TouchKind::Press, [&platform, &sound, changed](View&) {
    sound.playSound("Button");
    content::Texts& texts = content::texts();
    texts.use(content::nextLanguage(texts, texts.current()));
    platform.locale.keepLanguage(texts.current());
    platform.locale.speak(texts.current());
    platform.announcer.announce(std::string(texts.text("language")));
    // Runs last, so `changed` finds the new language already current.
    changed();
  });
}

}  // namespace sr::shell
