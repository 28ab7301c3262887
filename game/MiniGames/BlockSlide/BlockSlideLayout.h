#pragma once
// A block-slide level: its blocks in level order, each a block template (which fixes its axis, size
// and pictures; the key is a template of its own) at its bottom-left cell.
#include <vector>

#include "game/MiniGames/MiniGameLayoutBase.h"

namespace Engine {
class Template;
}

namespace MiniGames {

class BlockSlideLayout : public MiniGameLayoutBase {
 public:
  struct LayoutInfo {
    const Engine::Template* prefab = nullptr;
    int col = 0;
    int row = 0;
  };
  std::vector<LayoutInfo> gridLayout;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
