#include "game/Game/FinaleQuestionInfo.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_ASSET(Game::FinaleQuestions, "Game.FinaleQuestions");

namespace Game {

void FinaleQuestions::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  const auto it = data.find("questions");
  if (it == data.end()) return;
  if (!it->is_array()) {
    ctx.Warning(data, "questions", "expected a list of questions");
    return;
  }
  questions.clear();
  for (const nlohmann::json& entry : *it) {
    FinaleQuestionInfo info;
    ctx.Read(entry, "question", info.question);
    ctx.ReadAsset(entry, "sprite", info.sprite);
    ctx.Read(entry, "answers", info.answers);
    if (info.answers.empty()) ctx.Error(entry, "answers", "a question needs at least its right answer");
    questions.push_back(std::move(info));
  }
}

}  // namespace Game
