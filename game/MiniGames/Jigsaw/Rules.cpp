/*
 * Keeps the state of a jigsaw: where each piece lies, its turn, its tray or group, and the score.
 * Deal fills the trays; a piece is then lifted, moved and dropped, and Drop alone looks for joins,
 * through CheckCanGroup and OnGroup, which start, extend or merge groups. A piece's group number
 * is its index in groups_, so merged groups are marked dead and stay in the list. Loose and joined
 * pieces are drawn in the order of placed_, which Drop updates. FindHint reads the same lists to
 * suggest a next move.
 */
#include "game/MiniGames/Jigsaw/Rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Jigsaw {

namespace {
bool Intersects(const Playkit::Bounds& a, const Playkit::Bounds& b) {
  const Engine::Vector3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
  return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

Playkit::Bounds Enclose(const Playkit::Bounds& a, const Playkit::Bounds& b) {
  const Engine::Vector3 mn{std::min(a.Min().x, b.Min().x), std::min(a.Min().y, b.Min().y), 0};
  const Engine::Vector3 mx{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y), 0};
  // Bounds are given as centre and half size, hence the halves.
  return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

void Erase(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }
}  // namespace

// A step of 90 gives 4 and one of 50 gives 7, rounded from 7.2; Validate turns the second down
// because 7 * 50 is 350, not 360.
int StepsPerTurn(float rotationStep) {
  if (!(rotationStep > 0)) return 0;
  // Held below the int range in double: a step of a millionth of a degree is refused, not cast.
  return static_cast<int>(std::min(std::nearbyint(360.0 / rotationStep), static_cast<double>(MaxStepsPerTurn + 1)));
}

// Brings an angle into the range above -180 up to 180: 270 becomes -90 and 359.5 becomes -0.5, so
// a small turn either way has a small absolute value.
float NormalizedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

std::optional<std::string> Validate(int pieceCount, int trayCount, float rotationWeight, float rotationStep) {
  if (pieceCount < 2) return "a jigsaw needs at least two pieces";
  // Every piece is tested against every other when the rules are made.
  if (pieceCount > MaxPieces) return "a jigsaw of " + std::to_string(pieceCount) + " pieces has more than " + std::to_string(MaxPieces);
  if (trayCount < 1) return "the board has no tray to deal the pieces into";
  // Written as a negated range so that NaN is refused too.
  if (!(rotationWeight >= 0 && rotationWeight <= 1)) return "the chance of a start turn must lie from 0 to 1";
  // Without start turns the step is not tested, so other methods must cope with a step that does
  // not divide the turn.
  if (rotationWeight > 0) {
    const int steps = StepsPerTurn(rotationStep);
    if (steps < 2 || steps > MaxStepsPerTurn || std::abs(static_cast<float>(steps) * rotationStep - 360.0f) > 0.01f)
      return "the rotation step must cut the full turn into two or more whole steps";
  }
  return std::nullopt;
}

Rules::Rules(std::vector<PieceSpec> pieces, Settings settings, Playkit::Bounds groupBounds)
    : settings_(settings), groupBounds_(groupBounds) {
  // The whole list is filled before adjacency is tested, since BoxOf looks pieces up by index.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece piece;
    piece.index = static_cast<int>(i);
    piece.lockedPosition = piece.position = pieces[i].lockedPosition;
    piece.size = pieces[i].size;
    pieces_.push_back(piece);
  }
  // All pieces lie unturned at their solved places, so the lists describe the solved picture.
  for (Piece& piece : pieces_)
    for (const Piece& other : pieces_)
      if (other.index != piece.index && !GetIsNotAdjacent(BoxOf(piece.index), BoxOf(other.index)))
        piece.adjacent.push_back(other.index);
}

// The pointers lead into groups_ and hold only until a join starts a new group, which may move the
// vector's storage.
std::vector<const Rules::Group*> Rules::Groups() const {
  std::vector<const Group*> live;
  for (const Group& group : groups_)
    if (group.isLive) live.push_back(&group);
  return live;
}

