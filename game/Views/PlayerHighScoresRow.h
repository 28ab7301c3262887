#pragma once
// One row of the high-score list: avatar, name, score, play time, shields, robots and the three
// hidden characters, each against the game's totals.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Views {

class PlayerHighScoresRow : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Image> avatar;
  Engine::Ref<Engine::UI::Label> nameLabel;
  Engine::Ref<Engine::UI::Label> scoreLabel;
  Engine::Ref<Engine::UI::Label> timeLabel;
  Engine::Ref<Engine::UI::Label> specialItemsLabel;
  Engine::Ref<Engine::UI::Label> bonusItemsLabel;
  Engine::Ref<Engine::UI::Label> zubboLabel;
  Engine::Ref<Engine::UI::Label> bearLabel;
  Engine::Ref<Engine::UI::Label> ninjaLabel;

  Engine::UI::Image* Avatar() const { return avatar.Get(); }
  Engine::UI::Label* NameLabel() const { return nameLabel.Get(); }
  Engine::UI::Label* ScoreLabel() const { return scoreLabel.Get(); }
  Engine::UI::Label* TimeLabel() const { return timeLabel.Get(); }
  Engine::UI::Label* SpecialItemsLabel() const { return specialItemsLabel.Get(); }
  Engine::UI::Label* BonusItemsLabel() const { return bonusItemsLabel.Get(); }
  Engine::UI::Label* ZubboLabel() const { return zubboLabel.Get(); }
  Engine::UI::Label* BearLabel() const { return bearLabel.Get(); }
  Engine::UI::Label* NinjaLabel() const { return ninjaLabel.Get(); }

  // The current player's name is italic and underlined, everybody else's italic.
  void SetIsCurrentPlayer(bool isCurrentPlayer);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Views
