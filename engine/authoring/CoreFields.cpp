// The authored fields of the core's own components: the core declares them, the JSON reader reads.
#include "engine/authoring/Json.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Transform.h"

namespace Engine {

void Transform::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  (void)ctx;
  localPosition_ = Authoring::ReadVector3(data, "position", localPosition_);
  localEulerZ_ = Authoring::ReadFloat(data, "rotation", localEulerZ_);
  localScale_ = Authoring::ReadVector3(data, "scale", localScale_);
}

void LayoutRect::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Transform::Deserialize(data, ctx);
  anchorMin_ = Authoring::ReadVector2(data, "anchorMin", anchorMin_);
  anchorMax_ = Authoring::ReadVector2(data, "anchorMax", anchorMax_);
  pivot_ = Authoring::ReadVector2(data, "pivot", pivot_);
  anchoredPosition_ = Authoring::ReadVector2(data, "anchoredPosition", anchoredPosition_);
  sizeDelta_ = Authoring::ReadVector2(data, "sizeDelta", sizeDelta_);
  Changed();
}

}  // namespace Engine
