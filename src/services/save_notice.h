#pragma once
// The one word the game says of a failure: when a save could not be kept, a small notice on
// the next screen that progress cannot be saved on this device. It fades by itself, takes no
// touch and is said once a run; play goes on.
#include "engine/symbol.h"
#include "services/services.h"

namespace sr::services {

// The notice `savenote`: frame 1 rests unseen, frames 2 to its last show it fading out.
void registerSaveNoticeSymbols(Library& library);

// After a save: remembers a failure, so the next screen tells of it.
void noteSave(Services& services, bool kept);
// The game is in front again: tells of a failed save, the first time only.
void tellFailedSave(Services& services);

}  // namespace sr::services
