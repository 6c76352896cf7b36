#pragma once
// The game on the web: builds it and the web platform and hands the stage to the browser host.
// Everything lives as long as the page; the page's animation frames and events drive it.

namespace sr::web {

void startWebGame();

}  // namespace sr::web
