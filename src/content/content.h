#pragma once
// The content format: each room, each zoom view and each item close-up is a table of building
// blocks with their parameters. `registerZoomContent` (content/plan.h) turns a table into a
// symbol whose construct hook attaches the cues and handlers of its blocks; the rooms'
// `registerRoom` does the same for a whole room (its hotspots, zoom views, room twins, free
// pickups and room-level use spots, content/table.h). No room logic is written in the tables
// themselves, and this layer holds none either: the rooms give each block kind its behaviour.
//
// Coordinates: a zoom content is placed at the stage origin and covers the room area
// `kRoomArea` (its art is opaque there and takes every touch); its children are placed in
// stage coordinates, by their centre. Hotspots and twins take a `Box` (top left and size),
// free pickups their centre. A child placement without a symbol gets a symbol of its own,
// "<content symbol>.<child name>", whose construct hook sets up the blocks acting on the child
// and whose placeholder art shows its role (item id, dial, overlay ...); a placement that names
// a symbol (a clue spot) keeps it and no block acts on it. A child named "hint" is the hint
// view: drawn, with no behaviour (a dial lock shows it only while its preconditions hold). A
// hint tag hangs only on the frame where its place waits for the item it pictures; a later
// stage that wants another item has its own tag, "hint2", "hint3" ...
//
// The game's own tables are written as constant data (content/table.h); a room is read from its
// table as it is, and each zoom content is copied into a `ZoomContent`, the builder's working
// copy, when it is planned.
//
// Blocks, twins and free pickups are plain data, so a table holds them without building
// anything at start-up: their names are views of the table's literals and their lists of
// records (`Recs`, at most four) are held in place.
//
// One example of each block (fields left out keep their defaults):
//
//   PickupSpot{.child = "pt2", .item = 9, .retires = 4, .guarded = true}
//   PickupSpot{.child = "pt2", .item = 55, .retires = 2, .retireIf = {obj(55), obj(20)}}
//   PiecePickup{.child = "pt2", .place = 2, .retires = 4}
//   UseSpot{.child = "mc1", .item = 4, .overlay = "d2", .release = 25, .result = 26,
//           .done = 26}                                         // animated use from frame 2
//   UseSpot{.child = "mc1", .item = 6, .sharedWith = {open(2)}, .release = 49, .result = 50,
//           .done = 50}                                         // shared item, record hit(6)
//   UseSpot{.child = "mc2", .item = 5, .frame = "a2", .form = UseForm::Instant,
//           .overlay = "d1", .start = "a3", .done = "a3"}       // stage 2 of a chain
//   UseSpot{.child = "mc2", .item = 12, .frame = "a2", .form = UseForm::Unfaded, .overlay = "",
//           .start = "a3", .release = 64, .result = 65, .done = 65}
//   UseSpot{.child = "mc1", .item = 41, .effect = {.retire = 5}, .release = 0, .done = 32}
//   UseSpot{.child = "mc1", .item = 36, .form = UseForm::Instant, .start = 3,
//           .effect = {.add = 6}, .done = 3}                    // room-level use spot
//   Openable{.child = "mc1", .flag = 1}                         // instant, open frame 2
//   Openable{.child = "mc1", .form = OpenForm::Forgetful}
//   Openable{.child = "mc2", .flag = 22, .form = OpenForm::Animated, .frame = 2, .open = 3,
//            .done = 17, .lock = 3, .release = 16, .result = 17}
//   TapStage{.child = "mc2", .frame = "a2", .play = "a3", .lock = 36, .release = 71}
//   FrameCue{.frame = "a9", .sets = {open(26)}, .lock = true}  // a cue of its own
//   Holder{.release = 14, .done = 15}                           // children mc1, s7, s8, s9
//   DialLock{.lock = 1}                        // frames, dials, buttons and reward from its table
//   SeenMarker{.flag = 9}                      // the zoom view records that it was opened
//   Finish{.frame = 32}                        // ends the game on that frame
//
// A zoom content (room 1, hotspot 5):
//
//   ZoomContent{.frames = 26,
//               .children = {{.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 260},
//                            {.name = "d2", .from = 1, .to = 25, .x = 440, .y = 260},
//                            {.name = "hint", .from = 1, .to = 26, .x = 700, .y = 90},
//                            {.name = "pt2", .from = 26, .to = 26, .x = 440, .y = 260}},
//               .blocks = {UseSpot{.child = "mc1", .item = 4, .release = 25, .result = 26,
//                                  .done = 26},
//                          PickupSpot{.child = "pt2", .item = 5, .retires = 5,
//                                     .guarded = true}}}
//
// Room twins, free pickups, room-level use spots and a hotspot with a last look:
//
//   Twin{.name = "t4", .form = TwinForm::Chained, .mirrors = {hit(7), hit(5), hit(8)},
//        .child = "pt2", .item = obj(9), .area = {300, 200, 80, 60}}
//   Twin{.name = "t1", .form = TwinForm::DoneWithItem, .mirrors = {open(22)}, .child = "pt1",
//        .item = obj(32), .between = "d2", .betweenIf = hit(31), .area = {...}}
//   FreePickup{.item = 58, .x = 610, .y = 400}
//   RoomSpotData{.name = "spot36", .content = &kSpot36}
//   HotspotData{.number = 3, .area = {...}, .zoom = &kHolder,
//               .lastLook = LastLook{.shown = black(9), .until = obj(44)}}
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/fault.h"
#include "engine/symbol.h"

