#pragma once
// The ad break: the holder `nMc`, which never takes a touch, and its content `ins`, which locks
// input, shows the pending interstitial near its end and hands the holder back to "ends".
#include "engine/symbol.h"
#include "services/services.h"

namespace sr::services {

inline constexpr int kBreakFrames = 110;
inline constexpr int kBreakLockFrame = 2;
inline constexpr int kBreakAdFrame = 100;
// The stretch of the break that a trip to the background freezes.
inline constexpr int kBreakFreezeFirst = 2;
inline constexpr int kBreakFreezeLast = 88;

void registerBreakSymbols(Library& library, Services& services);
// The holder takes no touch, for itself and its content, for the whole run.
void setUpBreakHolder(Services& services);

// The break's content while the holder shows "adv", or null.
View* runningBreak(Services& services);
// Freezes a running break inside its freeze stretch / plays a frozen one on.
void freezeBreak(Services& services);
void resumeBreak(Services& services);

}  // namespace sr::services
