#pragma once
// The shield and robot counters of the desktop display and the map: a count label and a row of
// empty icons with the filled ones at the same places.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class PanelItemCounter : public Panekit::UIBehaviour {
 public:
  static constexpr const char* CountTerm = "X_OF_Y";

  // Plain: the first count icons filled. Animated: the icon of the last one found fills with a
  // scale-in. Map form: only the first icon, filled when all are found.
  void ShowItems(int count, int maxItems, bool animate, bool isMap);
  // The filled icon of number count (1-based), or none.
  Engine::UI::Image* GetIcon(int count) const;
  static std::string FormatCount(int count, int maxItems);

  Engine::Ref<Engine::UI::Label> itemsLabel;
  std::vector<Engine::Ref<Engine::UI::Image>> items;
  std::vector<Engine::Ref<Engine::UI::Image>> itemsFilled;
  float updateDuration = 0.4f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;

 protected:
  // The authored field names of the kind ("specialItems" or "bonusItems").
  void ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx, const std::string& prefix);
  bool GetWantsUpdate() const override { return false; }
};

class PanelSpecialItems : public PanelItemCounter {
 public:
  void ShowSpecialItems(int specialItemCount, int maxSpecialItems, bool animate, bool isMap) {
    ShowItems(specialItemCount, maxSpecialItems, animate, isMap);
  }
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

class PanelBonusItems : public PanelItemCounter {
 public:
  void ShowBonusItems(int bonusItemsCount, int maxBonusItems, bool animate, bool isMap) {
    ShowItems(bonusItemsCount, maxBonusItems, animate, isMap);
  }
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
