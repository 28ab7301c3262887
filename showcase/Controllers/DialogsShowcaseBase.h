#pragma once
// What every dialog showcase scene's screen controller shares: the scene's UI services bound in a
// container of its own (over the scene's or the project context's, or alone when there is none),
// the scene and its dialogs injected again with them, and a table of actions that its buttons and
// keys run, so an input script can drive the scene through the binary. A showcase lists its
// dialogs and its actions; the rest is here.
//
// Until the user-interface installer binds the scene's UI services, the showcases bind them
// themselves: the dialog stack and the canvas, each only when missing, and a dialog view factory
// of their own.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Loomlog/ILog.h"

namespace UI {
class DialogManager;
class UIButton;
class UICanvas;
}  // namespace UI

namespace Controllers {

class DialogsShowcaseBase : public UI::ControllerBase {
 public:
  ~DialogsShowcaseBase() override;

  // The container the showcase's UI services live in (its own, or the scene's before Awake).
  Engine::Di::Container* UIContainer() const { return container_ ? container_.get() : container; }
  bool GetIsReady() const { return isReady_; }

  Engine::Ref<UI::DialogManager> dialogManager;
  Engine::Ref<UI::UICanvas> uiCanvas;

  // Reads the stack and the canvas; a showcase reads its own fields after these.
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // One thing the screen does: its key and the button that does it too (none: the key alone).
  struct Action {
    Engine::KeyCode key;
    UI::UIButton* button = nullptr;
    std::function<void()> run;
  };

  // `readyLine` is logged once the screen is ready. With `waitsForApp` it is ready only once the
  // application has set up the players (their folders and settings), and the keys wait for it.
  DialogsShowcaseBase(std::shared_ptr<Loomlog::ILog> log, std::string readyLine, bool waitsForApp = false);

  // The showcase's actions, asked for once at Start.
  virtual std::vector<Action> Actions() = 0;
  // Services of the showcase's own, bound (when missing) before the container is finished.
  virtual void BindMore(Engine::Di::Container&) {}
  // The showcase's dialogs, injected with the finished container after the scene is.
  virtual void InjectMore(Engine::Di::Container&) {}
  // Whether the keys act this frame (they always wait for the screen to be ready).
  virtual bool GetCanUseKeys() const { return true; }
  // Runs once the screen is ready, before the ready line.
  virtual void OnReady() {}

  void Awake() override;
  void Start() override;
  void Update() override;

  // Binds `instance` as T unless the container (or one it falls back to) already has a T.
  template <class T>
  static void BindIfMissing(Engine::Di::Container& c, T* instance) {
    if (instance && !c.HasBinding<T>()) c.Bind<T>().FromInstance(instance);
  }
  // Injects each of `objects` that is there, in order.
  static void InjectEach(Engine::Di::Container& c, std::initializer_list<Engine::Object*> objects);

 private:
  void BindServices();
  void BecomeReady();
  Engine::Task<void> WaitForApp();

  std::shared_ptr<Loomlog::ILog> log_;
  std::string readyLine_;
  bool waitsForApp_ = false;
  bool isReady_ = false;
  std::unique_ptr<Engine::Di::Container> container_;
  std::vector<Action> actions_;
};

}  // namespace Controllers
