#pragma once
// The view of the first find of a shield, a robot or a hidden character: a body text and the
// picture of what was found. Every picture is optional in the template except the body.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"

namespace Views {

class DialogFirstTimeItemFound : public Dialog {
 public:
  Engine::UI::Label* Body() const { return body.Get(); }

  // Every single picture hidden (the character group stays as it is).
  void HideItems();
  // The character group hidden, then the shield or the robot picture.
  void ShowSpecialItem();
  void ShowBonusItem();
  // The character whose word ("zubbo", "bear", "ninja") the item id contains; the group stays as
  // the template has it.
  void ShowHiddenItem(std::string_view id);

  Engine::Ref<Engine::UI::Label> body;
  Engine::Ref<Engine::SceneObject> catsGroup;
  Engine::Ref<Engine::UI::Image> bonusItem;
  Engine::Ref<Engine::UI::Image> hiddenItemBear;
  Engine::Ref<Engine::UI::Image> hiddenItemZubbo;
  Engine::Ref<Engine::UI::Image> hiddenItemNinja;
  Engine::Ref<Engine::UI::Image> specialItem;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
