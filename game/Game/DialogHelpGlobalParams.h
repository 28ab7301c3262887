#pragma once
// The help texts' parameters for the sequence mode: SEQUENCE_EASY, SEQUENCE_RELAXED,
// SEQUENCE_TIMED and SEQUENCE_HARD are the seconds a label stays on the list at that difficulty,
// written in the invariant culture. A global provider of the localization while enabled.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/text/Localization.h"

namespace Game {
class SequenceTimings;
}

namespace HelpInfo {

class DialogHelpGlobalParams : public Engine::Component, public Engine::Text::ILocalizationParams {
 public:
  std::optional<std::string> GetParameterValue(std::string_view name) const override;

  const Game::SequenceTimings* sequenceTimings = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace HelpInfo
