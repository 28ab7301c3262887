/*
 * Runs a Match-One board from validated level to win, drawing items from shuffled groups and
 * naming targets on panels. The constructor fills the cells and then the targets. After that a
 * matching TapItem empties a cell, FallColumn closes the gap and refills the panel, and Land lets
 * taps through again, in that order. Cells, board items and targets are linked by serials and
 * record indices, so a step that moves an item must update both its cell and its BoardItem.
 */
#include "game/MiniGames/MatchOne/Rules.h"

#include <algorithm>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::MatchOne {

std::optional<std::string> Validate(const Level& level) {
  if (level.maxRows <= 0 || level.maxCols <= 0) return "the grid has no cells";
  // Checked before the product below, which therefore stays at 400 or less.
  if (level.maxRows > 20 || level.maxCols > 20) return "the grid is larger than 20 x 20";
  if (level.holes.size() != static_cast<std::size_t>(level.maxRows * level.maxCols))
    return "the grid list holds " + std::to_string(level.holes.size()) + " entries for " +
           std::to_string(level.maxRows * level.maxCols) + " cells";
  if (std::all_of(level.holes.begin(), level.holes.end(), [](bool hole) { return hole; })) return "every cell is a hole";
  // Guarantees that MakeGroups yields at least one group, which NewRecord needs for its modulo and
  // indexing.
  if (std::none_of(level.items.begin(), level.items.end(), [](const ItemRecord& r) { return !r.isWildCard && r.group != -1; }))
    return "the item set has no item";
  if (level.panels <= 0) return "there is no target panel";
  return std::nullopt;
}

void ItemGroup::Randomize(Playkit::Random& random) {
  std::vector<int> shuffled;
  for (int item : Playkit::EnumerableEx::Shuffle(items_, random)) shuffled.push_back(item);
  items_ = std::move(shuffled);
}

// With three items the fourth call reshuffles and starts over, so the last item of one cycle may
// also be the first of the next.
int ItemGroup::GetNewRandomItem(Playkit::Random& random) {
  if (index_ >= items_.size()) {
    index_ = 0;
    Randomize(random);
  }
  return items_[index_++];
}

std::vector<ItemGroup> MakeGroups(const std::vector<ItemRecord>& items, Playkit::Random& random) {
  std::vector<ItemGroup> groups;
  int current = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const ItemRecord& record = items[static_cast<std::size_t>(i)];
    // Skipped without ending the run, so a wildcard between two records of group 1 does not split
    // them.
    if (record.isWildCard) continue;
    // Only neighbours are compared: group numbers 1, 1, 2, 1 give three groups, holding records 0
    // and 1, 2, and 3.
    if (record.group != current) {
      if (!groups.empty()) groups.back().Randomize(random);
      current = record.group;
      groups.emplace_back(record.group, i);
    } else if (!groups.empty()) {
      groups.back().Add(i);
    }
  }
  if (!groups.empty()) groups.back().Randomize(random);
  std::vector<ItemGroup> shuffled;
  for (const ItemGroup& group : Playkit::EnumerableEx::Shuffle(groups, random)) shuffled.push_back(group);
  return shuffled;
}

// The generator is kept by pointer and must outlive this object.
Rules::Rules(Level level, Playkit::Random& random, Log log) : level_(std::move(level)), random_(&random), log_(std::move(log)) {
  if (auto problem = Validate(level_)) throw std::invalid_argument(*problem);
  groups_ = MakeGroups(level_.items, random);
  for (int row = 0; row < level_.maxRows; ++row)
    for (int col = 0; col < level_.maxCols; ++col) {
      const bool hole = level_.holes[static_cast<std::size_t>(row * level_.maxCols + col)];
      // Holes start uncovered, so they never hold up the win.
      cells_.push_back(Cell{row, col, hole, !hole, std::nullopt});
    }
  // Each draw sees the items already placed, so a record repeats only once no group has a free
  // one.
  for (Cell& cell : cells_)
    if (!cell.isHole) cell.item = AddItem(NewRecord(), cell.row, cell.col);
  // All panels start empty and are filled in turn, letting each choice avoid the targets named
  // before it.
  targets_.assign(static_cast<std::size_t>(level_.panels), std::nullopt);
  for (int panel = 0; panel < level_.panels; ++panel) targets_[static_cast<std::size_t>(panel)] = ChooseTarget(panel);
}

