#include "game/Layout/MapLayout.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/platform/Random.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Layout::MapLayout, "Layout.MapLayout");

namespace Layout {

namespace {
const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("MapLayout");
  return log;
}
}  // namespace

int MapLayout::GetTotalGroups(int availableCount) const {
  Log()->Method("availableCount={AvailableCount}", availableCount, "GetTotalGroups");
  std::vector<std::pair<int, int>> groups;  // page, slots; in first-occurrence order
  for (const MapLayoutInfo& info : mapLayoutInfos) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == info.group; });
    if (it == groups.end())
      groups.emplace_back(info.group, 1);
    else
      ++it->second;
  }
  int pages = 0;
  int slots = 0;
  for (const auto& [page, count] : groups) {
    Log()->Debug("{GroupingKey} count {Count}", page, count);
    ++pages;
    slots += count;
    if (slots >= availableCount) break;
  }
  return pages;
}

std::vector<int> MapLayout::GetColumnsForCount(int count, const std::function<float()>& value01) {
  switch (count) {
    case 6: return {3, 3};
    case 5: return value01() >= 0.5f ? std::vector<int>{3, 2} : std::vector<int>{2, 3};
    case 4: return {2, 2};
    default: return {count};
  }
}

Engine::Vector2 MapLayout::LayoutGroup(const std::vector<Engine::LayoutRect*>& cards) const {
  if (cards.empty()) return {0, 0};  // an empty page takes no room, margin included
  const Engine::Vector2 size = cards.front()->Size();
  const float w = size.x;
  const float h = size.y;
  const std::vector<int> rows = GetColumnsForCount(static_cast<int>(cards.size()), [] { return Engine::Random::Value(); });
  const float count = static_cast<float>(rows.size());
  const float height = h * count + spacing.y * (count - 1);
  float y = -height / 2;
  float widest = 0;
  std::size_t next = 0;
  for (int n : rows) {
    const float across = static_cast<float>(n);
    const float width = w * across + spacing.x * (across - 1);
    widest = std::max(widest, width);
    float x = -width / 2;
    for (int i = 0; i < n && next < cards.size(); ++i, ++next) {
      cards[next]->SetAnchoredPosition({x + w / 2, -(y + h / 2)});
      x += w + spacing.x;
    }
    y += h + spacing.y;
  }
  return {widest + margin.x, height + margin.y};
}

void MapLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "spacing", spacing);
  ctx.Read(data, "margin", margin);
  ctx.ReadRecords(data, "mapLayoutInfos", "card slots", mapLayoutInfos,
                  [&](const nlohmann::json& entry, MapLayoutInfo& info) { ctx.Read(entry, "group", info.group); });
}

}  // namespace Layout
