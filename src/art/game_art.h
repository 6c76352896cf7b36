#pragma once
// Every picture of the game, registered by symbol name.
#include "art/picture_book.h"
#include "engine/art.h"
#include "engine/pictures.h"
#include "engine/shared.h"

namespace sr {

struct ArtSettings {
  Pictures pictures;         // the art folder's files
  bool debugLabels = false;  // draw views' names and frame counters, for development
};

// What every area's art is drawn from.
struct ArtContext {
  Shared<const art::PictureBook> book;
  bool debugLabels = false;
};

// The picture of an item, or null when it has no file (or no pictures were given).
inline const Picture* itemPicture(const ArtContext& context, int id) {
  return context.book ? context.book->item(id) : nullptr;
}

void registerGameArt(ArtRegistry& art, const ArtSettings& settings = {});

// One entry per area.
void registerShellArt(ArtRegistry& art, const ArtContext& context);

}  // namespace sr
