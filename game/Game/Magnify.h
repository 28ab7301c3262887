#pragma once
// The desktop lens: a second, narrower camera that follows the pointer and shows what lies under
// it, magnified. The wheel and the plus, minus and zero keys change the magnification.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class Magnify : public Panekit::UIBehaviour {
 public:
  // What the keys and the wheel did in one frame.
  struct KeyInput {
    float wheel = 0;  // vertical wheel movement
    bool plusHeld = false;
    bool minusHeld = false;
    bool zeroReleased = false;
  };

  // Takes the lens camera and starts it at the stored lens size, clamped into the magnification
  // range (a stored 0 would divide in the label).
  void Setup(Engine::Camera* cam, float currentOrthographicSize);
  // One step of the lens: reads the keys, the wheel and the pointer. The display also runs it once
  // when the lens opens, so that it opens under the pointer.
  void Step();
  Engine::Task<void> Show();
  Engine::Task<void> Hide();

  float CalcScale() const;
  static float CalcScale(float screenWidth, float screenHeight);
  void SetPosition(Engine::Vector2 mousePosition);
  Engine::Vector3 GetWorldPosition(Engine::Vector2 pos) const;

  float CurrentOrthographicSize() const;
  Engine::Vector2 Size() const { return size_; }
  float DefaultOrthographicSize() const { return defaultOrthographicSize_; }

  // The lens size after one frame of input; the zero key returns to the size the lens camera had
  // before the stored one was applied, unclamped.
  static float StepSize(float lensSize, const KeyInput& input, Engine::Vector2 magnification,
                        float magnificationStep, float scrollScale, float defaultSize);
  // The label: main size × 0.5 / lens size, as a whole number followed by X ("2X").
  static std::string FormatMagnification(float mainSize, float lensSize);

  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::UI::Label> lbl;
  float duration = 0.25f;
  Engine::Vector2 magnification{1, 4};
  float magnificationStep = 0.1f;
  float scrollScale = 0.1f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Update() override;

 private:
  Engine::Ref<Engine::Camera> main_;
  Engine::Ref<Engine::Camera> magnifyCam_;
  Engine::Vector2 size_{};
  float defaultOrthographicSize_ = 0;
};

}  // namespace Game
