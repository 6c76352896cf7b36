// The inspection panel: its pages, each with the close-up of its item, and the close button,
// whose tap clears the selection, shows the notice's "end" and closes the panel.
#include "inventory/panel.h"

#include "content/closeups.h"
#include "engine/symbol_table.h"
#include "inventory/bar.h"
#include "inventory/inventory.h"
#include "inventory/panel_layout.h"
#include "state/state_list.h"

namespace sr::inventory {

namespace {

// The inspection panel's close button: clears the selection, shows the notice's "end" and
// closes the panel (the clue viewer's close button has an mFun of its own).
void mFun(Bar& bar) {
  panMdFun(bar);
  if (View* notice = bar.view().child("ntxt")) notice->gotoAndStop("end");
  if (View* panel = inspectionPanel(bar)) panel->gotoAndStop(1);
}

std::vector<Placement> pages() {
  std::vector<Placement> children;
  for (int page = 2; page <= kPanelPages; ++page) {
    children.push_back({"closeup", closeupSymbol(inspectedItem(page)), page, page, 0, 0});
  }
  children.push_back({"close_btn", "panel_close_btn", 2, kPanelPages, kCloseX, kCloseY});
  return children;
}

}  // namespace

int inspectedItem(int page) {
  return static_cast<int>(num(MyVar::InwArr, static_cast<std::size_t>(page - 1)));
}

std::string closeupSymbol(int item) { return "closeup" + std::to_string(item); }

std::vector<content::ZoomContent> closeups() {
  std::vector<content::ZoomContent> all;
  for (const content::Closeup& c : content::closeupTables()) {
    all.push_back(content::fromData(c.zoom));
    all.back().symbol = closeupSymbol(c.item);
  }
  return all;
}

View* inspectionPanel(Bar& bar) { return bar.view().child("panel"); }

bool closeUpsOpenFromBar(const View& shell) {
  const View* panel = shell.child("panel");
  const View* clues = shell.child("panel1");
  return panel && clues && panel->currentFrame() == 1 && clues->currentFrame() == 1;
}

void registerPanelSymbols(Library& library, const content::BlockPlanner& planBlock, Bar& bar) {
  library.add({.name = "panel", .frames = kPanelPages, .children = pages()});
  addSymbol(library, {.name = "panel_close_btn"}).construct = [&bar](View& button) {
    button.on(TouchKind::Tap, [&bar](View&) { mFun(bar); });
  };
  for (content::ZoomContent& closeup : closeups()) {
    content::registerZoomContent(library, std::move(closeup), planBlock);
  }
}

}  // namespace sr::inventory
