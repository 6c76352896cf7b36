#pragma once
// The services' pictures: the ad break card, the connectivity popup, the hint button and its
// offer, the privacy link.
#include "platform/art.h"

namespace sr {

void registerServicesArt(ArtRegistry& art);

}  // namespace sr
