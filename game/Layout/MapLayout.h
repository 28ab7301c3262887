#pragma once
// The page layout of a map screen: card slot i shows entry i of the screen's list and belongs to
// the page its group names; a page's cards are placed in centred rows around the page's centre.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace Engine {
class LayoutRect;
}

namespace Layout {

struct MapLayoutInfo {
  int group = 0;  // the page, 0-based
  int Group() const { return group; }
};

class MapLayout : public Engine::DataAsset {
 public:
  Engine::Vector2 spacing{};  // x between two cards of a row, y between two rows
  Engine::Vector2 margin{};   // added to the page size LayoutGroup returns
  std::vector<MapLayoutInfo> mapLayoutInfos;

  const std::vector<MapLayoutInfo>& MapLayoutInfos() const { return mapLayoutInfos; }

  // The pages needed to show `availableCount` entries: the shortest run of pages, in the order
  // their numbers first occur, whose slots hold them all (every page when they never do).
  int GetTotalGroups(int availableCount) const;

  // Places the page's cards (slot order) in rows, all taken at the first card's size, and returns
  // the page size with the margin; an empty page has size zero.
  Engine::Vector2 LayoutGroup(const std::vector<Engine::LayoutRect*>& cards) const;

  // Cards in each row, top row first; `value01` is drawn only for a 5-card page.
  static std::vector<int> GetColumnsForCount(int count, const std::function<float()>& value01);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Layout
