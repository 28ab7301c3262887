#pragma once
// A button that carries an information tip; nothing opens one yet, so it only holds the two.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/UI/UIButtonContainer.h"

namespace HelpInfo {

class InfoTip;

class InfoTipButton : public Engine::Component {
 public:
  UI::UIButton* Button() const;
  InfoTip* GetInfoTip() const { return infoTip; }

  InfoTip* infoTip = nullptr;
  Engine::Ref<UI::UIButtonContainer> uiButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace HelpInfo
