#include "services/quit.h"

#include "shell/ads.h"

namespace sr::services {

void okBtnFun(View& button) { shell::shellOf(button).platform().lifecycle.quit(); }

}  // namespace sr::services
