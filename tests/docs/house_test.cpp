// The design of the house (docs/house.md) against the game's tables: each lock's code as the
// design gives it equals the answers the lock checks, and every clue page a lock is read from
// lies in a place that stays open until that lock opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/closeups.h"
#include "content/game_texts.h"
#include "content/house_ids.h"
#include "content/names.h"
#include "content/rooms.h"
#include "inventory/clue_viewer.h"
#include "inventory/panel.h"
#include "rooms/dial_lock.h"
#include "rooms/tables.h"

namespace sr::testing {
namespace {

using namespace rooms;
using namespace content;

struct LockRow {
  int lock = 0;
  std::vector<int> code;
  std::vector<int> pages;
};

std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  std::string token;
  std::istringstream in(text);
  while (in >> token) {
    token.erase(std::remove(token.begin(), token.end(), ','), token.end());
    if (!token.empty()) out.push_back(std::stoi(token));
  }
  return out;
}

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line.substr(1));
  while (std::getline(in, cell, '|')) out.push_back(cell);
  return out;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The rows of the tables under the heading that starts with `heading`, up to the next heading
// of any level, as trimmed cells; only rows whose first cell is a number.
std::vector<std::vector<std::string>> rowsUnder(const std::string& heading) {
  std::ifstream in(std::string(SR_REPO_DIR) + "/docs/house.md");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) inside = line.rfind(heading, 0) == 0;
    if (!inside || line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> c = cells(line);
    for (std::string& cell : c) cell = trimmed(cell);
    if (!c.empty() && !c[0].empty() && std::isdigit(static_cast<unsigned char>(c[0][0]))) {
      rows.push_back(std::move(c));
    }
  }
  return rows;
}

// The rest of the first heading that starts with `heading` ("" if there is none).
std::string headingAfter(const std::string& heading) {
  std::ifstream in(std::string(SR_REPO_DIR) + "/docs/house.md");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(heading, 0) == 0) return line.substr(heading.size());
  }
  return "";
}

// The rows of the lock-to-clue table: lock, room and hotspot, code, clue pages.
std::vector<LockRow> lockTable() {
  std::vector<LockRow> rows;
  for (const auto& c : rowsUnder("## Lock-to-clue table")) {
    if (c.size() >= 4) rows.push_back({std::stoi(c[0]), numbers(c[2]), numbers(c[3])});
  }
  return rows;
}

// Where a clue spot lies: a hotspot's zoom view, the room picture, or an item's close-up.
struct Host {
  int room = 0, hotspot = 0;  // hotspot 0: the room picture
  int item = 0;               // a close-up
  const ZoomData* content = nullptr;
};

bool holdsSpot(const ZoomData* c, int page) {
  return c && std::any_of(c->children.begin(), c->children.end(), [&](const PlacementData& p) {
           return p.symbol == inventory::clueSymbol(page);
         });
}

class HouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::gameTexts().use(content::kEnglish);
    for (int r = 1; r <= kRoomCount; ++r) rooms_.push_back(&roomContent(r));
  }
  std::vector<Host> hosts(int page) const {
    std::vector<Host> out;
    for (const RoomData* room : rooms_) {
      for (const HotspotData& h : room->hotspots) {
        if (holdsSpot(h.zoom, page)) out.push_back({room->room, h.number, 0, h.zoom});
      }
      for (const RoomSpotData& s : room->spots) {
        if (holdsSpot(s.content, page)) out.push_back({room->room, 0, 0, s.content});
      }
    }
    for (const Closeup& c : closeupTables()) {
      if (holdsSpot(c.zoom, page)) out.push_back({0, 0, c.item, c.zoom});
    }
    return out;
  }
  std::vector<const RoomData*> rooms_;
};

// Why a hotspot's zoom view may close for good before lock `l` opens, or nothing: it may be
// retired by `l` itself, but by no other lock and by no pickup (the lock's own zoom view may
// wait for the lock's reward to be taken).
std::optional<std::string> retiredEarly(const Host& h, const LockParams& l) {
  const RoomHotspot at = lockPlace(l.lock);
  const bool own = h.room == at.room && h.hotspot == at.hotspot;
  for (const LockParams& other : allLocks()) {
    if (other.lock == l.lock) continue;
    for (RoomHotspot rh : other.retires) {
      if (rh.room == h.room && rh.hotspot == h.hotspot) {
        return "it is retired by lock " + std::to_string(other.lock);
      }
    }
  }
  int reward = 0;
  if (const auto* p = std::get_if<PickupSpot>(&l.reward)) reward = p->item;
  for (const Block& b : h.content->blocks) {
    int retires = 0, item = 3;
    std::vector<Rec> condition;
    if (const auto* p = std::get_if<PickupSpot>(&b)) {
      retires = p->retires, item = p->item, condition = p->retireIf;
    } else if (const auto* p = std::get_if<PiecePickup>(&b)) {
      retires = p->retires;
    }
    if (retires == 0) continue;
    const bool waitsForReward = own && std::any_of(condition.begin(), condition.end(), [&](Rec r) {
                                  return r.field == Field::ObjArr && r.index == reward;
                                });
    if (!waitsForReward) return "taking item " + std::to_string(item) + " retires it";
  }
  return std::nullopt;  // retired by this lock only, or by nothing
}

