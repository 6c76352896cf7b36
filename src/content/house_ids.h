/*
 * Keeps two row lists as macros and expands them, through a small macro passed in as X, into the
 * enums ItemId and CluePage and into the switch of clueSpot; names.cpp expands the same lists into
 * its name tables. A row is the one place that ties a number, its constant and its text together,
 * so an edit there reaches all of these at the next build. Rows must stay in number order without
 * gaps, items from 1 and pages from 2, because names.cpp finds a name by its position.
 */
#pragma once
// The house's items and clue pages, one row each as the house design (docs/house.md) lists
// them: the number, the name the tables use for it (`k` + the row's constant) and the name a
// player hears. The tables write `.item = kDiaryKey` where the game reads item 28; the names
// in names.cpp and the constants below are both made from these rows, and the house test reads
// them against the design.
//
// Each list takes a macro X(number, constant, name).

// clang-format off
#define SR_HOUSE_ITEMS(X)                            \
  X(1, SewingTin, "sewing tin")                      \
  X(2, SplitLog, "split log")                        \
  X(3, EmblemWedge, "emblem wedge")                  \
  X(4, TasselKey, "tassel key")                      \
  X(5, MinuteHand, "minute hand")                    \
  X(6, Matchbox, "matchbox")                         \
  X(7, ButterflyWindingKey, "butterfly winding key") \
  X(8, ClockWeight, "clock weight")                  \
  X(9, EmptyTorch, "empty torch")                    \
  X(10, ToyWheels, "toy wheels")                     \
  X(11, SpyglassLens, "spyglass lens")               \
  X(12, LoafTinOfDough, "loaf tin of dough")         \
  X(13, FreshLoaf, "fresh loaf")                     \
  X(14, Screwdriver, "screwdriver")                  \
  X(15, Broom, "broom")                              \
  X(16, Scissors, "scissors")                        \
  X(17, TinMouse, "tin mouse")                       \
  X(18, MagnetOnAString, "magnet on a string")       \
  X(19, ToolTin, "tool tin")                         \
  X(20, CrankArm, "crank arm")                       \
  X(21, OilCan, "oil can")                           \
  X(22, TorchBulb, "torch bulb")                     \
  X(23, OldPenny, "old penny")                       \
  X(24, PillTin, "pill tin")                         \
  X(25, ClockworkMouse, "clockwork mouse")           \
  X(26, Locket, "locket")                            \
  X(27, TackHammer, "tack hammer")                   \
  X(28, DiaryKey, "diary key")                       \
  X(29, MusicBoxCrank, "music-box crank")            \
  X(30, TinSteamEngine, "tin steam engine")          \
  X(31, DrawerKnob, "drawer knob")                   \
  X(32, BrassHook, "brass hook")                     \
  X(33, Battery, "battery")                          \
  X(34, Crowbar, "crowbar")                          \
  X(35, Parcel, "parcel")                            \
  X(36, CogWheel, "cog wheel")                       \
  X(37, HookedBroom, "hooked broom")                 \
  X(38, Satchel, "satchel")                          \
  X(39, GlassMarble, "glass marble")                 \
  X(40, IronKey, "iron key")                         \
  X(41, FrontDoorKey, "front-door key")              \
  X(42, Corkscrew, "corkscrew")                      \
  X(43, TinySilverKey, "tiny silver key")            \
  X(44, CorkedBottle, "corked bottle")               \
  X(45, Thimble, "thimble")                          \
  X(46, IronCasket, "iron casket")                   \
  X(47, KeyStem, "key stem")                         \
  X(48, ButterflyHandle, "butterfly handle")         \
  X(49, NestingDoll, "nesting doll")                 \
  X(50, Diary, "diary")                              \
  X(51, MouseTail, "mouse tail")                     \
  X(52, ClockSpring, "clock spring")                 \
  X(53, SweetTin, "sweet tin")                       \
  X(54, BrassScrew, "brass screw")                   \
  X(55, WoodenWalnut, "wooden walnut")               \
  X(56, RedGrip, "red grip")                         \
  X(57, Eyepiece, "eyepiece")                        \
  X(58, Spyglass, "spyglass")                        \
  X(59, WorkingTorch, "working torch")               \
  X(60, DiamondKey, "diamond key")                   \
  X(61, PiggyBank, "piggy bank")

