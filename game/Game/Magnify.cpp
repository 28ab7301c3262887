/*
 * Moves a lens with the pointer and sets how strongly it magnifies. Setup hands over the lens
 * camera, and until then Step does nothing; after that each Update reads wheel, keys and pointer
 * and writes the camera's size, the lens position and the label. The camera's orthographic size is
 * itself the zoom state, and a smaller one magnifies more. Show and Hide animate the look only and
 * leave the zoom alone.
 */
#include "game/Game/Magnify.h"

#include <algorithm>
#include <cmath>

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"
#include "game/Loomlog/LogManager.h"
#include "game/Panekit/RectTransformEx.h"
#include "game/UI/CameraView.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::Magnify, "Game.Magnify");

namespace Game {

namespace {

const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("Magnify");
  return log;
}

float ClampTo(float size, Engine::Vector2 range) {
  // The range may have its larger end first; std::clamp is undefined when the low bound exceeds
  // the high one, so the ends are sorted here.
  return std::clamp(size, std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace

float Magnify::CalcScale(float screenWidth, float screenHeight) {
  // A 1920 x 1080 screen has a ratio of 1.78 and gives 1920 / 2560 = 0.75; 1280 x 1024 has 1.25
  // and gives 1024 / 1600 = 0.64. At a ratio of 1.6 both formulas agree, so the scale does not
  // jump there. The height test also avoids a division by zero.
  if (screenHeight > 0 && screenWidth / screenHeight > 1.6f) return screenWidth / 2560.0f;
  return screenHeight / 1600.0f;
}

float Magnify::CalcScale() const {
  const Engine::Vector2 screen = Panekit::RectTransformEx::ScreenSize();
  return CalcScale(screen.x, screen.y);
}

float Magnify::StepSize(float lensSize, const KeyInput& input, Engine::Vector2 range, float step, float scroll,
                        float defaultSize) {
  // Each input is clamped before the next one applies. In a range of 1 to 4 with a step of 0.5,
  // plus takes 1.2 to 1, and minus held as well then gives 1.5.
  if (input.wheel != 0) lensSize = ClampTo(lensSize + input.wheel * scroll, range);
  if (input.plusHeld) lensSize = ClampTo(lensSize - step, range);
  if (input.minusHeld) lensSize = ClampTo(lensSize + step, range);
  // Comes last, so releasing zero overrides the other inputs of the same step; the default is
  // taken as it is, without the clamp.
  if (input.zeroReleased) lensSize = defaultSize;
  return lensSize;
}

std::string Magnify::FormatMagnification(float mainSize, float lensSize) {
  // A lens of no size magnifies nothing that could be written.
  if (!(lensSize > 0)) return {};
  // A main size of 5 with a lens size of 1.25 gives 5 * 0.5 / 1.25, written as "2X".
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:0}X", mainSize * 0.5f / lensSize);
}

float Magnify::CurrentOrthographicSize() const {
  const Engine::Camera* cam = magnifyCam_.Get();
  return cam ? cam->OrthographicSize() : 0;
}

void Magnify::Setup(Engine::Camera* cam, float currentOrthographicSize) {
  const float scale = CalcScale();
  const Engine::Vector2 screen = Panekit::RectTransformEx::ScreenSize();
  const Engine::LayoutRect* rect = RectTransform();
  const Engine::Rect layout = rect ? rect->GetRect() : Engine::Rect{};
  size_ = {layout.width * scale, layout.height * scale};
  Log()->Information("scale {Scale} {Width} x {Height} size {Size}",
                     {scale, screen.x, screen.y,
                      Engine::Text::Format(Engine::Text::Culture::Invariant(), "({0}, {1})", size_.x, size_.y)});
  magnifyCam_ = cam;
  main_ = Engine::Camera::Main();
  // The lens shows what this camera sees.
  if (auto* view = GetComponentInChildren<UI::CameraView>(true)) view->camera = cam;
  if (cam) {
    // Read before the size is overwritten below, so the zero key returns to the size the camera
    // came with and not to the stored one.
    defaultOrthographicSize_ = cam->OrthographicSize();
    // A stored size outside the range (0 among them) would show nonsense or divide by zero.
    cam->SetOrthographicSize(ClampTo(currentOrthographicSize, magnification));
  }
  // Needs magnifyCam_ and main_ from above: one is moved, the other turns the pointer into a world
  // point.
  SetPosition(Engine::Input::MousePosition());
}

void Magnify::Update() { Step(); }

void Magnify::Step() {
  Engine::Camera* cam = magnifyCam_.Get();
  if (!cam) return;
  using Engine::KeyCode;
  KeyInput input;
  input.wheel = Engine::Input::MouseScrollDelta().y;
  input.plusHeld = Engine::Input::GetKey(KeyCode::Plus) || Engine::Input::GetKey(KeyCode::KeypadPlus);
  input.minusHeld = Engine::Input::GetKey(KeyCode::Minus) || Engine::Input::GetKey(KeyCode::KeypadMinus);
  input.zeroReleased = Engine::Input::GetKeyUp(KeyCode::Alpha0) || Engine::Input::GetKeyUp(KeyCode::Keypad0);
  cam->SetOrthographicSize(StepSize(cam->OrthographicSize(), input, magnification, magnificationStep, scrollScale,
                                    defaultOrthographicSize_));

  const Engine::Vector2 screen = Panekit::RectTransformEx::ScreenSize();
  const Engine::Vector2 pointer = Engine::Input::MousePosition();
  // Clamped so that the lens stops at the screen's edge when the pointer leaves it.
  SetPosition({std::clamp(pointer.x, 0.0f, screen.x), std::clamp(pointer.y, 0.0f, screen.y)});

  const Engine::Camera* mainCam = main_.Get();
  if (Engine::UI::Label* label = lbl.Get(); label && mainCam)
    label->SetText(FormatMagnification(mainCam->OrthographicSize(), cam->OrthographicSize()));
}

Engine::Vector3 Magnify::GetWorldPosition(Engine::Vector2 pos) const {
  const Engine::Camera* mainCam = main_.Get();
  if (!mainCam) return {pos.x, pos.y, 0};
  Engine::Vector3 world = mainCam->ScreenToWorldPoint({pos.x, pos.y, 0});
  // The lens camera takes the main camera's depth, so it moves only sideways and up or down in
  // that camera's plane. Without a main camera the pixel position is returned unchanged.
  if (const Engine::Transform* t = mainCam->GetTransform()) world.z = t->Position().z;
  return world;
}

void Magnify::SetPosition(Engine::Vector2 mousePosition) {
  const Engine::Vector3 world = GetWorldPosition(mousePosition);
  if (Engine::Camera* cam = magnifyCam_.Get())
    if (Engine::Transform* t = cam->GetTransform()) t->SetPosition(world);
  // The UI's world is the screen: the lens sits on the pointer itself.
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetPosition({mousePosition.x, mousePosition.y, 0});
}

Engine::Task<void> Magnify::Show() {
  if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) co_return;
  // Starts from nothing on each call, as the scale is still 1 after an earlier Show; OutBack grows
  // a little past full size before it settles.
  rect->SetLocalScale({0, 0, 0});
  co_await Engine::Tasks::ToTask(
      Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, duration).SetEase(Engine::Tweening::Ease::OutBack));
}

// Fades the alpha only, which is why Show sets it back to 1. Without a canvas group the task ends
// at once.
Engine::Task<void> Magnify::Hide() {
  if (Engine::UI::CanvasGroup* group = canvasGroup.Get())
    co_await Engine::Tasks::ToTask(Engine::Tweening::DoFade(group, 0, duration));
}

void Magnify::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.ReadRef(data, "lbl", lbl);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "magnification", magnification);
  ctx.Read(data, "magnificationStep", magnificationStep);
  ctx.Read(data, "scrollScale", scrollScale);
}

}  // namespace Game
