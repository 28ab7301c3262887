/*
 * Fills a state's record from authored data and builds text keys from its name, so renaming a
 * state in the data changes its keys too.
 */
#include "game/Game/StateInfo.h"

#include "engine/authoring/ReadContext.h"
#include "engine/resources/Sprite.h"
#include "engine/text/Unicode.h"

namespace Game {

void StateInfo::Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "stateName", stateName);
  ctx.Read(data, "moto", moto);
  ctx.Read(data, "stateCapital", stateCapital);
  ctx.Read(data, "largestCity", largestCity);
  ctx.Read(data, "adminDate", adminDate);
  ctx.ReadAsset(data, "miniGameBackground", miniGameBackground);
  ctx.ReadAsset(data, "stateSprite", stateSprite);
  ctx.ReadAsset(data, "stampSprite", stampSprite);
}

std::string StateInfo::Term(const std::string& suffix) const {
  // Only the name is upper-cased and its spaces stay: "New York" gives "STATE_NEW YORK", with the
  // suffix added as passed.
  return "STATE_" + Engine::Text::ToUpperInvariant(stateName) + suffix;
}

}  // namespace Game
