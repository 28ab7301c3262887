#pragma once
// The authored preset rows of the high-score list, the data asset "player_high_scores"
// ({"$type": "PlayerHighScoresTable", "playerHighScoreInfos": [{"name": ..., "score": ...}, ...]}).
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "game/Player/PlayerHighScoreInfo.h"

namespace Player {

class PlayerHighScoresTable : public Engine::DataAsset {
 public:
  static constexpr const char* DefaultResource = "player_high_scores";

  const std::vector<PlayerHighScoreInfo>& PlayerHighScoreInfos() const { return playerHighScoreInfos; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  // Authored; empty when the asset is made.
  std::vector<PlayerHighScoreInfo> playerHighScoreInfos;
};

}  // namespace Player
