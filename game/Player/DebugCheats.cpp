#include "game/Player/DebugCheats.h"

#include <array>

#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Player::DebugCheats, "Player.DebugCheats");

namespace Player {

const std::shared_ptr<Loomlog::ILog> DebugCheats::log = Loomlog::LogManager::GetLogger("DebugCheats");

bool DebugCheats::ListenerInfo::IsPressed() const {
  using Engine::Input;
  using Engine::KeyCode;
  if (keyCode == KeyCode::None || !Input::GetKeyUp(keyCode)) return false;
  const bool shiftKey = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  const bool controlKey = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  const bool altKey = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
  log->Debug("KeyCode {KeyCode} shiftKey {ShiftKey} controlKey {ControlKey} altKey {AltKey}",
             {Engine::KeyCodeName(keyCode), shiftKey, controlKey, altKey});
  return shiftKey == shift && controlKey == control && altKey == alt;
}

DebugCheats::ListenerInfo DebugCheats::CreateListenerInfo(int modifier, Engine::KeyCode keyCode,
                                                          std::function<void()> action) {
  ListenerInfo info;
  info.eventModifiers = modifier;
  info.shift = (modifier & Shift) != 0;
  info.control = (modifier & Control) != 0;
  info.alt = (modifier & Alt) != 0;
  info.keyCode = keyCode;
  info.action = std::move(action);
  return info;
}

void DebugCheats::AddListener(int modifier, Engine::KeyCode keyCode, std::function<void()> action) {
  listeners_.push_back(CreateListenerInfo(modifier, keyCode, std::move(action)));
}

void DebugCheats::AddTimeScaleCheats() {
  using Engine::KeyCode;
  static constexpr std::array<std::pair<KeyCode, float>, 8> chords{{{KeyCode::Alpha1, 0.1f},
                                                                   {KeyCode::Alpha2, 0.25f},
                                                                   {KeyCode::Alpha3, 0.5f},
                                                                   {KeyCode::Alpha4, 0.75f},
                                                                   {KeyCode::Alpha5, 1.0f},
                                                                   {KeyCode::Alpha6, 2.0f},
                                                                   {KeyCode::Alpha7, 3.0f},
                                                                   {KeyCode::Alpha8, 4.0f}}};
  for (const auto& [key, scale] : chords) AddListener(Shift | Control, key, [scale] { SetTimeScale(scale); });
}

void DebugCheats::SetTimeScale(float scale) {
  Engine::Time::SetTimeScale(scale);
  log->Information("Time.timeScale {TimeScale}", Engine::Time::TimeScale());
}


void DebugCheats::Update() {
  // A copy: an action may change the list.
  const std::vector<ListenerInfo> listeners = listeners_;
  for (const ListenerInfo& listener : listeners)
    if (listener.IsPressed() && listener.action) listener.action();
}

}  // namespace Player
