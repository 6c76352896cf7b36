#pragma once
// The inspection panel `panel`: an overlay of the shell that shows one item close-up large.
// Frame 1 is closed; page p (frames 2..21) holds the close-up `closeup` of the item at index
// p - 1 of `InwArr`, built from the content format's blocks, and the close button `close_btn`. Only
// the bar's icon tap opens it.
#include <string>
#include <vector>

#include "content/plan.h"
#include "engine/symbol.h"
#include "engine/view.h"
#include "inventory/bar.h"

namespace sr::inventory {

inline constexpr int kPanelPages = 21;  // the last page's frame

// The item shown on a page 2..21.
int inspectedItem(int page);
// The symbol of an item's close-up: "closeup<id>".
std::string closeupSymbol(int item);

// The twenty close-ups of the content tables, in page order, each with its symbol.
std::vector<content::ZoomContent> closeups();

// The panel with its pages, its close button and the close-ups, whose blocks `planBlock` plans.
void registerPanelSymbols(Library& library, const content::BlockPlanner& planBlock, Bar& bar);

// The panel, or null while it is not on screen.
View* inspectionPanel(Bar& bar);

// Whether a tap on an inspectable item's icon opens its close-up now: neither the panel nor
// the clue viewer of the shell `shell` is open. While one is, a tap only selects, and the
// icons show their close-up badge dimmed.
bool closeUpsOpenFromBar(const View& shell);

}  // namespace sr::inventory
