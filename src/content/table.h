#pragma once
// The content format as constant data: the game's own tables are written in these types, so
// they lie in the program as data rather than as code that builds them at start-up. Each
// level is an array of its own (a zoom content's children, blocks and labels; a room's
// hotspots, twins, pickups and spots). The rooms read a `RoomData` as it is; `fromData` gives a
// zoom content's working copy (content.h) that the builder takes. The fields mean what they
// mean there; placements and labels are the symbol tables' own (engine/symbol_table.h).
#include <optional>
#include <span>
#include <string_view>

#include "content/content.h"
#include "content/house_ids.h"
#include "engine/symbol_table.h"

namespace sr::content {

struct ZoomData {
  int frames = 1;
  std::span<const LabelData> labels;
  std::span<const PlacementData> children;
  std::span<const Block> blocks;
};

// A hotspot `d<number>`, where it takes taps, and the content of its zoom view `m<number>`.
struct HotspotData {
  int number = 0;
  Box area;
  const ZoomData* zoom = nullptr;  // none: an empty zoom view
  std::optional<LastLook> lastLook;
  // The hotspot glints (the mark of a place that answers now) only once these records are done:
  // a place that waits for an item from elsewhere stays plain until the item is found.
  Recs glintsOnce;
};

// A use spot in the room picture, a direct child of the room's hotspot manager.
struct RoomSpotData {
  std::string_view name;
  const ZoomData* content = nullptr;
};

struct RoomData {
  int room = 0;
  std::span<const HotspotData> hotspots;
  std::span<const Twin> twins;
  std::span<const FreePickup> pickups;
  std::span<const RoomSpotData> spots;
};

// The clue spot of a page placed in a content on frames from..to, by its centre.
constexpr PlacementData clueSpotAt(CluePage page, int from, int to, double x, double y) {
  return {.name = clueSpot(page), .symbol = clueSpot(page), .from = from, .to = to, .x = x, .y = y};
}

// The blocks of a zoom content; none for an empty zoom view.
constexpr std::span<const Block> blocksOf(const ZoomData* z) {
  return z ? z->blocks : std::span<const Block>{};
}

// The working copy of a zoom content; none gives an empty zoom view.
ZoomContent fromData(const ZoomData* z);

}  // namespace sr::content
