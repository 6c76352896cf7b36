#pragma once
// The services' pictures: the ad break card, the connectivity popup, the hint button and its
// offer, the privacy link.
#include "art/game_art.h"
#include "engine/art.h"

namespace sr {

void registerServicesArt(ArtRegistry& art, const ArtContext& context);

}  // namespace sr
