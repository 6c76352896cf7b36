/*
 * Passes each request on to the inventory functions or to the attached shell's parts. The parts
 * are fetched anew on each call, so handlers that hold this Context reach the new run's shell
 * after attach.
 */
#include "rooms/context.h"

#include "inventory/inventory.h"

namespace sr::rooms {

MyVar& Context::state() { return shell_.parts().state; }
View* Context::icon(int id) { return inventory::itemIcon(bar_, id); }
bool Context::selected(int id) { return inventory::isSelected(bar_, id); }
void Context::lockInput() { shell_.parts().lock.DisabledFunc(); }
void Context::unlockInput() { shell_.parts().lock.EnabledFunc(); }
void Context::playSound(const std::string& name) { shell_.parts().sound.playSound(name); }
void Context::announce(const std::string& text) {
  shell_.parts().platform.announcer.announce(text);
}
void Context::showScreen(std::string_view label) { shell_.parts().screens.showScreen(label); }

}  // namespace sr::rooms
