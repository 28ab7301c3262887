#pragma once
// The finale quiz's questions: each a question term, a picture and answer terms, the first of them
// the right one. FinaleQuestions is the authored list ("Levels.<set>/Finale/finale_questions").
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace Engine {
class Sprite;
}

namespace Game {

struct FinaleQuestionInfo {
  std::string question;
  Engine::Sprite* sprite = nullptr;
  std::vector<std::string> answers;

  const std::string& Question() const { return question; }
  Engine::Sprite* Sprite() const { return sprite; }
  const std::vector<std::string>& Answers() const { return answers; }
};

class FinaleQuestions : public Engine::DataAsset {
 public:
  std::vector<FinaleQuestionInfo> questions;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
