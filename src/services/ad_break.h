#pragma once
// The ad break: the holder `nMc`, which never takes a touch, and its content `ins`, which locks
// input, shows the pending interstitial near its end and hands the holder back to "ends".
#include "platform/symbol.h"
#include "shell/ads.h"

namespace sr::services {

inline constexpr int kBreakFrames = 110;
inline constexpr int kBreakLockFrame = 2;
inline constexpr int kBreakAdFrame = 100;
// The stretch of the break that a trip to the background freezes.
inline constexpr int kBreakFreezeFirst = 2;
inline constexpr int kBreakFreezeLast = 88;

// Whether `ins` stands frozen because the app went to the background during the break.
struct BreakState : Behaviour {
  bool adStatus = false;
};

void registerBreakSymbols(Library& library);
// The holder takes no touch, for itself and its content, for the whole run.
void setUpBreakHolder(shell::Ads& shell);

// The break's content while the holder shows "adv", or null.
View* runningBreak(shell::Ads& shell);
// Freezes a running break inside its freeze stretch / plays a frozen one on.
void freezeBreak(shell::Ads& shell);
void resumeBreak(shell::Ads& shell);

}  // namespace sr::services
