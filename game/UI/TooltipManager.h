#pragma once
// The tooltip overlay of a screen: the one tooltip view and the switch the screen turns on when
// it is ready for tooltips. Bound by the user-interface installer.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Player {
class PlayerSettings;
}

namespace UI {

class Tooltip;

class TooltipManager : public Engine::Component {
 public:
  // Only while enabled: the text set, the view shown and opened.
  void Open(const std::string& content, const std::string& header);
  void Close();

  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool value) { isEnabled_ = value; }
  Tooltip* GetTooltip() const { return tooltip_.Get(); }
  void SetTooltip(Tooltip* tooltip);

  // Whether hover tooltips and nudges show at all: the player setting's answer, unless a build
  // or a test turned it round.
  static bool GetShowTooltips(const Player::PlayerSettings* settings);
  static void SetShowTooltipsOverride(std::optional<bool> value) { showTooltipsOverride_ = value; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<Tooltip> tooltip_;
  bool isEnabled_ = false;
  static inline std::optional<bool> showTooltipsOverride_;
};

}  // namespace UI