const Rules::Group* Rules::GroupOf(int piece) const {
  const int id = GetPiece(piece).group;
  return id < 0 ? nullptr : &groups_.at(static_cast<std::size_t>(id));
}

float Rules::AngleOf(int piece) const {
  float a = std::fmod(static_cast<float>(GetPiece(piece).steps) * settings_.rotationStep, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// The upright box around the turned piece: 100 by 60 becomes 60 by 100 at 90 degrees, and about
// 113 by 113 at 45.
Playkit::Bounds Rules::BoxOf(int piece) const {
  const Piece& p = GetPiece(piece);
  const double radians = AngleOf(piece) * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::abs(std::cos(radians))), s = static_cast<float>(std::abs(std::sin(radians)));
  const float w = p.size.x * c + p.size.y * s, h = p.size.x * s + p.size.y * c;
  return {{p.position.x, p.position.y, 0}, {w / 2, h / 2, 0}};
}

// Overlap alone would also pair diagonal neighbours, whose corners can overlap. With boxes of 100
// by 100, centres (0, 0) and (90, 90) lie outside each other's span on both axes and are not
// adjacent; (0, 0) and (90, 0) share the y span and are.
bool Rules::GetIsNotAdjacent(const Playkit::Bounds& a, const Playkit::Bounds& b) {
  if (!Intersects(a, b)) return true;
  const bool outsideX = a.center.x < b.Min().x || a.center.x > b.Max().x;
  const bool outsideY = a.center.y < b.Min().y || a.center.y > b.Max().y;
  return outsideX && outsideY;
}

// Fills the trays in order and gives some pieces a start turn. Groups, positions and score are not
// reset, so it is meant for pieces that have not joined yet. Throws std::invalid_argument when the
// numbers do not pass Validate, before anything is changed.
void Rules::Deal(int trayCount, bool shuffle, float rotationWeight, Playkit::Random& random,
                 const std::function<float()>& chance) {
  if (auto problem = Validate(PieceCount(), trayCount, rotationWeight, settings_.rotationStep))
    throw std::invalid_argument(*problem);
  std::vector<int> order;
  for (const Piece& piece : pieces_) order.push_back(piece.index);
  if (shuffle) {
    std::vector<int> shuffled;
    for (int index : Playkit::EnumerableEx::Shuffle(order, random)) shuffled.push_back(index);
    order = std::move(shuffled);
  }
  const int n = PieceCount();
  // Rounded up so that the tray index below stays in range: 10 pieces in 3 trays go 4, 4 and 2.
  // The last trays can stay empty, as with 5 pieces in 4 trays: 2, 2, 1 and 0.
  const int take = (n + trayCount - 1) / trayCount;
  const int steps = StepsPerTurn(settings_.rotationStep);
  trays_.assign(static_cast<std::size_t>(trayCount), {});
  placed_.clear();
  for (int i = 0; i < n; ++i) {
    const int tray = i / take;
    Piece& piece = At(order[static_cast<std::size_t>(i)]);
    piece.steps = 0;
    // The chance is drawn for every piece, even at weight 0. The lower bound of 1 leaves out the
    // unturned step.
    if (chance() < rotationWeight) piece.steps = random.Next(1, steps);
    piece.state = PieceState::InTray;
    piece.tray = tray;
    trays_[static_cast<std::size_t>(tray)].push_back(piece.index);
  }
}

// Leaves the state as it was; the caller sets the new one. Does nothing to a piece that is in no
// tray.
void Rules::RemoveFromTray(int piece) {
  Piece& p = At(piece);
  if (p.tray >= 0) Erase(trays_.at(static_cast<std::size_t>(p.tray)), piece);
  p.tray = -1;
}

// Erasing first keeps a piece from being listed twice. The front of the list is the bottom of the
// pile.
void Rules::Place(int piece, bool asFirst) {
  Erase(placed_, piece);
  if (asFirst) placed_.insert(placed_.begin(), piece);
  else placed_.push_back(piece);
}

// The piece does not enter placed_ until it is dropped, so FindHint does not count a held piece as
// placed.
void Rules::LiftFromTray(int piece, Engine::Vector2 position) {
  RemoveFromTray(piece);
  Piece& p = At(piece);
  p.state = PieceState::OnTable;
  p.position = position;
}

void Rules::InsertIntoTray(int piece, int tray, int index) {
  Piece& p = At(piece);
  if (p.group >= 0 || tray < 0 || tray >= TrayCount()) return;
  // Removed before the index is used, so the index counts the tray without this piece: in A, B, C,
  // moving A to 1 gives B, A, C.
  RemoveFromTray(piece);
  Erase(placed_, piece);
  std::vector<int>& list = trays_[static_cast<std::size_t>(tray)];
  const bool append = index < 0 || index >= static_cast<int>(list.size());
  list.insert(append ? list.end() : list.begin() + index, piece);
  p.tray = tray;
  p.state = PieceState::InTray;
}

void Rules::SetOverTray(int piece, bool isOver) {
  Piece& p = At(piece);
  if (p.group >= 0 || p.tray >= 0) return;
  p.state = isOver ? PieceState::OverTray : PieceState::OnTable;
}

void Rules::MovePiece(int piece, Engine::Vector2 position) {
  // A joined piece takes its whole group along; if the board's edge forbids the move, the group
  // stays where it was.
  if (GetPiece(piece).group >= 0) {
    MoveGroup(piece, position);
    return;
  }
  At(piece).position = position;
}

bool Rules::GetCanPlaceGroupAt(const Playkit::Bounds& box) const {
  if (box.extents.x <= 0 || box.extents.y <= 0) return false;
  return Playkit::BoundsUtility::GetIntersectionPercentage(box, groupBounds_) >= settings_.boundsTolerance;
}

// Moves all members or none. The shifted box is tested before any position changes.
bool Rules::MoveGroup(int piece, Engine::Vector2 position) {
  const Piece& p = GetPiece(piece);
  if (p.group < 0) return false;
  Group& group = GroupAt(p.group);
  // Taken before the loop, because the grabbed piece is itself one of the members that move.
  const Engine::Vector2 delta = position - p.position;
  Playkit::Bounds moved = group.bounds;
  moved.center = moved.center + Engine::Vector3{delta.x, delta.y, 0};
  if (!GetCanPlaceGroupAt(moved)) return false;
  for (int member : group.pieces) At(member).position = At(member).position + delta;
  UpdateBounds(group);
  return true;
}

void Rules::Rotate(int piece, int steps) {
  // At least 1, so that a step of zero or less cannot cause a division by zero.
  const int perTurn = std::max(1, StepsPerTurn(settings_.rotationStep));
  Piece& p = At(piece);
  if (p.group >= 0) return;  // a joined piece lies square
  // The second modulo brings negative counts into range: with 4 steps a turn, -1 becomes 3 and 5
  // becomes 1.
  p.steps = ((steps % perTurn) + perTurn) % perTurn;
}

// Settles a released piece or group and returns the joins it made, in the order they happened. A
// piece still in a tray is left alone.
std::vector<Rules::Join> Rules::Drop(int piece) {
  std::vector<Join> joins;
  Piece& p = At(piece);
  if (p.tray >= 0) return joins;
  if (p.group >= 0) {
    // Every other piece of the group first, from the last; joins may grow the list meanwhile.
    const int id = p.group;
    // The id is kept from the start: if the group is merged into another, its old piece list
    // remains and the loop can finish. Pieces added on the way go to the end and are not visited.
    for (int i = static_cast<int>(GroupAt(id).pieces.size()) - 1; i >= 0; --i) {
      const std::vector<int>& members = GroupAt(id).pieces;
      if (i >= static_cast<int>(members.size())) continue;
      const int member = members[static_cast<std::size_t>(i)];
      if (member != piece) CheckCanGroup(member, joins);
    }
  } else {
    p.state = PieceState::OnTable;
  }
  CheckCanGroup(piece, joins);
  // A group sinks beneath the loose pieces; a loose piece lies on top of the others.
  if (const Group* group = GroupOf(piece)) {
    // Each member goes to the very front, so the group ends up there in reverse order.
    for (int member : group->pieces) Place(member, true);
  } else {
    Place(piece, false);
  }
  return joins;
}

void Rules::CheckCanGroup(int piece, std::vector<Join>& joins) {
  // Angles are compared as whole turns: a piece that is not square never joins.
  if (std::abs(NormalizedAngle(AngleOf(piece))) > 1.0f) return;
  // A copy, because each join erases from the piece's own list while the loop runs.
  const std::vector<int> adjacent = GetPiece(piece).adjacent;
  for (auto it = adjacent.rbegin(); it != adjacent.rend(); ++it) {
    const int other = *it;
    if (GetPiece(other).tray >= 0) continue;
    if (std::abs(NormalizedAngle(AngleOf(other))) > 1.0f) continue;
    if (GetIsNotAdjacent(BoxOf(piece), BoxOf(other))) continue;
    const Piece& a = GetPiece(piece);
    const Piece& b = GetPiece(other);
    // How far the two are from their solved offset, wherever on the table they lie. With a at
    // (205, 50), b at (100, 50) and a solved offset of (100, 0), the error is (5, 0), which joins
    // when attachDistance is at least 5.
    const Engine::Vector2 error = (a.position - b.position) - (a.lockedPosition - b.lockedPosition);
    if (error.Magnitude() > settings_.attachDistance) continue;
    if (!OnGroup(piece, other)) continue;
    joins.push_back({piece, other, settings_.groupScore});
    // Erased on both sides, so that the pair is neither tested nor hinted again.
    Erase(At(piece).adjacent, other);
    Erase(At(other).adjacent, piece);
  }
}

// Returns false, without scoring, when both pieces are already in one group. Otherwise piece1's
// group is absorbed by piece2's, or the loose piece goes to the group, or a new group is started.
bool Rules::OnGroup(int piece1, int piece2) {
  const int g1 = GetPiece(piece1).group, g2 = GetPiece(piece2).group;
  if (g1 >= 0 && g1 == g2) return false;
  score_ += settings_.groupScore;
  if (g1 >= 0 && g2 >= 0) {
    Merge(GroupAt(g2), piece2, piece1);
    GroupAt(g1).isLive = false;
  } else if (g1 >= 0) {
    Add(GroupAt(g1), piece2, true);
  } else if (g2 >= 0) {
    Add(GroupAt(g2), piece1, true);
  } else {
    Group group;
    group.id = static_cast<int>(groups_.size());
    groups_.push_back(group);
    // The resting neighbour goes in first and keeps its place; the second piece then snaps to it.
    Add(groups_.back(), piece2, true);
    Add(groups_.back(), piece1, true);
  }
  return true;
}

void Rules::Add(Group& group, int piece, bool snapPosition) {
  Piece& p = At(piece);
  if (snapPosition) {
    // Members share one displacement from their solved places, so the first touching one is
    // enough. A member solved at (100, 30) and lying at (130, 40) puts a piece solved at (200, 30)
    // at (230, 40).
    for (int member : group.pieces) {
      if (GetIsNotAdjacent(BoxOf(piece), BoxOf(member))) continue;
      const Piece& g = GetPiece(member);
      p.position = g.position - g.lockedPosition + p.lockedPosition;
      break;
    }
  }
  // Measured after the snap, so the group's box covers the final place.
  const Playkit::Bounds box = BoxOf(piece);
  group.bounds = group.pieces.empty() ? box : Enclose(group.bounds, box);
  p.group = group.id;
  p.state = PieceState::InGroup;
  p.tray = -1;
  group.pieces.push_back(piece);
}

void Rules::Merge(Group& into, int adjacent, int movingPiece) {
  // Fetched before Add gives movingPiece its new group number, and used again for the positions.
  const std::vector<int> moving = GroupAt(GetPiece(movingPiece).group).pieces;
  for (int piece : moving) Add(into, piece, false);
  const Piece& anchor = GetPiece(adjacent);
  for (int piece : moving) At(piece).position = anchor.position - anchor.lockedPosition + GetPiece(piece).lockedPosition;
  // The moved pieces' boxes have moved with them: the same drop's further tests and the board's
  // edge need the box they make now.
  UpdateBounds(into);
}

void Rules::UpdateBounds(Group& group) {
  if (group.pieces.empty()) return;
  // Starts from a member's box and not from the old bounds, which would otherwise never shrink or
  // follow a move.
  group.bounds = BoxOf(group.pieces.front());
  for (int piece : group.pieces) group.bounds = Enclose(group.bounds, BoxOf(piece));
}

int Rules::Remaining() const {
  int grouped = 0;
  // Only live groups count: a merged group keeps its list, and its pieces would be counted twice.
  for (const Group* group : Groups()) grouped += static_cast<int>(group->pieces.size());
  return PieceCount() - grouped;
}

// Remaining can reach 0 earlier: four pieces in two pairs leave none loose but are still two
// groups.
bool Rules::GetIsCompleted() const {
  const std::vector<const Group*> live = Groups();
  return live.size() == 1 && static_cast<int>(live.front()->pieces.size()) == PieceCount();
}

// Names `adjacent` as the piece to move and gives the place where it would fit beside `piece` as
// that lies now.
Rules::Hint Rules::GroupHint(int piece, int adjacent) const {
  const Piece& p = GetPiece(piece);
  return {adjacent, p.position - p.lockedPosition + GetPiece(adjacent).lockedPosition};
}

// Tries table moves before tray pieces: a loose piece that fits a group, then two loose
// neighbours, then a visible tray neighbour of a group, then any visible tray piece at its solved
// place. Without a visibility function no tray piece qualifies, and the result may be empty.
std::optional<Rules::Hint> Rules::FindHint(const std::function<bool(int)>& isVisibleInTray) const {
  const auto visible = [&](int piece) { return GetPiece(piece).tray >= 0 && isVisibleInTray && isVisibleInTray(piece); };
  const auto adjacentInTray = [&](int piece) -> std::optional<int> {
    for (int a : GetPiece(piece).adjacent)
      if (visible(a)) return a;
    return std::nullopt;
  };
  const auto trayHint = [&]() -> std::optional<Hint> {
    // Every tray is looked at, in order: the first one may have been emptied.
    for (const std::vector<int>& tray : trays_)
      for (int piece : tray)
        if (visible(piece)) return Hint{piece, GetPiece(piece).lockedPosition};
    return std::nullopt;
  };
  if (placed_.empty()) return trayHint();
  // A single placed piece can only be matched from a tray.
  if (placed_.size() == 1) {
    if (auto a = adjacentInTray(placed_.front())) return GroupHint(placed_.front(), *a);
    return trayHint();
  }
  std::vector<int> loose;
  for (int piece : placed_)
    if (GetPiece(piece).group < 0) loose.push_back(piece);
  for (int l : loose)
    for (int a : GetPiece(l).adjacent)
      if (GetPiece(a).group >= 0) return GroupHint(a, l);
  for (int l : loose)
    for (int p : placed_)
      if (p != l && std::find(GetPiece(p).adjacent.begin(), GetPiece(p).adjacent.end(), l) != GetPiece(p).adjacent.end())
        return GroupHint(l, p);
  for (const Group* group : Groups())
    for (int q : group->pieces)
      if (auto a = adjacentInTray(q)) return GroupHint(q, *a);
  return trayHint();
}

}  // namespace MiniGames::Jigsaw
