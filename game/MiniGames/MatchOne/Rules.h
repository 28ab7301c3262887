#pragma once
// Match-One's rules: a grid of covered cells, each holding one item, and target panels that each
// own one target (an item record or the wildcard). Tapping the board item a panel names (or any
// item through a wildcard panel) consumes that panel's target, uncovers the item's cell, and once
// the item has faded its column falls one cell, a new item drops in from above and the panel
// gets a new target. Won when no covered cell is left; it cannot be lost.
//
// One match is in flight at a time: from a match until its column has landed, taps are refused,
// so two falls never share a column.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Playkit {
class Random;
}

namespace MiniGames::MatchOne {

struct ItemRecord {
  std::string id;
  int group = 0;
  bool isWildCard = false;  // left out of the groups
};

struct Level {
  int maxRows = 0;
  int maxCols = 0;
  std::vector<bool> holes;  // one entry per cell, row-major, row 0 at the bottom
  std::vector<ItemRecord> items;
  bool isGrouped = false;
  float wildCardChance = 0;
  int missedPenalty = 0;
  int clearFactor = 3;
  int panels = 3;
  int matchScore = 0;  // a match on an uncovered cell
  int clearScore = 0;  // a match on a covered cell
};

// Why a level cannot be played (a grid list of the wrong length, no cell, no item), or none.
std::optional<std::string> Validate(const Level& level);

// The target of a panel that is the wildcard.
inline constexpr int WildCard = -1;

// A shuffle bag of one group's records: each handed out once per cycle, every cycle freshly
// shuffled.
class ItemGroup {
 public:
  ItemGroup(int group, int firstItem) : group_(group), items_{firstItem} {}
  void Add(int item) { items_.push_back(item); }
  void Randomize(Playkit::Random& random);
  int GetNewRandomItem(Playkit::Random& random);
  int Group() const { return group_; }
  const std::vector<int>& Items() const { return items_; }

 private:
  int group_;
  std::vector<int> items_;
  std::size_t index_ = 0;
};

// Consecutive records of one group number make one group; records that carry the wildcard mark,
// and records of group -1 at the head of the list, join none.
std::vector<ItemGroup> MakeGroups(const std::vector<ItemRecord>& items, Playkit::Random& random);

struct Cell {
  int row = 0;
  int col = 0;
  bool isHole = false;
  bool isCovered = false;
  std::optional<int> item;  // serial of the board item on it
};

struct BoardItem {
  int serial = 0;
  int record = 0;
  int row = 0;
  int col = 0;
  bool isFalling = false;
};

class Rules {
 public:
  // Said once per fallback (a draw that had nothing eligible).
  using Log = std::function<void(const std::string&)>;

  // Fills every cell and chooses a target per panel. The level must be valid
  // (std::invalid_argument otherwise).
  Rules(Level level, Playkit::Random& random, Log log = {});

  const Level& GetLevel() const { return level_; }
  const Cell& GetCell(int row, int col) const;
  const std::vector<Cell>& Cells() const { return cells_; }
  // The items on the board in the order they were added.
  const std::vector<BoardItem>& BoardItems() const { return items_; }
  const BoardItem* FindItem(int serial) const;
  // Each panel's target: a record, WildCard, or none while its matched item fades.
  const std::vector<std::optional<int>>& Targets() const { return targets_; }
  int Covered() const;
  bool GetIsWon() const { return Covered() == 0; }
  bool GetIsDropping() const { return isDropping_; }

  struct Tap {
    enum class Kind { Ignored, Miss, Match } kind = Kind::Ignored;
    int panel = -1;
    int row = 0;
    int col = 0;
    bool wasCovered = false;
    bool viaWildCard = false;
    int points = 0;
    bool isWon = false;
  };
  // A tap on a board item: a target naming its record is taken before a wildcard.
  Tap TapItem(int serial);

  struct Move {
    int serial = 0;
    int fromRow = 0;
    int toRow = 0;
  };
  struct Fall {
    int col = 0;
    std::vector<Move> moves;  // lowest first; the new item last, from one row above the top cell
    int panel = -1;
    std::optional<int> target;  // the panel's new target
  };
  // After the matched item has faded: its column falls and its panel takes a new target.
  Fall FallColumn();
  // The fall has landed: taps are taken again.
  void Land();

  // A hint: an item a target names on a covered cell, else any item a target names, else (with a
  // wildcard target) any item. None when nothing can be hinted.
  std::optional<int> HintItem();

 private:
  Cell& CellAt(int row, int col);
  int NewRecord();
  int AddItem(int record, int row, int col);
  std::optional<int> ChooseTarget(int panel);
  bool GetIsOnBoard(int record) const;
  bool GetIsTarget(int record) const;
  void Fallback(const std::string& what) const;

  Level level_;
  Playkit::Random* random_;
  Log log_;
  std::vector<Cell> cells_;
  std::vector<BoardItem> items_;
  std::vector<ItemGroup> groups_;
  std::size_t shuffleIndex_ = 0;
  std::vector<std::optional<int>> targets_;
  int nextSerial_ = 1;
  bool isDropping_ = false;
  std::optional<Cell> pendingCell_;
  int pendingPanel_ = -1;
};

}  // namespace MiniGames::MatchOne
