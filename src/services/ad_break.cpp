#include "services/ad_break.h"

#include "engine/stage.h"
#include "engine/symbol_table.h"
#include "services/advertising.h"

namespace sr::services {

namespace {

void setUpBreak(View& ins, Services& services) {
  // Every appearance starts the break.
  ins.setCue(1, [](View& v) {
    v.stop();
    v.gotoAndPlay(kBreakLockFrame);
  });
  // A finger already down when the break starts is let go: its tap would otherwise land when
  // the break is over, on a screen the player no longer has in mind.
  ins.setCue(kBreakLockFrame, [&services](View& v) {
    services.lock().DisabledFunc();
    v.stage().pointerCancel();
  });
  ins.setCue(kBreakAdFrame, [&services](View&) {
    if (!services.state().monVal) showPendingInterstitial(services);
  });
  ins.setCue(kBreakFrames, [&services](View& v) {
    v.stop();
    services.lock().EnabledFunc();
    v.parent()->gotoAndStop("ends");  // discards `ins`
  });
}

}  // namespace

void registerBreakSymbols(Library& library, Services& services) {
  addSymbol(library, {.name = "ins", .frames = kBreakFrames}).construct = [&services](View& ins) {
    setUpBreak(ins, services);
  };
}

void setUpBreakHolder(Services& services) {
  if (View* holder = services.view().child("nMc")) {
    holder->mouseEnabled = false;
    holder->mouseChildren = false;
  }
}

View* runningBreak(Services& services) {
  View* holder = services.view().child("nMc");
  if (!holder || holder->currentLabel() != "adv") return nullptr;
  return holder->child("ins");
}

void freezeBreak(Services& services) {
  View* ins = runningBreak(services);
  // Both ends count: a break at frame 88 is frozen, one at 89 runs on to its ad.
  if (!ins || ins->currentFrame() < kBreakFreezeFirst || ins->currentFrame() > kBreakFreezeLast) {
    return;
  }
  services.breaks.adStatus = true;
  ins->stop();
}

void resumeBreak(Services& services) {
  View* ins = runningBreak(services);
  BreakState& state = services.breaks;
  // Without the flag the break was never stopped here, so it is left alone.
  if (!ins || !state.adStatus) return;
  state.adStatus = false;
  ins->play();
}

}  // namespace sr::services
