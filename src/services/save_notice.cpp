/*
 * Carries news of a failed save from the moment of saving to the next return to the app, using two
 * flags in services.saving.
 */
#include "services/save_notice.h"

#include <string>

#include "content/texts.h"
#include "engine/symbol_table.h"
#include "shell/screens.h"

namespace sr::services {

namespace {
constexpr int kNoticeFrames = 150;  // five seconds at the display rate
}  // namespace

void registerSaveNoticeSymbols(Library& library) {
  addSymbol(library, {.name = "savenote", .frames = kNoticeFrames});
}

void noteSave(Services& services, bool kept) {
  // A later save that succeeds does not clear the flag, so the earlier failure is still told.
  if (!kept) services.saving.failed = true;
}

void tellFailedSave(Services& services) {
  if (!services.saving.failed || services.saving.told) return;
  View* notice = services.view().expectChild("savenote");
  if (!notice) return;
  // Set only once the notice is found, so a missing view leaves the message for the next return.
  services.saving.told = true;
  notice->gotoAndPlay(2);
  services.platform().announcer.announce(std::string(content::texts().text(shell::kSaveFailedLine)));
}

}  // namespace sr::services
