/*
 * Passes the quit request straight to the platform's lifecycle, without asking the player.
 */
#include "services/quit.h"

#include "services/services.h"

namespace sr::services {

void okBtnFun(Services& services) { services.platform().lifecycle.quit(); }

}  // namespace sr::services
