#include "game/UI/UIButtonLink.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/Core/ConnectionManager.h"
#include "game/UI/UIButton.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButtonLink, "UI.UIButtonLink");

namespace UI {

namespace {

const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("UIButtonLink");

void OpenInBrowser(const std::string& link) {
  const bool handed = Engine::Platform::GetHasCurrent() && Engine::Platform::Current().Application().OpenURL(link);
  log->Information("opening {Link} handed to the browser {Handed}", link, handed);
}

}  // namespace

void UIButtonLink::Inject(Engine::Di::Container& container) {
  connectionManager_ = container.TryResolve<Core::ConnectionManager>();
}

std::string UIButtonLink::LinkText(const std::string& address) {
  return "<u><link=\"" + address + "\">" + address + "</link></u>";
}

void UIButtonLink::Start() {
  if (Engine::UI::Label* l = label.Get()) {
    l->SetText(LinkText(link));
    if (l->Owner()) l->Owner()->SetActive(showLink);
  }
  if (UIButton* b = button.Get()) {
    b->onClick.ReplaceListeners(this, &UIButtonLink::OpenLink);
  }
}

void UIButtonLink::OpenLink() {
  const std::string address = link;
  if (Core::ConnectionManager* manager = connectionManager_.Get()) {
    manager->Open([address] { OpenInBrowser(address); }, nullptr, true, {}, {}, {}).Forget();
    return;
  }
  // No check in this scene: the browser says for itself when it is offline.
  OpenInBrowser(address);
}

void UIButtonLink::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "button", button);
  ctx.ReadRef(data, "label", label);
  ctx.Read(data, "link", link);
  ctx.Read(data, "showLink", showLink);
}

}  // namespace UI
