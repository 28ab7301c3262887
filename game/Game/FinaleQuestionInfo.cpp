#include "game/Game/FinaleQuestionInfo.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_ASSET(Game::FinaleQuestions, "Game.FinaleQuestions");

namespace Game {

void FinaleQuestions::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "questions", "questions", questions, [&ctx](const nlohmann::json& entry, FinaleQuestionInfo& info) {
    ctx.Read(entry, "question", info.question);
    ctx.ReadAsset(entry, "sprite", info.sprite);
    ctx.Read(entry, "answers", info.answers);
    if (info.answers.empty()) ctx.Error(entry, "answers", "a question needs at least its right answer");
  });
}

}  // namespace Game
