#pragma once
// The stand-in pictures of the rooms until their files are drawn: every hotspot, zoom view,
// use spot, overlay, dial and button drawn plainly (labelled with its name or number only with
// debug labels); an item lying as a pickup shows its item picture.
#include <vector>

#include "art/game_art.h"
#include "engine/art.h"
#include "rooms/looks.h"

namespace sr {

// The art of the seven rooms' tables.
void registerRoomsArt(ArtRegistry& art, const ArtContext& context);
// The art of some room views (a fixture's, an item close-up's).
void registerLookArt(ArtRegistry& art, const std::vector<rooms::Look>& looks,
                     const ArtContext& context = {});

}  // namespace sr
