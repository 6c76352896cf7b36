#include "services/ad_break.h"

#include "services/advertising.h"

namespace sr::services {

namespace {

void setUpBreak(View& ins) {
  // Every appearance starts the break.
  ins.setCue(1, [](View& v) {
    v.stop();
    v.gotoAndPlay(kBreakLockFrame);
  });
  ins.setCue(kBreakLockFrame, [](View& v) { shell::shellOf(v).lock().DisabledFunc(); });
  ins.setCue(kBreakAdFrame, [](View& v) {
    shell::Ads& shell = shell::shellOf(v);
    if (!shell.state().monVal) showPendingInterstitial(shell);
  });
  ins.setCue(kBreakFrames, [](View& v) {
    v.stop();
    shell::Ads& shell = shell::shellOf(v);
    shell.lock().EnabledFunc();
    v.parent()->gotoAndStop("ends");  // discards `ins`
  });
}

}  // namespace

void registerBreakSymbols(Library& library) {
  library.add({.name = "ins", .frames = kBreakFrames, .construct = setUpBreak});
}

void setUpBreakHolder(shell::Ads& shell) {
  if (View* holder = shell.view().child("nMc")) {
    holder->mouseEnabled = false;
    holder->mouseChildren = false;
  }
}

View* runningBreak(shell::Ads& shell) {
  View* holder = shell.view().child("nMc");
  if (!holder || holder->currentLabel() != "adv") return nullptr;
  return holder->child("ins");
}

void freezeBreak(shell::Ads& shell) {
  View* ins = runningBreak(shell);
  if (!ins || ins->currentFrame() < kBreakFreezeFirst || ins->currentFrame() > kBreakFreezeLast) {
    return;
  }
  shell.part<BreakState>().adStatus = true;
  ins->stop();
}

void resumeBreak(shell::Ads& shell) {
  View* ins = runningBreak(shell);
  BreakState& state = shell.part<BreakState>();
  if (!ins || !state.adStatus) return;
  state.adStatus = false;
  ins->play();
}

}  // namespace sr::services
