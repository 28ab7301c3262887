#pragma once
// Scales wide-screen content against the 1600-high reference layout: by the parent's height, or
// by a reference rect on screens wider than 16:9 where the layout scaled to the width would not
// fit the height. Applied when the component is first enabled.
#include "engine/core/Object.h"
#include "game/Panekit/UIBehaviour.h"

namespace Panekit {

class ContentScaleFitter : public UIBehaviour {
 public:
  enum class Mode { None = 0, UseParent = 1, UseReference = 2 };
  static constexpr float ReferenceHeight = 1600;
  static constexpr float WideAspect = 1.7777778f;

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  Engine::LayoutRect* ReferenceRectTransform() const { return referenceRectTransform_.Get(); }
  void SetReferenceRectTransform(Engine::LayoutRect* rect) { referenceRectTransform_ = rect; }
  // An authoring aid: the reference must be set in UseReference mode.
  bool MustHaveReference() const { return mode_ == Mode::UseReference; }

  // False (scale untouched) when the parent is as high as the reference layout.
  static bool TryGetScale(const Engine::LayoutRect& parentRect, float& scale);
  // Whether a reference of `referenceHeight` is rescaled on a screen of `screen` pixels whose
  // main camera has `cameraAspect`.
  static bool GetDoesReferenceQualify(float cameraAspect, Engine::Vector2 screen, float referenceHeight);

  // Throws std::out_of_range for a mode outside the three.
  void Apply();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override { Apply(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::LayoutRect> referenceRectTransform_;
  Mode mode_ = Mode::UseParent;
};

}  // namespace Panekit
