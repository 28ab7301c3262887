#include "game/Panekit/ContentScaleFitter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"
#include "game/Panekit/RectTransformEx.h"

SEEKSCAPE_REGISTER_COMPONENT(Panekit::ContentScaleFitter, "Panekit.ContentScaleFitter");

namespace Panekit {

bool ContentScaleFitter::TryGetScale(const Engine::LayoutRect& parentRect, float& scale) {
  const float h = parentRect.Size().y;
  if (std::fabs(ReferenceHeight - h) < 1.0f) return false;
  scale = h / ReferenceHeight;
  return true;
}

bool ContentScaleFitter::GetDoesReferenceQualify(float cameraAspect, Engine::Vector2 screen, float referenceHeight) {
  return cameraAspect > WideAspect && (screen.x / 2560.0f) * referenceHeight > screen.y;
}

void ContentScaleFitter::Apply() {
  Engine::LayoutRect* own = RectTransform();
  const Engine::SceneObject* parent = Owner() ? Owner()->Parent() : nullptr;
  const Engine::LayoutRect* parentRect = parent ? parent->GetLayoutRect() : nullptr;
  switch (mode_) {
    case Mode::None:
      return;
    case Mode::UseParent: {
      float s = 1;
      if (own && parentRect && TryGetScale(*parentRect, s)) own->SetLocalScale({s, s, s});
      return;
    }
    case Mode::UseReference: {
      const Engine::LayoutRect* reference = referenceRectTransform_.Get();
      const Engine::Camera* camera = Engine::Camera::Main();
      if (!own || !parentRect || !reference || !camera) return;
      const float refHeight = reference->Size().y;
      if (refHeight <= 0 || !GetDoesReferenceQualify(camera->Aspect(), RectTransformEx::ScreenSize(), refHeight)) return;
      const float s = parentRect->Size().y / refHeight;
      own->SetLocalScale({s, s, s});
      return;
    }
  }
  throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode_)));
}

void ContentScaleFitter::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "referenceRectTransform", referenceRectTransform_);
  ctx.Read(data, "mode", mode_);
}

}  // namespace Panekit