namespace sr::content {

// A rectangle in stage coordinates: top left corner and size.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// The part of the stage the rooms and their zoom views cover (the bar lies to its left).
inline constexpr Box kRoomArea{90, 0, 710, 480};

// A state entry that a block tests or writes. It is done when it holds 0 ("Done" in
// `PuzzleArr`).
enum class Field { ObjArr, HitArr, openArr, PuzzleArr, BlackArr };
struct Rec {
  Field field = Field::HitArr;
  int index = 0;  // 0: no record
};
constexpr Rec obj(int id) { return {Field::ObjArr, id}; }
constexpr Rec hit(int id) { return {Field::HitArr, id}; }
constexpr Rec open(int k) { return {Field::openArr, k}; }
constexpr Rec puzzle(int k) { return {Field::PuzzleArr, k}; }
constexpr Rec black(int place) { return {Field::BlackArr, place}; }

// A short list of records, held in place: a block stays plain data that a table builds
// without code (names are views of the table's literals for the same reason).
class Recs {
 public:
  static constexpr std::size_t kMax = 4;
  constexpr Recs() = default;
  constexpr Recs(std::initializer_list<Rec> list) {  // NOLINT: a table writes {hit(7), hit(5)}
    if (list.size() > kMax) fault<std::invalid_argument>("a list of more than 4 records");
    for (const Rec& r : list) recs_[size_++] = r;
  }
  constexpr const Rec* data() const { return recs_; }
  constexpr const Rec* begin() const { return recs_; }
  constexpr const Rec* end() const { return recs_ + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const Rec& front() const { return recs_[0]; }
  constexpr const Rec& operator[](std::size_t i) const { return recs_[i]; }
  operator std::vector<Rec>() const { return {begin(), end()}; }  // NOLINT: as a list of records

 private:
  Rec recs_[kMax]{};
  std::size_t size_ = 0;
};

// A frame of a content's timeline, by number or by label.
using FrameRef = std::variant<int, std::string_view>;

// --- Blocks of zoom content ---

// An item lying in place; a press takes it into the bar. Its spot is set up when the child is
// created (hidden if taken, else waiting for a press).
struct PickupSpot {
  std::string_view child = "pt1";
  int item = 0;
  int retires = 0;       // hotspot of this room retired when taken; 0 for none
  Recs retireIf;         // conditional retire: only when all of these are done then
  bool guarded = false;  // tests the bar's capacity first
  int inspected = 0;     // in an item close-up: the inspected item, which leaves the bar
};

// A piece of the counted item 3, found at place `place` of `BlackArr`.
struct PiecePickup {
  std::string_view child = "pt2";
  int place = 0;
  int retires = 0;
};

enum class UseForm { Animated, Instant, Unfaded };
// What a use does to the room's hotspots at use time, right after the input lock.
struct UseEffect {
  int retire = 0;  // arrSpliceFun(retire)
  int add = 0;     // addObjFun(add)
};

// A place where the selected item is used. Its stage frame's cue shows `done` when the record
// is done, else waits for a tap with the item selected.
struct UseSpot {
  std::string_view child = "mc1";
  int item = 0;
  Rec record;          // the use record; none: `hit(item)`
  Recs sharedWith;     // a shared item: its other places' records
  FrameRef frame = 1;  // the stage frame
  UseForm form = UseForm::Animated;
  std::string_view overlay = "d2";  // faded in over 0.3 s; "" for none
  FrameRef start = 2;               // animated/unfaded: plays from here; instant: the next frame
  bool playOn = false;    // instant: play from `start` (input already free) instead of showing it
  bool hideIcon = false;  // the item's icon turns transparent instead of showing frame 1
  UseEffect effect;
  int release = 0;  // release cue frame (restores a shared item's icon first); 0 for none
  int result = 0;   // result frame: its cue stops the view; 0 for none
  FrameRef done = 0;
};

enum class OpenForm { Instant, Animated, Forgetful };
// A part of the close-up that opens once (or, forgetful, on every visit).
struct Openable {
  std::string_view child = "mc1";
  int flag = 0;  // `openArr` entry; none for a forgetful openable
  OpenForm form = OpenForm::Instant;
  FrameRef frame = 1;  // the stage frame
  FrameRef open = 2;   // instant, forgetful: the open frame; animated: plays from here
  FrameRef done = 0;   // animated: shown when the flag is done (instant: `open`)
  int lock = 0;        // animated: the frame whose cue locks input; 0 for none
  int release = 0;
  int result = 0;
};

// A stage that waits for a plain tap, with no record of its own.
struct TapStage {
  std::string_view child = "mc2";
  FrameRef frame = 1;  // the stage frame: stops and waits
  FrameRef play = 2;   // a tap plays from here
  bool show = false;   // a tap shows `play` instead of playing from it
  int lock = 0;        // the frame whose cue locks input; 0 for none
  int release = 0;
};

// A cue of its own on a frame: set records, stop, lock or release input (in that order).
struct FrameCue {
  FrameRef frame = 1;
  Recs sets;
  bool stop = false;
  bool lock = false;
  bool release = false;
};

// The holder of the counted item: places 7, 8, 9 (children s7, s8, s9), tap target mc1.
struct Holder {
  std::string_view child = "mc1";
  int closing = 2;  // played once place 9 is filled; its cue locks input
  int release = 0;
  FrameRef done = 0;  // shown at creation once place 9 is filled
};

// A dial lock: the whole content of its zoom view, parameters from the table of locks.
// Children the table does not position are placed by default.
struct DialLock {
  int lock = 0;  // `PuzzleArr` entry
};

// Records that it was seen: without a child, the zoom view itself (set when it opens);
// otherwise a two-frame child whose frame 2 sets the flag.
struct SeenMarker {
  int flag = 0;
  std::string_view child;
};

// Ends the game on a frame: stop, input released, play ended, the final screen.
struct Finish {
  FrameRef frame = 1;
};

using Block = std::variant<PickupSpot, PiecePickup, UseSpot, Openable, TapStage, FrameCue, Holder,
                           DialLock, SeenMarker, Finish>;

// The working copy of a zoom content, an item close-up or a room-level spot, which the builder
// names and completes as it plans the content.
struct ZoomContent {
  std::string symbol;  // "" inside a room: "room<r>.m<k>", "room<r>.<spot name>"
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<Placement> children;  // in stacking order, bottom first
  std::vector<Block> blocks;
};

// --- The room picture ---

enum class TwinForm { Done, Item, DoneWithItem, Chained, Finishing };
// A view of the room picture that mirrors what was done inside a zoom view. It never takes
// touch and reads the state when the room is shown.
struct Twin {
  std::string_view name;
  TwinForm form = TwinForm::Done;
  Recs mirrors;              // done forms: one record; chained: one per stage, in order
  std::string_view child;    // the item lying in it ("pt1", "pt2"); "" for none
  Rec item;                  // hides the child when done: obj(id) or black(place)
  std::string_view between;  // a child shown while `betweenIf` is done and the twin not yet done
  Rec betweenIf;
  Box area;  // its picture's; the item lies in its middle
};

// An item lying in the room picture; retires no hotspot.
struct FreePickup {
  int item = 0;
  double x = 0, y = 0;
  std::string_view name = "pt2";
};

// A further look of a hotspot on its last frame, shown while `shown` is done and `until` is
// not; the hotspot stays listed and opens its zoom view as before.
struct LastLook {
  Rec shown;
  Rec until;
};

}  // namespace sr::content
