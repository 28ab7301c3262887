#pragma once
// The jigsaw's rules, apart from any drawing: the pieces on the board (their places in the frame
// the piece layers share, their solved places, their turns as whole rotation steps), the
// neighbours of the solved picture, the attach test on a drop, the groups of joined pieces with
// their boxes, the board's edge for a dragged group, the trays' order, the start deal, the hint
// and the win. The screen moves its pieces where these rules say.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Playkit/BoundsUtility.h"

namespace Playkit {
class Random;
}

namespace MiniGames::Jigsaw {

enum class PieceState { InTray = 0, OverTray = 1, OnTable = 2, InGroup = 3 };

struct Settings {
  float attachDistance = 20;  // largest error of a pair's relative place at which they join
  float rotationStep = 90;    // degrees of one turn step
  float boundsTolerance = 1;  // share of a dragged group's box that must stay on the board
  int groupScore = 100;       // points per join
};

// One piece as the level places it: its solved place and its size, both in the layers' frame.
struct PieceSpec {
  Engine::Vector2 lockedPosition;
  Engine::Vector2 size;
};

// The most pieces of a level, and the most steps of a turn (a step of half a degree).
inline constexpr int MaxPieces = 200;
inline constexpr int MaxStepsPerTurn = 720;

// Why a level cannot be played, or none: two to MaxPieces pieces of a positive size, at least one
// tray, a chance of start turns from 0 to 1, and with turns a step that cuts the full turn into
// two to MaxStepsPerTurn whole steps.
std::optional<std::string> Validate(int pieceCount, int trayCount, float rotationWeight, float rotationStep);

// Whole steps of a full turn: 360 / step, rounded half to even (0 for a step that is not positive,
// at most MaxStepsPerTurn + 1).
int StepsPerTurn(float rotationStep);
// The angle in degrees, brought to (-180, 180].
float NormalizedAngle(float degrees);

class Rules {
 public:
  struct Piece {
    int index = 0;
    Engine::Vector2 lockedPosition;
    Engine::Vector2 size;
    Engine::Vector2 position;
    int steps = 0;  // the turn, in rotation steps
    PieceState state = PieceState::InTray;
    int group = -1;  // its group's id, -1 while loose
    int tray = -1;   // the tray that holds it, -1 outside the trays
    std::vector<int> adjacent;  // solved-picture neighbours not yet joined to it directly
  };
  struct Group {
    int id = 0;
    std::vector<int> pieces;  // in join order
    Playkit::Bounds bounds;
    bool isLive = true;
  };
  struct Join {
    int piece1 = 0;  // the piece whose drop made the join
    int piece2 = 0;  // its neighbour
    int points = 0;
  };
  struct Hint {
    int piece = 0;               // the piece that pulses where it lies
    Engine::Vector2 at;          // where its copy pulses: where it would go
  };

  // The pieces lie unturned at their solved places; their neighbours are found there. `groupBounds`
  // is the board area in the same frame.
  Rules(std::vector<PieceSpec> pieces, Settings settings, Playkit::Bounds groupBounds);

  const Settings& GetSettings() const { return settings_; }
  int PieceCount() const { return static_cast<int>(pieces_.size()); }
  const Piece& GetPiece(int piece) const { return pieces_.at(static_cast<std::size_t>(piece)); }
  const std::vector<Piece>& Pieces() const { return pieces_; }
  // The live groups in creation order.
  std::vector<const Group*> Groups() const;
  const Group* GroupOf(int piece) const;
  const Playkit::Bounds& GroupBounds() const { return groupBounds_; }

  // The piece's box where it lies, turned by its angle.
  Playkit::Bounds BoxOf(int piece) const;
  float AngleOf(int piece) const;
  // True when the boxes do not meet, or when a's centre lies outside b's x range and outside its
  // y range: pieces meeting only at a corner are no neighbours.
  static bool GetIsNotAdjacent(const Playkit::Bounds& a, const Playkit::Bounds& b);

  // --- the deal ---
  // Deals the pieces into `trayCount` trays in runs of ceil(N / T), in order or shuffled with
  // `random`; each piece starts turned by 1..steps-1 steps when `chance()` is below
  // `rotationWeight`. The level must be valid.
  void Deal(int trayCount, bool shuffle, float rotationWeight, Playkit::Random& random,
            const std::function<float()>& chance);
  int TrayCount() const { return static_cast<int>(trays_.size()); }
  const std::vector<int>& Tray(int tray) const { return trays_.at(static_cast<std::size_t>(tray)); }

  // --- trays ---
  // The piece leaves its tray and lies on the board at `position`.
  void LiftFromTray(int piece, Engine::Vector2 position);
  // A loose piece goes into `tray` before the piece at `index`; an index of -1 or past the end
  // puts it last.
  void InsertIntoTray(int piece, int tray, int index);
  // A dragged loose piece is over a tray (OverTray) or not (OnTable).
  void SetOverTray(int piece, bool isOver);

  // --- moves ---
  void MovePiece(int piece, Engine::Vector2 position);
  // Moves the piece's group so that the piece lies at `position`, keeping the group's shape, when
  // the group's box stays on the board by the tolerance; false (nothing moves) otherwise.
  bool MoveGroup(int piece, Engine::Vector2 position);
  // Whether a box may stand there: its share on the board is at least the tolerance.
  bool GetCanPlaceGroupAt(const Playkit::Bounds& box) const;
  // Turns a loose piece to `steps` steps (any whole number; kept within one turn).
  void Rotate(int piece, int steps);

  // --- the drop ---
  // A piece released on the board: a group's other pieces test first (last to first), then the
  // piece itself; every join is returned in order.
  std::vector<Join> Drop(int piece);

  // --- the state ---
  // Pieces not yet in a group, on the board and in the trays.
  int Remaining() const;
  bool GetIsCompleted() const;
  int Score() const { return score_; }
  // The board's pieces in drawing order: a group's pieces first, loose pieces in drop order.
  const std::vector<int>& Placed() const { return placed_; }

  // The next hint, or none. `isVisibleInTray` says whether a piece in a tray can be seen there.
  std::optional<Hint> FindHint(const std::function<bool(int)>& isVisibleInTray) const;

 private:
  Piece& At(int piece) { return pieces_.at(static_cast<std::size_t>(piece)); }
  Group& GroupAt(int id) { return groups_.at(static_cast<std::size_t>(id)); }
  void CheckCanGroup(int piece, std::vector<Join>& joins);
  bool OnGroup(int piece1, int piece2);
  void Add(Group& group, int piece, bool snapPosition);
  void Merge(Group& into, int adjacent, int movingPiece);
  void UpdateBounds(Group& group);
  void RemoveFromTray(int piece);
  void Place(int piece, bool asFirst);
  Hint GroupHint(int piece, int adjacent) const;

  Settings settings_;
  Playkit::Bounds groupBounds_;
  std::vector<Piece> pieces_;
  std::vector<Group> groups_;  // by id; merged groups stay, not live
  std::vector<std::vector<int>> trays_;
  std::vector<int> placed_;
  int score_ = 0;
};

}  // namespace MiniGames::Jigsaw
