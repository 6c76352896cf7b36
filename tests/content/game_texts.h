#pragma once
// The game's text table loaded from the repository's text folder, as a game start loads it,
// for tests that read texts without starting a game.
#include "backends/native/language_folder.h"
#include "content/texts.h"

namespace sr::test {

inline content::Texts& gameTexts() {
  content::Texts& texts = content::texts();
  if (texts.languages().empty()) texts.load(readLanguageFolder(SR_TEXT_DIR));
  return texts;
}

}  // namespace sr::test
