#pragma once
// One entry of the word panel: the word in letter pictures, struck through once it is found.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::WordSearch {

class PanelWord : public Panekit::UIBehaviour {
 public:
  // One picture per letter ('A' is entry 0 of `characterSprites`), the strike-through over them.
  void Setup(const std::string& word, const std::vector<Engine::Sprite*>& characterSprites);
  void OnWordFound();

  std::vector<Engine::UI::Image*> images;
  Engine::Ref<Engine::UI::Image> stroke;
  int size = 48;
  float duration = 0.3f;
  float foundAlpha = 0.4f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace MiniGames::WordSearch
