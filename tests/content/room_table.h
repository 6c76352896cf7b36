#pragma once
// A room's table built in a test from lists: the rows are written as lists (each zoom content
// as the builder's working copy) and laid out as the constant tables are, for the rooms to read.
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "content/table.h"

namespace sr::testing {

struct HotspotRow {
  int number = 0;
  content::Box area;
  content::ZoomContent zoom;
  std::optional<content::LastLook> lastLook;
};

struct SpotRow {
  std::string_view name;
  content::ZoomContent content;
};

struct RoomRows {
  int room = 0;
  std::vector<HotspotRow> hotspots;
  std::vector<content::Twin> twins;
  std::vector<content::FreePickup> pickups;
  std::vector<SpotRow> spots;
};

class RoomTable {
 public:
  explicit RoomTable(RoomRows rows)
      : room_(rows.room), twins(std::move(rows.twins)), pickups(std::move(rows.pickups)) {
    for (HotspotRow& h : rows.hotspots) {
      hotspots.push_back({.number = h.number,
                          .area = h.area,
                          .zoom = hold(std::move(h.zoom)),
                          .lastLook = h.lastLook});
    }
    for (SpotRow& s : rows.spots)
      spots.push_back({.name = s.name, .content = hold(std::move(s.content))});
  }
  // A copy of a game table, to change.
  explicit RoomTable(const content::RoomData& table)
      : room_(table.room),
        hotspots(table.hotspots.begin(), table.hotspots.end()),
        twins(table.twins.begin(), table.twins.end()),
        pickups(table.pickups.begin(), table.pickups.end()),
        spots(table.spots.begin(), table.spots.end()) {}
  RoomTable(RoomTable&&) = default;  // the held contents stay where they are
  RoomTable(const RoomTable&) = delete;

  int room() const { return room_; }
  content::RoomData data() const {
    return {
        .room = room_, .hotspots = hotspots, .twins = twins, .pickups = pickups, .spots = spots};
  }

 private:
  struct Zoom {
    content::ZoomContent content;
    std::vector<LabelData> labels;
    std::vector<PlacementData> children;
    content::ZoomData data;
  };
  const content::ZoomData* hold(content::ZoomContent z) {
    Zoom& held = zooms_.emplace_back();
    held.content = std::move(z);
    for (const auto& [name, frame] : held.content.labels) held.labels.push_back({name, frame});
    for (const Placement& p : held.content.children) {
      held.children.push_back({.name = p.name,
                               .symbol = p.symbol,
                               .from = p.from,
                               .to = p.to,
                               .x = p.x,
                               .y = p.y,
                               .keyframes = p.keyframes});
    }
    held.data = {.frames = held.content.frames,
                 .labels = held.labels,
                 .children = held.children,
                 .blocks = held.content.blocks};
    return &held.data;
  }

  int room_;
  std::deque<Zoom> zooms_;  // stays in place as it grows

 public:
  // The rows as the table gives them, to change before `data`.
  std::vector<content::HotspotData> hotspots;
  std::vector<content::Twin> twins;
  std::vector<content::FreePickup> pickups;
  std::vector<content::RoomSpotData> spots;
};

}  // namespace sr::testing
