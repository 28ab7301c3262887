#pragma once
// Hidden-object locations: where a location's findable items go in its picture, and the files a
// location is made of besides its pictures (the item layout template, the engine scene, the level
// list, the item texts and the state's terms). Everything follows from the description and its
// seed, so the same description gives the same bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ContentGen {

// One object of the layout.
enum class PieceKind { Item, Special, Bonus, Hidden, DragStart, DropTarget, Cover };

struct Piece {
  std::string name;  // the object's name: the item's id
  std::string glyph;  // the emoji it is drawn from
  PieceKind kind = PieceKind::Item;
  int size = 0;            // larger side in pixels
  float x = 0, y = 0;      // centre, pixels from the top left
  float rotation = 0;      // degrees counter-clockwise
  bool flip = false;       // mirrored (in its own picture)
  int order = 0;           // drawing order
  std::string covers;      // a cover: the item it partly hides
};

inline bool GetIsFindable(const Piece& piece) { return piece.kind != PieceKind::Cover; }

// A rectangle in pixels from the top left.
struct Area {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  bool GetIsEmpty() const { return right <= left || bottom <= top; }
  bool Overlaps(const Area& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

struct PlaceOptions {
  int width = 2560;
  int height = 1600;
  // Where every findable object lies whole: what every supported screen shows of the picture,
  // less the heads-up display's bars and counters on each of them, desktop and mobile.
  Area findArea{220, 360, 2340, 1125};
  std::vector<Area> findCuts;  // parts of it that a display's panel covers on some screen
  uint32_t seed = 1;
  // Asked of each spot that is free: true takes it (the location checks that the object stands
  // out from what is under it there). None takes every free spot.
  std::function<bool(const Piece& piece, float x, float y)> accept;
};

// Places the findable pieces (their kind, name, glyph and size set; a size of 0 is drawn at
// random), turned and some mirrored, so that no two overlap and each lies wholly in the find
// area; covers are left to the location. Throws Error when a piece finds no room.
void PlacePieces(std::vector<Piece>& pieces, const PlaceOptions& options);

// A small deterministic generator: the same numbers on every platform.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  uint32_t Next();
  float Unit();                      // [0, 1)
  float Range(float low, float high);
  int Int(int low, int high);        // both included

 private:
  uint64_t state_;
};

}  // namespace ContentGen
