#pragma once
// The US state of a location: name, motto, capital, largest city, admission date and pictures.
// A value record; screens build terms from the upper-case name ("STATE_" + name, ...).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {
class Sprite;
namespace Authoring {
class ReadContext;
}
}  // namespace Engine

namespace Game {

struct StateInfo {
  std::string stateName;
  std::string moto;
  std::string stateCapital;
  std::string largestCity;
  std::string adminDate;
  Engine::Sprite* miniGameBackground = nullptr;
  Engine::Sprite* stateSprite = nullptr;
  Engine::Sprite* stampSprite = nullptr;

  const std::string& StateName() const { return stateName; }
  const std::string& Moto() const { return moto; }
  const std::string& StateCapital() const { return stateCapital; }
  const std::string& LargestCity() const { return largestCity; }
  const std::string& AdminDate() const { return adminDate; }
  Engine::Sprite* MiniGameBackground() const { return miniGameBackground; }
  Engine::Sprite* StateSprite() const { return stateSprite; }
  Engine::Sprite* StampSprite() const { return stampSprite; }
  // "STATE_" + the name upper-cased + `suffix`: "STATE_MAINE" is the state's own name,
  // "STATE_MAINE_STATE_CAPITAL" its capital.
  std::string Term(const std::string& suffix = {}) const;

  void Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);
};

}  // namespace Game
