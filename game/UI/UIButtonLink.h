#pragma once
// A button that opens a web address, shown as an underlined link, only after the connectivity
// check succeeded (offline, the check's retry panel shows instead).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/Label.h"

namespace Core {
class ConnectionManager;
}

namespace UI {

class UIButton;

class UIButtonLink : public Engine::Component {
 public:
  void Inject(Engine::Di::Container& container) override;
  // What the click does: the check (not awaited), then the address in the system's browser.
  void OpenLink();
  // The label's text: the address as a link inside an underline.
  static std::string LinkText(const std::string& link);

  Engine::Ref<UIButton> button;
  Engine::Ref<Engine::UI::Label> label;
  std::string link;
  bool showLink = true;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<Core::ConnectionManager> connectionManager_;
};

}  // namespace UI
