#include "game/Controllers/DialogHelpShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"
#include "engine/text/TermsFolder.h"
#include "game/Controllers/DialogHelp.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"
#include "game/Views/Dialog.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogHelpShowcase, "Controllers.DialogHelpShowcase");

namespace Controllers {

namespace {

template <class T>
void BindIfMissing(Engine::Di::Container& container, T* instance) {
  if (instance && !container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

}  // namespace

DialogHelpShowcase::DialogHelpShowcase() = default;
DialogHelpShowcase::~DialogHelpShowcase() = default;

Engine::Di::Container* DialogHelpShowcase::UIContainer() const { return container_ ? container_.get() : container; }

void DialogHelpShowcase::BindServices() {
  log->Method("BindServices");
  Engine::Di::Container* parent = container;
  if (!parent) {
    try {
      parent = &Engine::Di::ContainerFor(*Owner());
    } catch (const Engine::Di::DiError&) {
      parent = nullptr;  // no project context: the showcase stands alone
    }
  }
  container_ = std::make_unique<Engine::Di::Container>(parent);
  Engine::Di::Container& c = *container_;
  if (Owner()) c.SetScene(Owner()->GetScene());
  BindIfMissing(c, dialogManager.Get());
  BindIfMissing(c, uiCanvas.Get());
  if (!c.HasBinding<Views::Dialog::Factory>()) c.Bind<Views::Dialog::Factory>().AsSingle();
  c.FinishInstall();
  // The scene was injected before these services were bound here: once more, with them.
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner()) c.InjectGameObject(*canvas->Owner()->Root());
  if (dialogHelp) c.Inject(*dialogHelp);
}

void DialogHelpShowcase::LoadTermsIfMissing() {
  log->Method("LoadTermsIfMissing");
  Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  if (localization.GetTranslation("HELP_TITLE")) return;
  const auto folder = Engine::Resources::System().ResourcesFolder() / "Terms";
  const int added = Engine::Text::LoadTermsFolder(localization, folder, [](const std::string& why) {
    log->Warning("{Problem}", why);
  });
  log->Information("terms files added {Count}", added);
  localization.LocalizeAll();
}

void DialogHelpShowcase::Awake() {
  log->Method("Awake");
  LoadTermsIfMissing();
  BindServices();
}

void DialogHelpShowcase::Start() {
  log->Method("Start");
  auto wire = [this](UI::UIButton* button, void (DialogHelpShowcase::*action)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, action);
  };
  wire(allButton.Get(), &DialogHelpShowcase::ShowAll);
  wire(zoomButton.Get(), &DialogHelpShowcase::ShowZoomHelp);
  wire(modeButton.Get(), &DialogHelpShowcase::ShowModeHelp);
  wire(wordButton.Get(), &DialogHelpShowcase::ShowWordHelp);
  log->Information("help showcase ready");
}

void DialogHelpShowcase::Update() {
  using Engine::KeyCode;
  if (Engine::Input::GetKeyDown(KeyCode::Alpha1)) ShowAll();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha2)) ShowZoomHelp();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha3)) ShowModeHelp();
  if (Engine::Input::GetKeyDown(KeyCode::Alpha4)) ShowWordHelp();
}

void DialogHelpShowcase::ShowAll() {
  log->Method("ShowAll");
  if (!dialogHelp || dialogHelp->State() == UI::DialogBaseCore::States::Opening ||
      dialogHelp->State() == UI::DialogBaseCore::States::Open)
    return;
  dialogHelp->Load();
  dialogHelp->ShowAll();
  dialogHelp->OnAfterClose([this](DialogHelp&) { OnHelpClosed(""); }).Open(0);
}

void DialogHelpShowcase::ShowMenu(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu) {
  log->Method("ShowMenu");
  if (!dialogHelp || !menu || dialogHelp->State() == UI::DialogBaseCore::States::Opening ||
      dialogHelp->State() == UI::DialogBaseCore::States::Open)
    return;
  // The play screen counts the sub-menu it opens on; the other screens count their menu.
  const std::string helpId = subMenu ? subMenu->Name() : menu->Name();
  dialogHelp->Load();
  dialogHelp->Show(menu, subMenu);
  dialogHelp->UpdateOpenedCount(helpId);
  dialogHelp->OnAfterClose([this, helpId](DialogHelp&) { OnHelpClosed(helpId); }).Open(0);
}

void DialogHelpShowcase::OnHelpClosed(const std::string& helpId) {
  log->Method("OnHelpClosed");
  if (helpId.empty()) {
    log->Information("help closed");
    return;
  }
  const int count = playerProgress ? playerProgress->GetHelpOpenedCount(helpId) : 0;
  log->Information("help closed {HelpId} opened {Count}", helpId, count);
}

void DialogHelpShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "dialogManager", dialogManager);
  ctx.ReadRef(data, "uiCanvas", uiCanvas);
  ctx.ReadAsset(data, "dialogHelp", dialogHelp);
  ctx.ReadAsset(data, "zoomMenu", zoomMenu);
  ctx.ReadAsset(data, "modesMenu", modesMenu);
  ctx.ReadAsset(data, "modeMenu", modeMenu);
  ctx.ReadAsset(data, "wordMenu", wordMenu);
  ctx.ReadRef(data, "allButton", allButton);
  ctx.ReadRef(data, "zoomButton", zoomButton);
  ctx.ReadRef(data, "modeButton", modeButton);
  ctx.ReadRef(data, "wordButton", wordButton);
}

}  // namespace Controllers