// The index is row * maxCols + col, so row 2, column 3 of a 5-column grid is cell 13. Keep col
// below maxCols: only the combined index is range-checked.
const Cell& Rules::GetCell(int row, int col) const {
  return cells_.at(static_cast<std::size_t>(row * level_.maxCols + col));
}

Cell& Rules::CellAt(int row, int col) { return cells_.at(static_cast<std::size_t>(row * level_.maxCols + col)); }

// The pointer goes into items_ and is good only until an item is added or erased.
const BoardItem* Rules::FindItem(int serial) const {
  auto it = std::find_if(items_.begin(), items_.end(), [serial](const BoardItem& item) { return item.serial == serial; });
  return it == items_.end() ? nullptr : &*it;
}

int Rules::Covered() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.isCovered; }));
}

void Rules::Fallback(const std::string& what) const {
  if (log_) log_(what);
}

bool Rules::GetIsOnBoard(int record) const {
  return std::any_of(items_.begin(), items_.end(), [record](const BoardItem& item) { return item.record == record; });
}

bool Rules::GetIsTarget(int record) const {
  return std::any_of(targets_.begin(), targets_.end(), [record](const std::optional<int>& t) { return t == record; });
}

int Rules::NewRecord() {
  std::size_t g;
  // Grouped levels pick a random group on each draw; the others take the groups in turn, so three
  // groups go 0, 1, 2, 0.
  if (level_.isGrouped) {
    g = static_cast<std::size_t>(random_->Next(static_cast<int>(groups_.size())));
  } else {
    g = shuffleIndex_ < groups_.size() ? shuffleIndex_ : 0;
    shuffleIndex_ = g + 1;
  }
  const auto hasFree = [this](const ItemGroup& group) {
    return std::any_of(group.Items().begin(), group.Items().end(), [this](int r) { return !GetIsOnBoard(r); });
  };
  // The drawn group first, then the others in their order: a group with no free record is passed
  // over instead of drawn from again and again.
  for (std::size_t k = 0; k < groups_.size(); ++k) {
    ItemGroup& group = groups_[(g + k) % groups_.size()];
    if (!hasFree(group)) continue;
    // Within two cycles of the bag every free record comes up.
    for (std::size_t pulls = 0; pulls <= 2 * group.Items().size(); ++pulls) {
      const int record = group.GetNewRandomItem(*random_);
      if (!GetIsOnBoard(record)) return record;
    }
  }
  // Reached only when every grouped record is on the board; a duplicate is accepted so that the
  // cell still gets filled.
  const int record = groups_[g].GetNewRandomItem(*random_);
  Fallback("every item of the set is on the board: " + level_.items[static_cast<std::size_t>(record)].id +
           " shows twice");
  return record;
}

int Rules::AddItem(int record, int row, int col) {
  const int serial = nextSerial_++;
  items_.push_back(BoardItem{serial, record, row, col, false});
  return serial;
}

std::optional<int> Rules::ChooseTarget(int panel) {
  std::vector<const BoardItem*> candidates;
  std::vector<const BoardItem*> uncovered;
  for (const BoardItem& item : items_) (GetCell(item.row, item.col).isCovered ? candidates : uncovered).push_back(&item);
  // Once few covered items are left, one uncovered item joins the choice. With clearFactor 3 and
  // three covered items there are four candidates, which is also enough for the wildcard draw
  // below.
  if (candidates.size() <= static_cast<std::size_t>(std::max(level_.clearFactor, 0)) && !uncovered.empty())
    candidates.push_back(uncovered[static_cast<std::size_t>(random_->Next(static_cast<int>(uncovered.size())))]);
  const bool wildCardShown = GetIsTarget(WildCard);
  if (candidates.size() > 3 && !wildCardShown && random_->NextDouble() <= level_.wildCardChance) return WildCard;
  // Records are listed once each, so one that lies on the board twice gets no extra chance.
  std::vector<int> eligible;
  for (const BoardItem* item : candidates)
    if (!GetIsTarget(item->record) && std::find(eligible.begin(), eligible.end(), item->record) == eligible.end())
      eligible.push_back(item->record);
  if (!eligible.empty()) return eligible[static_cast<std::size_t>(random_->Next(static_cast<int>(eligible.size())))];
  if (!wildCardShown) {
    Fallback("no item left to name on panel " + std::to_string(panel) + ": it shows the wildcard");
    return WildCard;
  }
  if (!candidates.empty()) {
    Fallback("no item left to name on panel " + std::to_string(panel) + ": it repeats " +
             level_.items[static_cast<std::size_t>(candidates.front()->record)].id);
    return candidates.front()->record;
  }
  return std::nullopt;
}

