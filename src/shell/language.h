#pragma once
// The language the game speaks: chosen at each start (the player's kept choice, else the
// device's, else English) and changed by the options menu's Language row, whose press steps to
// the next language and keeps it beside the platform's other settings.
#include "engine/shared_fn.h"
#include "engine/view.h"
#include "platform/platform.h"
#include "shell/sound_menu.h"

namespace sr::shell {

// Loads the platform's languages into the text table once, and speaks the player's language.
void speakPlayersLanguage(Locale& locale);

// The Language row `lang_btn`: a press plays "Button", steps to the next language, keeps it,
// speaks it, says its name and runs `changed`.
void armLanguageRow(View& row, Platform& platform, SoundMenu& sound, SharedFn<void()> changed);

}  // namespace sr::shell