TEST_F(HouseTest, EveryLockHasItsCodeFromTheDesign) {
  std::vector<LockRow> table = lockTable();
  ASSERT_EQ(table.size(), allLocks().size()) << "docs/house.md: the lock-to-clue table";
  for (const LockParams& l : allLocks()) {
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const LockRow& r) { return r.lock == l.lock; });
    ASSERT_NE(row, table.end()) << "lock " << l.lock << " is missing from docs/house.md";
    EXPECT_EQ(row->code, l.answers) << "lock " << l.lock << ": the code in docs/house.md";
    EXPECT_FALSE(row->pages.empty()) << "lock " << l.lock << " names no clue page";
  }
}

TEST_F(HouseTest, EveryCluePageHasOneSpot) {
  for (int page = inventory::kFirstCluePage; page <= inventory::kLastCluePage; ++page) {
    EXPECT_EQ(hosts(page).size(), 1u) << "clue page " << page;
  }
}

TEST_F(HouseTest, ALocksCluePagesStayReachableUntilItOpens) {
  for (const LockRow& row : lockTable()) {
    const LockParams* l = lockParams(row.lock);
    ASSERT_NE(l, nullptr) << "lock " << row.lock;
    for (int page : row.pages) {
      std::vector<Host> found = hosts(page);
      ASSERT_EQ(found.size(), 1u) << "clue page " << page;
      const Host& h = found.front();
      std::string where = "clue page " + std::to_string(page) + " of lock " +
                          std::to_string(row.lock) + " lies in ";
      if (h.item != 0) {
        where += "the close-up of item " + std::to_string(h.item);
        EXPECT_TRUE(std::find(l->removes.begin(), l->removes.end(), h.item) != l->removes.end())
            << where << ", which this lock does not keep in the bar until it opens";
        for (const Block& b : h.content->blocks) {
          const auto* p = std::get_if<PickupSpot>(&b);
          EXPECT_FALSE(p != nullptr && p->inspected == h.item)
              << where << ", which leaves the bar when item " << p->item << " is taken out";
        }
      } else {
        where += "room " + std::to_string(h.room) + ", hotspot " + std::to_string(h.hotspot);
        std::optional<std::string> early = retiredEarly(h, *l);
        EXPECT_FALSE(early.has_value()) << where << ", and " << early.value_or("");
      }
    }
  }
}

// The names a player hears are the names of the house design: items, clue pages, rooms,
// hotspots.
TEST_F(HouseTest, TheGameNamesEveryThingAsTheDesignDoes) {
  struct Table {
    std::string heading;
    std::size_t nameColumn;
    std::function<std::string_view(int)> name;
    int first, last;
  };
  std::vector<Table> tables = {
      {"## The items", 1, content::itemName, 1, 61},
      {"## The clue pages", 2, content::cluePageName, inventory::kFirstCluePage,
       inventory::kLastCluePage},
  };
  for (const RoomData* room : rooms_) {
    const int r = room->room;
    tables.push_back({"### Room " + std::to_string(r) + " ", 1,
                      [r](int k) { return content::hotspotName(r, k); }, 1,
                      static_cast<int>(room->hotspots.size())});
  }
  for (const RoomData* room : rooms_) {
    const std::string heading = "### Room " + std::to_string(room->room) + " — ";
    EXPECT_EQ(headingAfter(heading), content::roomName(room->room)) << heading;
  }
  for (const Table& t : tables) {
    std::vector<std::vector<std::string>> rows = rowsUnder(t.heading);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(t.last - t.first + 1)) << t.heading;
    for (const auto& row : rows) {
      ASSERT_GT(row.size(), t.nameColumn) << t.heading;
      EXPECT_EQ(t.name(std::stoi(row[0])), row[t.nameColumn]) << t.heading << ", " << row[0];
    }
  }
}

// The constant a table writes for an item or a clue page spells that row's name in the design
// ("the diary key": kDiaryKey), and the design gives that name to that number.
TEST_F(HouseTest, TheTablesConstantsSpellTheDesignsNames) {
  struct Row {
    int number;
    std::string constant, name;
  };
  // "the monkey's paper" -> "MonkeysPaper"
  auto spelled = [](std::string name) {
    if (name.rfind("the ", 0) == 0) name.erase(0, 4);
    std::string out;
    bool upper = true;
    for (char c : name) {
      if (c == '\'') continue;
      if (!std::isalnum(static_cast<unsigned char>(c))) {
        upper = true;
      } else {
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
      }
    }
    return out;
  };
#define SR_ROW(number, constant, name) {number, #constant, name},
  const std::vector<Row> items = {SR_HOUSE_ITEMS(SR_ROW)};
  const std::vector<Row> pages = {SR_HOUSE_CLUE_PAGES(SR_ROW)};
#undef SR_ROW
  struct Table {
    std::string heading;
    std::size_t nameColumn;
    const std::vector<Row>& rows;
  };
  for (const Table& t : {Table{"## The items", 1, items}, Table{"## The clue pages", 2, pages}}) {
    std::map<int, std::string> design;
    for (const auto& row : rowsUnder(t.heading)) design[std::stoi(row[0])] = row[t.nameColumn];
    EXPECT_EQ(t.rows.size(), design.size()) << t.heading;
    for (const Row& r : t.rows) {
      EXPECT_EQ(r.name, design[r.number]) << t.heading << ", " << r.number;
      EXPECT_EQ(r.constant, spelled(r.name)) << t.heading << ", " << r.number;
    }
  }
}

}  // namespace
}  // namespace sr::testing
