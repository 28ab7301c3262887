#pragma once
// Hidden-object locations: where a location's findable items go in its picture, and the files a
// location is made of besides its pictures (the item layout template, the engine scene, the level
// list, the item texts and the state's terms). Everything follows from the description and its
// seed, so the same description gives the same bytes.
#include <cstdint>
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
  int order = 0;           // drawing order
  std::string covers;      // a cover: the item it partly hides
};

struct PlaceOptions {
  int width = 2560;
  int height = 1600;
  int margin = 90;      // from the left, right and bottom edges
  int topMargin = 150;  // the heads-up display's strip
  uint32_t seed = 1;
  // The shields, robots and characters must be found for a level to end, so they stay where every
  // display shows them: clear of the phone's bars on a 16:9 screen (which crops the picture's top
  // and bottom) and of the sides a 4:3 screen crops.
  int extrasSide = 250;
  int extrasTop = 280;
  int extrasBottom = 400;
};

// Places the pieces (their kind, name, glyph and size set; a size of 0 is drawn at random) so that
// no two findable ones overlap, then puts each cover over a part of its item. Throws Error when a
// piece finds no room.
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
