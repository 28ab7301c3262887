#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/contentgen/core/AlphaOps.h"

namespace ContentGen {

// A named sub-rectangle in pixels, origin bottom-left.
struct SubRect {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An item drawn into a composed picture, in that picture's pixels (origin bottom-left, y up).
struct PlacedItem {
  std::string name;
  std::string item;  // the resource path of the item's own picture
  float centreX = 0.0f;
  float centreY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float rotation = 0.0f;  // degrees counter-clockwise
  bool flipX = false;
  Polygon outline;
};

// What `<name>.png.json` says about the picture beside it.
struct Sidecar {
  float pixelsPerUnit = 100.0f;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top
  Polygon outline;                           // origin bottom-left, y up
  std::vector<SubRect> rects;
  std::vector<PlacedItem> items;
};

// Stable key order and number format, so equal sidecars are equal bytes.
std::string SidecarJson(const Sidecar& sidecar);

}  // namespace ContentGen
