#pragma once
// The timer label: minutes and seconds, dashes until the first time is shown.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class PanelTime : public Panekit::UIBehaviour {
 public:
  static constexpr const char* NoTimeText = "<mspace=20>--:--</mspace>";

  void ShowTime(int min, int sec);
  static std::string FormatTime(int min, int sec);

  Engine::Ref<Engine::UI::Label> timeLabel;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  int shownMin_ = -1;
  int shownSec_ = -1;
};

}  // namespace Game
