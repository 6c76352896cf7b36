#pragma once
// Which picture file belongs to which symbol and frame, from the files' names alone (see
// art/STYLE.md): `items/<id>-*.svg` an item, `clues/<page>-*.svg` a clue page, and elsewhere
// `<symbol>[@<frame>|@<from>..<to>]-*.svg`, in `rooms/<room>/` without the room's prefix.
#include <map>
#include <string>
#include <vector>

#include "engine/art.h"
#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/shared.h"

namespace sr::art {

class PictureBook {
 public:
  PictureBook() = default;
  explicit PictureBook(const Pictures& pictures);

  const Picture* item(int id) const;
  const Picture* cluePage(int page) const;
  // The picture of a symbol's frame: one bound to a range holding the frame, else one bound
  // to the whole symbol, else null.
  const Picture* frame(const std::string& symbol, int frame) const;
  // The symbols that have pictures.
  std::vector<std::string> symbols() const;

 private:
  struct Bound {
    int from = 1, to = 0;  // to < from: every frame
    Picture picture;
  };
  std::map<int, Picture> items_, clues_;
  std::map<std::string, std::vector<Bound>> symbols_;
};

// Draws a picture with its view box at the view's local coordinates, unit for unit.
void drawAtViewBox(Canvas& c, const Picture& p);
// Draws a picture centred on the origin, fitted into a square of `size`.
void drawCentred(Canvas& c, const Picture& p, double size);

// Every symbol with pictures draws the picture of its frame (and the art's `over` marks) in
// place of its drawn art, and takes touch on the picture's area on the frames where its drawn
// art takes touch; frames without a picture keep the drawn art. Lists in the debug log the items
// and clue pages that have no file.
void bindPictures(ArtRegistry& art, Shared<const PictureBook> book, int items, int firstPage,
                  int lastPage);

}  // namespace sr::art
