/*
 * Builds the quality carousel and reports the chosen quality as an index. SetupQualities makes the
 * pages in the order of the names it is given, so a screen number stands for an index into that
 * list, both for currentIndex going in and for GetSelectedQuality coming out. The full-screen
 * switch and the resolution label are only read from the data here.
 */
#include "game/Views/Dialogs/DialogSettingsVideo.h"

#include <cctype>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/UI/Localize.h"
#include "game/Views/SettingsCarousel.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsVideo, "Views.DialogSettingsVideo");

namespace Views {

std::string DialogSettingsVideo::QualityTerm(const std::string& qualityName) {
  std::string term = "QUALITY_";
  // "Very High" becomes QUALITY_VERY_HIGH. The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF, which a plain char can hold.
  for (const char c : qualityName)
    term += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return term;
}

void DialogSettingsVideo::Inject(Engine::Di::Container& container) {
  DialogSettingsBase::Inject(container);
  factory_ = container.TryResolve<Factory>();
}

void DialogSettingsVideo::SetupQualities(const std::vector<std::string>& names, int currentIndex) {
  Engine::SceneObject* parent = qualityContent.Get();
  if (!qualityTemplate || !parent) return;
  for (const std::string& name : names) {
    Engine::SceneObject* object =
        factory_ ? factory_->CreateObject(*qualityTemplate, parent) : Engine::Instantiate(*qualityTemplate, parent);
    if (!object) continue;
    object->SetName(name);
    // Through the localization component when the template has one, so the page follows a
    // language change; the label's text otherwise.
    if (auto* localize = object->GetComponentInChildren<UI::Localize>(true)) {
      localize->SetTerm(QualityTerm(name));
    } else if (auto* label = object->GetComponentInChildren<Engine::UI::Label>(true)) {
      label->SetText(UI::Localize::GetText(QualityTerm(name)));
    }
    object->SetActive(true);
  }
  UI::HorizontalScrollSnap* snap = qualityScrollSnap.Get();
  if (!snap) return;
  if (Engine::SceneObject* pagination = snap->Pagination(); pagination && pagination->ChildCount() > 0) {
    Engine::SceneObject* dot = pagination->GetChild(0);
    // The existing dot counts as the first, so four qualities add three copies.
    for (std::size_t i = 1; i < names.size(); ++i) Engine::Instantiate(*dot, pagination);
  }
  snap->Setup(static_cast<int>(names.size()), [snap] { snap->DistributePages4Languages(); });
  // Comes after Setup, which has been told the number of screens by then.
  snap->GotoScreen(currentIndex, true);
}

int DialogSettingsVideo::GetSelectedQuality() const {
  const UI::HorizontalScrollSnap* snap = qualityScrollSnap.Get();
  // Without a carousel, index 0 is reported.
  return snap ? SelectedScreen(*snap) : 0;
}

void DialogSettingsVideo::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "enableFullScreen", enableFullScreen);
  ctx.ReadRef(data, "qualityContent", qualityContent);
  ctx.ReadRef(data, "qualityScrollSnap", qualityScrollSnap);
  Engine::Template* t = nullptr;
  // The asset is read into a local pointer, and the member changes only when ReadAsset returns
  // true, so otherwise an earlier template is kept.
  if (ctx.ReadAsset(data, "qualityTemplate", t)) qualityTemplate = t;
  ctx.ReadRef(data, "resolutionInfo", resolutionInfo);
}

}  // namespace Views
