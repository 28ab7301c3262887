#include "game/UI/CanvasSafeArea.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Core/Config.h"
#include "game/UI/AuthoredValues.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::CanvasSafeArea, "UI.CanvasSafeArea");

namespace UI {

void CanvasSafeArea::Inject(Engine::Di::Container& container) { config_ = container.TryResolve<Core::Config>(); }

CanvasSafeArea::Mode CanvasSafeArea::GetMode() const {
  if (forceModeOverride || !config_) return mode;
  return static_cast<Mode>(static_cast<int>(config_->SafeAreaMode()));
}

void CanvasSafeArea::Apply() { CanvasSafeAreaBase::Apply(GetMode()); }

void CanvasSafeArea::Start() {
  if (applyOnStart) Apply();
}

void CanvasSafeArea::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasSafeAreaBase::Deserialize(data, ctx);
  static const char* const modes[] = {"None", "BothVerticalAndHorizontal", "OnlyVertical", "OnlyHorizontal"};
  ReadEnum(ctx, data, "mode", mode, modes);
  ctx.Read(data, "forceModeOverride", forceModeOverride);
  ctx.Read(data, "applyOnStart", applyOnStart);
}

}  // namespace UI
