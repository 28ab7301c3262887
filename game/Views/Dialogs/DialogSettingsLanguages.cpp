/*
 * Builds the language carousel and tells which language it is on. Deserialize has to run before
 * SetupLanguages to supply the template and the language list, and Inject to supply the
 * configuration and the factory. SetupLanguages turns authored entries into pages kept in
 * languages, whose index is taken as the carousel's screen number; GetSelectedLanguageCode uses
 * the same match to get from the screen back to a code.
 */
#include "game/Views/Dialogs/DialogSettingsLanguages.h"

#include <algorithm>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Core/Config.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/Localize.h"
#include "game/Views/SettingsCarousel.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsLanguages, "Views.DialogSettingsLanguages");

namespace Views {

const std::shared_ptr<Loomlog::ILog> DialogSettingsLanguages::log =
    Loomlog::LogManager::GetLogger("DialogSettingsLanguage");

void DialogSettingsLanguages::Inject(Engine::Di::Container& container) {
  DialogSettingsBase::Inject(container);
  // Either one may be missing: without config no language is filtered out, and without the factory
  // the pages are made by plain Instantiate.
  config = container.TryResolve<Core::Config>();
  factory_ = container.TryResolve<Factory>();
}

void DialogSettingsLanguages::SetupLanguages(const std::string& selectedLanguageCode) {
  log->Method("selectedLanguageCode {SelectedLanguageCode}", selectedLanguageCode, "SetupLanguages");
  Engine::SceneObject* parent = content.Get();
  if (!languageTemplate || !parent) return;
  for (const LanguageInfo& info : languageInfos) {
    if (config) {
      const auto& supported = config->SupportedLanguages();
      if (std::find(supported.begin(), supported.end(), info.code) == supported.end()) continue;
    }
    Engine::SceneObject* object = factory_ ? factory_->CreateObject(*languageTemplate, parent)
                                           : Engine::Instantiate(*languageTemplate, parent);
    SettingsLanguage* page = object ? object->GetComponentInChildren<SettingsLanguage>(true) : nullptr;
    // An object without a SettingsLanguage cannot serve as a page, so it is destroyed instead of
    // staying behind as a stray child of the content.
    if (!page) {
      if (object) Engine::SceneObject::Destroy(object);
      continue;
    }
    page->Setup(info.code, UI::Localize::GetText(info.term), info.sprite);
    // The name follows a language change while the dialog is open.
    if (Engine::UI::Label* label = page->label.Get())
      if (auto* localize = label->Owner()->GetComponent<UI::Localize>()) localize->SetTerm(info.term);
    // Switched on only now, when the page's code, name, picture and term are in place.
    object->SetActive(true);
    log->Information("languageInfo.Code {LanguageInfoCode} selectedLanguageCode {SelectedLanguageCode}", info.code,
                     selectedLanguageCode);
    languages.emplace_back(page);
  }
  UI::HorizontalScrollSnap* snap = scrollSnap.Get();
  if (!snap) return;
  if (Engine::SceneObject* pagination = snap->Pagination(); pagination && pagination->ChildCount() > 0) {
    // The dot already there is both the model and the first page's dot, so copying starts at 1:
    // three languages need two copies.
    Engine::SceneObject* dot = pagination->GetChild(0);
    for (std::size_t i = 1; i < languages.size(); ++i) Engine::Instantiate(*dot, pagination);
  }
  snap->Setup(static_cast<int>(languages.size()), [snap] { snap->DistributePages4Languages(); });
  // The search runs over the built pages, not over languageInfos, because skipped languages shift
  // the index: if the first of three entries is unsupported, the second one is on screen 0.
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] && languages[i]->LanguageCode() == selectedLanguageCode) {
      snap->GotoScreen(static_cast<int>(i), true);
      break;
    }
  }
}

std::string DialogSettingsLanguages::GetSelectedLanguageCode() const {
  const UI::HorizontalScrollSnap* snap = scrollSnap.Get();
  // Without a carousel, screen 0 is assumed, which gives the first page's code if there is one.
  const int screen = snap ? SelectedScreen(*snap) : 0;
  if (screen < 0 || static_cast<std::size_t>(screen) >= languages.size() || !languages[static_cast<std::size_t>(screen)])
    return {};
  return languages[static_cast<std::size_t>(screen)]->LanguageCode();
}

void DialogSettingsLanguages::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "content", content);
  ctx.ReadRef(data, "scrollSnap", scrollSnap);
  Engine::Template* t = nullptr;
  if (ctx.ReadAsset(data, "languageTemplate", t)) languageTemplate = t;
  if (const auto it = data.find("languageInfos"); it != data.end() && it->is_array()) {
    // An authored list replaces the current one instead of adding to it; when the key is absent or
    // not an array, the current list stays.
    languageInfos.clear();
    for (const nlohmann::json& entry : *it) {
      LanguageInfo info;
      ctx.Read(entry, "code", info.code);
      ctx.Read(entry, "term", info.term);
      ctx.ReadAsset(entry, "sprite", info.sprite);
      languageInfos.push_back(std::move(info));
    }
  }
}

}  // namespace Views
