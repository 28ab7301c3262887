/*
 * Moves and sizes the main camera from touches. Awake records the starting view, which the zoom
 * tests and the reset measure against. In a frame, Update takes one path: a pinch changes the
 * size, a pan places the camera, and otherwise the camera eases towards targetPosition_ and an
 * oversized view shrinks to the starting size. PanTo and a drag both work through targetPosition_,
 * so the easing continues from whichever set it last.
 */
#include "game/Game/PinchZoom.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PinchZoom, "Game.PinchZoom");

namespace Game {

namespace {

constexpr float ZoomTolerance = 0.01f;

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Lower bound first, then the upper one; a negative half range means the view is larger than the
// picture on that axis, and it stays on the centre.
float ClampAxis(float value, float halfRange) {
  if (halfRange <= 0) return 0;
  if (value < -halfRange) return -halfRange;
  if (value > halfRange) return halfRange;
  return value;
}

}  // namespace

bool PinchZoom::IsEnabled() const { return Enabled(); }
void PinchZoom::SetIsEnabled(bool value) { SetEnabled(value); }

void PinchZoom::Awake() {
  pzCamera_ = Engine::Camera::Main();
  if (Engine::Camera* cam = pzCamera_.Get()) {
    startingSize_ = cam->OrthographicSize();
    if (const Engine::Transform* t = cam->GetTransform()) startingPosition_ = t->Position();
  }
  targetPosition_ = startingPosition_;
  // Starts switched off: PanTo ignores calls until SetIsEnabled(true).
  SetEnabled(false);
}

bool PinchZoom::GetIsZoomedIn() const {
  const Engine::Camera* cam = pzCamera_.Get();
  // The difference counts in both directions, so a view larger than the start gives true as well;
  // Update therefore tests zoomedOut on its own.
  return cam && std::fabs(cam->OrthographicSize() - startingSize_) > ZoomTolerance;
}

// The centre may move by what the picture has left beyond half the view. With aspect 1.6 and size
// 5 that is 12.8 - 8 = 4.8 across and 8 - 5 = 3 up or down, so (6, -4) becomes (4.8, -3). The z
// given is dropped for -10.
Engine::Vector3 PinchZoom::ClampCameraPosition(Engine::Vector3 position, float aspect, float size) {
  return {ClampAxis(position.x, PictureHalfWidth - aspect * size), ClampAxis(position.y, PictureHalfHeight - size),
          -10};
}

Engine::Vector3 PinchZoom::ClampCameraPosition(Engine::Vector3 position) const {
  const Engine::Camera* cam = pzCamera_.Get();
  if (!cam) return position;
  return ClampCameraPosition(position, cam->Aspect(), cam->OrthographicSize());
}

void PinchZoom::PanTo(Engine::Vector3 position) {
  const Engine::Camera* cam = pzCamera_.Get();
  if (!Enabled() || !cam) return;
  if (cam->Aspect() <= Wide && Engine::Mathf::Approximately(cam->OrthographicSize(), startingSize_)) return;
  // Kept unclamped: Update clamps it with the size of the frame it runs in, so the goal fits a
  // zoom that changes on the way.
  targetPosition_ = position;
}

void PinchZoom::ResetPinchZoom() {
  Engine::Camera* cam = pzCamera_.Get();
  if (!cam) return;
  cam->SetOrthographicSize(startingSize_);
  if (Engine::Transform* t = cam->GetTransform()) t->SetPosition(startingPosition_);
  targetPosition_ = startingPosition_;
  // SmoothDamp carries its velocity from frame to frame; left in place, it would push the camera
  // away at the next ease.
  currentVelocity_ = {};
  speed_ = 0;
}

void PinchZoom::Update() {
  Engine::Camera* cam = pzCamera_.Get();
  Engine::Transform* t = cam ? cam->GetTransform() : nullptr;
  isDragging_ = false;
  if (!t) return;

  const int touches = Engine::Input::TouchCount();
  if (touches == 2) {
    const Engine::Touch& a = Engine::Input::GetTouch(0);
    const Engine::Touch& b = Engine::Input::GetTouch(1);
    // Last frame's finger distance is rebuilt from the deltas. Fingers going from 200 to 210 apart
    // at speed 0.5 change the size by -5, so 8 would become 3 and is held at a minimum of 3.5.
    const float previous = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float current = Distance(a.position, b.position);
    cam->SetOrthographicSize(Engine::Mathf::Clamp(cam->OrthographicSize() + (previous - current) * orthoZoomSpeed,
                                                  minOrthographicSize, maxOrthographicSize));
    isDragging_ = true;
    return;
  }

  // Zoomed out past the start the view is larger than the picture and eases back: no panning.
  const bool zoomedOut = cam->OrthographicSize() > startingSize_ + ZoomTolerance;
  if (touches == 1 && !zoomedOut && (cam->Aspect() > Wide || GetIsZoomedIn())) {
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
      initialTouchPosition_ = touch.position;
      // Anchor for the whole drag: later frames measure from here rather than add up small steps,
      // so clamping and rounding don't build up.
      initialCameraPosition_ = t->Position();
      isDragging_ = true;
      return;
    }
    if (touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary) {
      // Both points go through the camera as it stands now, so its own movement cancels out in the
      // difference. A finger 2 units right of its start puts the camera 2 units left of the
      // anchor.
      const Engine::Vector3 now = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
      const Engine::Vector3 then = cam->ScreenToWorldPoint({initialTouchPosition_.x, initialTouchPosition_.y, 0});
      const Engine::Vector3 wanted{initialCameraPosition_.x - (now.x - then.x),
                                   initialCameraPosition_.y - (now.y - then.y), initialCameraPosition_.z};
      t->SetPosition(ClampCameraPosition(wanted));
      // The target follows the drag; otherwise the easing would pull the camera back once the
      // finger lifts.
      targetPosition_ = t->Position();
      isDragging_ = true;
      return;
    }
  }

  const float dt = Engine::Time::DeltaTime();
  const Engine::Vector3 at = t->Position();
  const Engine::Vector3 d = targetPosition_ - at;
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
    const Engine::Vector3 goal = ClampCameraPosition(targetPosition_);
    t->SetPosition({Engine::Mathf::SmoothDamp(at.x, goal.x, currentVelocity_.x, smoothTime, dt),
                    Engine::Mathf::SmoothDamp(at.y, goal.y, currentVelocity_.y, smoothTime, dt),
                    Engine::Mathf::SmoothDamp(at.z, goal.z, currentVelocity_.z, smoothTime, dt)});
  }
  if (cam->OrthographicSize() > startingSize_) {
    // Overrides the easing above: while the view is oversized the position snaps to the start and
    // just the size is eased.
    t->SetPosition(startingPosition_);
    cam->SetOrthographicSize(Engine::Mathf::Clamp(
        Engine::Mathf::SmoothDamp(cam->OrthographicSize(), startingSize_, speed_, smoothTime, dt),
        minOrthographicSize, maxOrthographicSize));
  }
}

void PinchZoom::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.Read(data, "orthoZoomSpeed", orthoZoomSpeed);
  ctx.Read(data, "smoothTime", smoothTime);
  ctx.Read(data, "minOrthographicSize", minOrthographicSize);
  ctx.Read(data, "maxOrthographicSize", maxOrthographicSize);
}

}  // namespace Game