// A name may hold a comma, as in "stamp album, left page", because the preprocessor does not split
// a string literal into arguments. Each row but the last ends in a backslash; a `//` comment among
// the rows would swallow those after it, since continued lines are joined before comments are
// removed.
#define SR_HOUSE_CLUE_PAGES(X)                          \
  X(2, PondPainting, "the pond painting")               \
  X(3, DresserPainting, "the dresser painting")         \
  X(4, NightTreePainting, "the night-tree painting")    \
  X(5, BreadCard, "the bread card")                     \
  X(6, StampAlbumLeftPage, "stamp album, left page")    \
  X(7, DoorCard, "the door card")                       \
  X(8, UmbrellaStandLabel, "the umbrella-stand label")  \
  X(9, EmblemNote, "the emblem note")                   \
  X(10, MouseHoleScrap, "the mouse-hole scrap")         \
  X(11, SongSheet, "the song sheet")                    \
  X(12, MonkeysPaper, "the monkey's paper")             \
  X(13, StampAlbumRightPage, "stamp album, right page") \
  X(14, GlassSlide, "the glass slide")                  \
  X(15, ChalkSketch, "the chalk sketch")                \
  X(16, RafterNote, "the rafter note")                  \
  X(17, LidEngraving, "the lid engraving")              \
  X(18, BottleLabel, "the bottle label")                \
  X(19, CasketLabel, "the casket label")                \
  X(20, ShoppingSlip, "the shopping slip")              \
  X(21, MouseTag, "the mouse tag")                      \
  X(22, CrankTag, "the crank tag")                      \
  X(23, BroomTag, "the broom tag")                      \
  X(24, StarMap, "the star map")                        \
  X(25, TrunkLabel, "the trunk label")                  \
  X(26, TorchLabel, "the torch label")                  \
  X(27, TinSticker, "the tin sticker")                  \
  X(28, PigsCollar, "the pig's collar")                 \
  X(29, StemTag, "the stem tag")                        \
  X(30, SootNote, "the soot note")                      \
  X(31, CrateLabel, "the crate label")                  \
  X(32, BedtimeNote, "the bedtime note")                \
  X(33, StaffPlate, "the staff plate")                  \
  X(34, StampedLetter, "the stamped letter")            \
  X(35, SpongeCard, "the sponge card")                  \
  X(36, ClockNote, "the clock note")                    \
  X(37, PrizeCard, "the prize card")
// clang-format on

#include <string_view>

namespace sr::content {

// Item ids 1..61.
enum ItemId : int {
// X(28, DiaryKey, "diary key") becomes `kDiaryKey = 28,`; the name is not used here. As the enum
// is unscoped, a constant converts without a cast to the plain int of a field such as
// `PickupSpot::item`.
#define SR_ITEM_CONSTANT(number, constant, name) k##constant = number,
  SR_HOUSE_ITEMS(SR_ITEM_CONSTANT)
#undef SR_ITEM_CONSTANT
};

// Clue pages 2..37.
enum CluePage : int {
// Both enums put their constants straight into sr::content, so a constant may appear only once
// across the two lists: a page row called DiaryKey would clash with the item and not compile. The
// numbers do overlap: 28 is both kDiaryKey and kPigsCollar, so a plain int does not tell an item
// from a page.
#define SR_PAGE_CONSTANT(number, constant, name) k##constant = number,
  SR_HOUSE_CLUE_PAGES(SR_PAGE_CONSTANT)
#undef SR_PAGE_CONSTANT
};

// The clue spot of a page as the tables name it (its child name and symbol): "clue<page>".
constexpr std::string_view clueSpot(CluePage page) {
  // No default is needed for the listed pages, as the cases and the enumerators come from the same
  // rows. Two rows with one number would give equal case labels and fail to compile. The parameter
  // type keeps items out: neither an int nor an ItemId converts to CluePage without a cast.
  switch (page) {
// `#number` gives the number as text, just as the row writes it, and adjacent literals are joined:
// page 7 has the case kDoorCard and returns "clue" "7", which is "clue7". The view points at a
// literal, so it stays valid for the whole run.
#define SR_CLUE_SPOT(number, constant, name) \
  case k##constant:                          \
    return "clue" #number;
    SR_HOUSE_CLUE_PAGES(SR_CLUE_SPOT)
#undef SR_CLUE_SPOT
  }
  // Reached only by a value cast from a number that has no row, such as static_cast<CluePage>(1);
  // the result is an empty view.
  return {};
}

}  // namespace sr::content
