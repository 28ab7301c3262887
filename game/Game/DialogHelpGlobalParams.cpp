#include "game/Game/DialogHelpGlobalParams.h"

#include <array>
#include <utility>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/Game/SequenceTimings.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::DialogHelpGlobalParams, "HelpInfo.DialogHelpGlobalParams");

namespace HelpInfo {

std::optional<std::string> DialogHelpGlobalParams::GetParameterValue(std::string_view name) const {
  using Difficulty = Player::PlayerSettings::Difficulty;
  static constexpr std::array<std::pair<std::string_view, Difficulty>, 4> names{{
      {"SEQUENCE_EASY", Difficulty::Easy},
      {"SEQUENCE_RELAXED", Difficulty::Relaxed},
      {"SEQUENCE_TIMED", Difficulty::Timed},
      {"SEQUENCE_HARD", Difficulty::Hard},
  }};
  if (!sequenceTimings) return std::nullopt;
  for (const auto& [parameter, difficulty] : names)
    if (parameter == name)
      return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0}",
                                  sequenceTimings->GetTimingForDifficulty(difficulty));
  return std::nullopt;
}

void DialogHelpGlobalParams::OnEnable() {
  Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  localization.AddGlobalParamsProvider(this);
  // Texts already shown were written before the values were known.
  localization.LocalizeAll();
}

void DialogHelpGlobalParams::OnDisable() { Engine::Text::Localization::Current().RemoveGlobalParamsProvider(this); }

void DialogHelpGlobalParams::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Game::SequenceTimings* timings = nullptr;
  if (ctx.ReadAsset(data, "sequenceTimings", timings)) sequenceTimings = timings;
}

}  // namespace HelpInfo
