#include "game/MiniGames/BlockSlide/BlockSlideLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/resources/Template.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::BlockSlideLayout, "MiniGames.BlockSlideLayout");

namespace MiniGames {

void BlockSlideLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  gridLayout.clear();
  if (auto it = data.find("gridLayout"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      LayoutInfo info;
      ctx.ReadAsset(entry, "prefab", info.prefab);
      ctx.Read(entry, "col", info.col);
      ctx.Read(entry, "row", info.row);
      gridLayout.push_back(info);
    }
  }
}

}  // namespace MiniGames
