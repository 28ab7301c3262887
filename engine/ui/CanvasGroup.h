#pragma once
// A group over an object and its children: their alpha, whether their selectables are
// interactable and whether their graphics take raycasts. Groups multiply down the tree until a
// group that ignores its parent groups. Changing a flag (or enabling or disabling the group) tells
// every toolkit component below, so selectables update their interactable state at once.
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class CanvasGroup : public UIBehaviour {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v);

  // The alpha the groups at and above `object` leave.
  static float EffectiveAlpha(const SceneObject& object);
  // Whether every group at and above `object` (up to one that ignores its parents) is interactable.
  static bool GetGroupsAllowInteraction(const SceneObject& object);
  // The same for blocks-raycasts.
  static bool GetGroupsBlockRaycasts(const SceneObject& object);

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override { NotifyChanged(); }
  void OnDisable() override { NotifyChanged(); }

 private:
  void NotifyChanged();
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
