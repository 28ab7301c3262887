#pragma once
// Keyboard chords for developers. The only chords it knows change the game's time scale; the
// component switches itself off when it starts, reports itself as disabled and registers no
// chords of its own, so a player's game never runs them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "game/Loomlog/ILogFwd.h"


namespace Player {

class DebugCheats : public Engine::Component {
 public:
  // The modifier bits of a chord.
  enum EventModifiers : int { None = 0, Shift = 1, Control = 2, Alt = 4 };

  struct ListenerInfo {
    int eventModifiers = None;
    bool shift = false;
    bool control = false;
    bool alt = false;
    Engine::KeyCode keyCode = Engine::KeyCode::None;
    std::function<void()> action;

    // The key was released this frame with exactly the listener's modifiers held (left or right).
    bool IsPressed() const;
  };

  bool GetIsEnabled() const { return false; }
  static ListenerInfo CreateListenerInfo(int modifier, Engine::KeyCode keyCode, std::function<void()> action);
  void AddListener(int modifier, Engine::KeyCode keyCode, std::function<void()> action);
  void RemoveAllListeners() { listeners_.clear(); }
  // Shift+Control with 1 to 8: time scale 0.1, 0.25, 0.5, 0.75, 1, 2, 3, 4.
  void AddTimeScaleCheats();
  static void SetTimeScale(float scale);
  const std::vector<ListenerInfo>& Listeners() const { return listeners_; }

 protected:
  void Start() override { SetEnabled(false); }
  // While enabled: the action of every pressed listener, in list order.
  void Update() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  std::vector<ListenerInfo> listeners_;
};

}  // namespace Player
