#pragma once
// Small drawing pieces shared by the game's art: the palette, buttons and texts.
#include <string>

#include "platform/art.h"
#include "platform/canvas.h"

namespace sr::art {

// The palette.
inline const Color kInk = rgb("#f3efe6");       // light text
inline const Color kDarkInk = rgb("#1f1a14");   // text on light faces
inline const Color kNight = rgb("#141b26");     // background of the screens around the rooms
inline const Color kAccent = rgb("#e8a33d");    // titles
inline const Color kGo = rgb("#3e9b5a");        // main actions
inline const Color kNeutral = rgb("#4a6fa5");   // other buttons
inline const Color kInactive = rgb("#6b6f76");  // a button that does nothing now
inline const Color kOutline = rgb("#0b0f16");

// A rounded face of w x h centred on the origin, with its label.
void drawButton(Canvas& c, const std::string& label, double w, double h, Color face,
                double textSize = 22);
// The hit shape of such a face.
std::vector<HitShape> centredBox(double w, double h);
// A labelled button that takes touch over its face.
Art buttonArt(std::string label, double w, double h, Color face, double textSize = 22);
// A view's own text, centred on its origin.
Art textArt(double size, Color color, bool bold = false);
// A heading and lines of body text, centred on the stage.
void drawTitle(Canvas& c, const std::string& title, double y, double size = 52);
// The stage filled with a vertical gradient from `top` to `bottom`.
void drawBackdrop(Canvas& c, Color top, Color bottom);

}  // namespace sr::art
