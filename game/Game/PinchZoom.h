#pragma once
// Mobile zoom of the main camera: two fingers zoom, one pans, the view stays inside the picture,
// and zooming out past the start eases back to it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/Camera.h"

namespace Game {

class PinchZoom : public Engine::Component {
 public:
  // Above this aspect one finger always pans.
  static constexpr float Wide = 16.0f / 9.0f;
  // The picture's half extents in world units.
  static constexpr float PictureHalfWidth = 12.8f;
  static constexpr float PictureHalfHeight = 8.0f;

  bool IsEnabled() const;
  void SetIsEnabled(bool value);

  bool GetIsZoomedIn() const;
  // Eases the camera to a point; nothing while disabled or while the view shows the whole
  // picture height on a screen no wider than 16:9.
  void PanTo(Engine::Vector3 position);
  // Back to the starting size and position at once.
  void ResetPinchZoom();
  Engine::Vector3 ClampCameraPosition(Engine::Vector3 position) const;
  // The clamp for a camera of that aspect and size. A view larger than the picture on an axis has
  // no room to move there: that axis stays on the centre.
  static Engine::Vector3 ClampCameraPosition(Engine::Vector3 position, float aspect, float size);

  float StartingSize() const { return startingSize_; }
  Engine::Vector3 StartingPosition() const { return startingPosition_; }
  bool IsDragging() const { return isDragging_; }

  float orthoZoomSpeed = 0.5f;
  float smoothTime = 0.1f;
  float minOrthographicSize = 3.5f;
  float maxOrthographicSize = 12.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Camera> pzCamera_;
  Engine::Vector3 targetPosition_{};
  Engine::Vector3 currentVelocity_{};
  Engine::Vector3 initialCameraPosition_{};
  Engine::Vector2 initialTouchPosition_{};
  float speed_ = 0;
  float startingSize_ = 8;
  Engine::Vector3 startingPosition_{0, 0, -10};
  bool isDragging_ = false;
};

}  // namespace Game