Rules::Tap Rules::TapItem(int serial) {
  Tap tap;
  // A won board refuses taps even after Land.
  if (isDropping_ || GetIsWon()) return tap;
  const BoardItem* item = FindItem(serial);
  if (!item || item->isFalling) return tap;
  tap.row = item->row;
  tap.col = item->col;
  auto named = std::find(targets_.begin(), targets_.end(), std::optional<int>(item->record));
  if (named == targets_.end()) {
    named = std::find(targets_.begin(), targets_.end(), std::optional<int>(WildCard));
    tap.viaWildCard = named != targets_.end();
  }
  // A miss leaves targets, cells and items untouched, with points at 0.
  if (named == targets_.end()) {
    tap.kind = Tap::Kind::Miss;
    return tap;
  }
  tap.kind = Tap::Kind::Match;
  tap.panel = static_cast<int>(named - targets_.begin());
  named->reset();  // consumed once: a second tap cannot match through it
  Cell& cell = CellAt(item->row, item->col);
  tap.wasCovered = cell.isCovered;
  tap.points = cell.isCovered ? level_.clearScore : level_.matchScore;
  // The cover belongs to the cell, not the item, so whatever falls in later lies on an uncovered
  // cell.
  cell.isCovered = false;
  cell.item.reset();
  // From here item no longer points at the tapped piece; its row and column were copied into tap
  // earlier.
  items_.erase(items_.begin() + (item - items_.data()));
  isDropping_ = true;
  pendingCell_ = cell;
  pendingPanel_ = tap.panel;
  tap.isWon = GetIsWon();
  return tap;
}

Rules::Fall Rules::FallColumn() {
  if (!pendingCell_) throw std::logic_error("a column falls only after a match");
  const Cell bottom = *pendingCell_;
  // Reset at once, so a second call for the same match throws instead of dropping another item.
  pendingCell_.reset();
  Fall fall;
  fall.col = bottom.col;
  std::vector<int> rows;  // the cell and the non-hole cells above it, lowest first
  for (int row = bottom.row; row < level_.maxRows; ++row)
    if (!GetCell(row, bottom.col).isHole) rows.push_back(row);
  // Going upwards, each target cell has already been emptied. If the match was in row 1 and row 2
  // is a hole, rows is 1, 3: the item in row 3 moves to row 1 and the new one enters row 3 from
  // row 4.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    Cell& from = CellAt(rows[i], bottom.col);
    Cell& to = CellAt(rows[i - 1], bottom.col);
    if (!from.item) continue;
    for (BoardItem& item : items_)
      if (item.serial == *from.item) {
        item.row = to.row;
        item.isFalling = true;
      }
    fall.moves.push_back(Move{*from.item, from.row, to.row});
    to.item = from.item;
    from.item.reset();
  }
  Cell& top = CellAt(rows.back(), bottom.col);
  // The matched item has already left items_, so its record may be drawn again.
  const int serial = AddItem(NewRecord(), top.row, top.col);
  items_.back().isFalling = true;
  top.item = serial;
  fall.moves.push_back(Move{serial, top.row + 1, top.row});
  fall.panel = pendingPanel_;
  if (pendingPanel_ >= 0) {
    // Chosen after the new item is added, so that item can be named too.
    targets_[static_cast<std::size_t>(pendingPanel_)] = ChooseTarget(pendingPanel_);
    fall.target = targets_[static_cast<std::size_t>(pendingPanel_)];
  }
  pendingPanel_ = -1;
  return fall;
}

void Rules::Land() {
  for (BoardItem& item : items_) item.isFalling = false;
  isDropping_ = false;
}

// Widens the search in three passes and picks at random from the first that finds something. The
// pick uses the shared generator, so asking for a hint shifts later draws.
std::optional<int> Rules::HintItem() {
  const auto collect = [this](bool coveredOnly, bool allowWildCard) {
    std::vector<int> found;
    for (const BoardItem& item : items_) {
      const bool named = GetIsTarget(item.record) && (!coveredOnly || GetCell(item.row, item.col).isCovered);
      if (named || (allowWildCard && GetIsTarget(WildCard))) found.push_back(item.serial);
    }
    return found;
  };
  std::vector<int> candidates = collect(true, false);
  if (candidates.empty()) candidates = collect(false, false);
  if (candidates.empty()) candidates = collect(false, true);
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(random_->Next(static_cast<int>(candidates.size())))];
}

}  // namespace MiniGames::MatchOne
