#include "game/Player/PlayerHighScoresTable.h"

#include <nlohmann/json.hpp>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Player/StoredFiles.h"

SEEKSCAPE_REGISTER_ASSET(Player::PlayerHighScoresTable, "PlayerHighScoresTable");

namespace Player {

void PlayerHighScoresTable::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  const auto it = data.find("playerHighScoreInfos");
  if (it == data.end() || it->is_null()) return;
  if (!it->is_array()) {
    ctx.Warning(data, "playerHighScoreInfos", "not a list of rows");
    return;
  }
  StoredFiles::ReadProblems problems;
  playerHighScoreInfos.clear();
  for (std::size_t i = 0; i < it->size(); ++i) {
    PlayerHighScoreInfo row;
    row.ReadAuthored((*it)[i], StoredFiles::JoinIndex("playerHighScoreInfos", i), problems);
    playerHighScoreInfos.push_back(std::move(row));
  }
  if (!problems.empty()) ctx.Warning(data, "playerHighScoreInfos", "values left out: " + problems.Summary());
}

}  // namespace Player
