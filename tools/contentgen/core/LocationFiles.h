#pragma once
// A location description read into what its files need, and those files: the item layout
// template ("Resources/Scenes/<name>.json"), the engine scene ("Scenes/<name>.json"), the level
// list, the item texts of each language and the terms of its title and state.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/contentgen/core/Color.h"
#include "tools/contentgen/core/AlphaOps.h"
#include "tools/contentgen/core/Fields.h"
#include "tools/contentgen/core/Image.h"
#include "tools/contentgen/core/Location.h"
#include "tools/contentgen/core/SceneArt.h"

namespace ContentGen {

struct LocationSet {
  std::string id;
  bool interactive = false;
  std::vector<std::string> items;
};

struct LocationRecipe {
  std::string name;
  std::string levelsFolder;  // "Levels.SE"
  std::vector<std::string> languages;
  std::map<std::string, std::string> title;  // by language
  std::string stateName;
  std::map<std::string, std::string> stateTitle, capital, largestCity, admitted;  // by language
  std::string motto, capitalName, largestCityName, admittedText;  // as the state card shows them
  std::string emblem;
  Color color;
  PlaceOptions place;
  std::vector<Piece> pieces;
  SceneLight light;
  std::vector<Prop> props;  // the scenery and the decoys, painted into the background
  int decoys = 0;
  std::vector<std::string> coverGlyphs;  // decoys that may be drawn over a listed item
  float coverShare = 0.0f;  // of the listed items, how many get one
  std::vector<LocationSet> sets;
  // Item texts: language -> key -> text.
  std::map<std::string, std::map<std::string, std::string>> texts;
  nlohmann::ordered_json levels;  // the level set's plan
};

std::string Upper(const std::string& text);

// The fewest decoys a location's clutter may have: a scene is searched among well over a hundred.
inline constexpr int kMinDecoys = 120;

// Reads a "location" entry; `levelSet` is the "levelset" entry (languages, per-location counts of
// shields, robots and characters, the level plan).
LocationRecipe ReadLocation(Fields& f, const std::string& name, const nlohmann::ordered_json& levelSet);

// Every text file of the location: (path below the output folder, contents).
std::vector<std::pair<std::string, std::string>> LocationFiles(const LocationRecipe& recipe);

// The state's outline fitted into a square, when the pack has the outlines: white masks of its
// coverage, of a band inside its edge and of a band outside it, and its label point.
struct StateShape {
  Image mask;
  Image inner;
  Image outer;
  Point label;
};

// A perforated stamp: the state's shape in its colour with the emblem in a corner, or the emblem
// alone without a shape.
Image MakeStamp(const Image& emblem, const Color& color, const StateShape* shape);
// The state's picture of the loading card and the postcard: its shape in its colour, white-edged,
// with the emblem on it; without a shape a round badge of the emblem.
Image MakeStateBadge(const Image& emblem, const Color& color, const StateShape* shape);

}  // namespace ContentGen
