#pragma once
// The outlines of the US states (content/gen/data/us_states.json, made by tools/usmap) and the
// pictures drawn from them: the background map's states, the state pictures and the stamps.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentgen/core/AlphaOps.h"
#include "tools/contentgen/core/Image.h"

namespace ContentGen {

// In pixels of the reference layout, y down, from its top-left corner.
struct Bounds {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

struct StateOutline {
  std::string code;  // postal: "TX"
  std::string name;  // "Texas"
  std::string inset;  // "lower48", "alaska" or "hawaii"
  std::vector<Polygon> rings;  // land
  std::vector<Polygon> islands;  // land inside a lake: drawn over the lakes' cut
  std::vector<size_t> lakes;  // indexes into StateOutlines::lakes, cut out of the rings
  Point label;  // where a label has the most room
  float labelRoom = 0.0f;  // that room: the distance to the nearest edge
  std::optional<Point> labelOutside;  // too small for a label inside: where it stands instead
  std::vector<std::string> neighbours;  // postal codes

  Bounds GetBounds() const;
};

struct StateOutlines {
  int width = 0;
  int height = 0;
  std::vector<Polygon> lakes;
  std::vector<StateOutline> states;

  // By name ("New Jersey") or postal code ("NJ"); none when there is no such state.
  const StateOutline* Find(std::string_view nameOrCode) const;
};

// Reads and checks the file: every ring has three points or more and lies on the layout, every
// lake index and neighbour exists. Throws ContentGen::Error naming the file and the state.
StateOutlines ReadStateOutlines(const std::filesystem::path& file);

// Where a state is drawn into a picture: the layout point (left, top) lands on the picture's
// pixel (0, 0), at `scale` picture pixels per layout pixel.
struct StatePlacement {
  float left = 0.0f;
  float top = 0.0f;
  float scale = 1.0f;
  int width = 0;
  int height = 0;
};

// The state fitted into a `size` x `size` picture, `padding` pixels clear of its edges, centred.
StatePlacement FitState(const StateOutline& state, int size, int padding);

// The state's coverage, anti-aliased: white with the coverage as alpha.
Image DrawStateMask(const StateOutline& state, const StateOutlines& all, const StatePlacement& place);

// A band `width` picture pixels wide along the state's edges (its coast, borders and lake shores),
// inside or outside the mask the same placement gives; white with the coverage as alpha.
Image DrawStateEdge(const StateOutline& state, const StateOutlines& all, const StatePlacement& place, const Image& mask,
                    float width, bool inside);

// One of `count` colours per state, no two neighbours alike where `count` allows (largest first,
// then the first colour free): indexes in the order of `all.states`.
std::vector<int> MapColours(const StateOutlines& all, int count);

}  // namespace ContentGen
