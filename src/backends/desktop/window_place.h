#pragma once
// Where the window opens: the largest window of the stage's shape (5 : 3) that fits the
// display's usable area (the screen less its panels) with a margin left around it, for the
// window's frame and title, centred in that area.

namespace sr::desktop {

// A rectangle of the desktop, in its units (points): top left corner and size.
struct DesktopBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// The window's rectangle for a display whose usable area is `usable`; a usable area too small
// for any window of that shape gives the smallest one, at the area's top left.
DesktopBox openingWindow(const DesktopBox& usable);

}  // namespace sr::desktop
