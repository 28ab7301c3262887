#include "tools/contentgen/core/Sidecar.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace ContentGen {
namespace {

using Json = nlohmann::ordered_json;

// Hundredths of a pixel are plenty for a collider and keep the file short; whole numbers are
// written without a fraction.
Json Round2(float value) {
  const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
  if (rounded == std::floor(rounded) && std::abs(rounded) < 1e15) return static_cast<long long>(rounded);
  return rounded;
}

Json PolygonJson(const Polygon& polygon) {
  Json points = Json::array();
  for (const Point& p : polygon) points.push_back(Json::array({Round2(p.x), Round2(p.y)}));
  return points;
}

}  // namespace

std::string SidecarJson(const Sidecar& sidecar) {
  Json json;
  json["pixelsPerUnit"] = Round2(sidecar.pixelsPerUnit);
  json["pivot"] = Json::array({Round2(sidecar.pivotX), Round2(sidecar.pivotY)});
  if (sidecar.border) json["border"] = *sidecar.border;
  if (!sidecar.outline.empty()) json["outline"] = PolygonJson(sidecar.outline);
  if (!sidecar.rects.empty()) {
    Json rects = Json::array();
    for (const SubRect& r : sidecar.rects) {
      rects.push_back(Json{{"name", r.name}, {"rect", Json::array({r.x, r.y, r.width, r.height})}});
    }
    json["rects"] = rects;
  }
  if (!sidecar.items.empty()) {
    Json items = Json::array();
    for (const PlacedItem& item : sidecar.items) {
      Json entry{{"name", item.name},
                 {"item", item.item},
                 {"center", Json::array({Round2(item.centreX), Round2(item.centreY)})},
                 {"size", Json::array({Round2(item.width), Round2(item.height)})},
                 {"rotation", Round2(item.rotation)}};
      if (item.flipX) entry["flip"] = true;
      entry["outline"] = PolygonJson(item.outline);
      items.push_back(entry);
    }
    json["items"] = items;
  }
  return json.dump() + "\n";
}

}  // namespace ContentGen
