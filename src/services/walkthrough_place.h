#pragma once
// Where in the walkthrough the player stands: the step the hint's page opens at, worked out
// from the saved game's record and the walkthrough's step table (content/walkthrough_steps.h).
#include <span>
#include <string>

#include "content/walkthrough_steps.h"
#include "state/my_var.h"

namespace sr::services {

struct WalkthroughPlace {
  int step = 1;         // the step in front of the player, numbered from 1 as on the page
  bool ownWay = false;  // the house holds things done out of the walkthrough's order
};

// On the walkthrough's way: the first step still to do, at the player's place in the stretch
// of steps that leads to it. Off it (something done ahead of its turn): the first step still
// to do whose needed items are held and whose close-up can still be opened.
WalkthroughPlace walkthroughPlace(
    const MyVar& state,
    std::span<const content::WalkthroughStep> table = content::kWalkthroughSteps);

// The walkthrough page's address with the fragment that names the place: "#step-N", and
// "#step-N-own" off the walkthrough's way.
std::string walkthroughAddress(const WalkthroughPlace& place);

// What the announcer says as the page opens.
std::string walkthroughAnnouncement(const WalkthroughPlace& place);

}  // namespace sr::services
