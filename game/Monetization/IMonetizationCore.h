#pragma once
// The core service: the publisher's error panel, web views, more games, customer support and the
// remote configuration.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "game/Loomlog/ILog.h"

namespace Monetization {

class IMonetizationCore {
 public:
  virtual ~IMonetizationCore() = default;

  virtual void ShowError(const Loomlog::LogValue& errorId, std::function<void()> onComplete) = 0;
  virtual Engine::Task<void> CloseActiveWebView() = 0;
  virtual Engine::Task<void> ShowMoreGames() = 0;
  virtual Engine::Task<void> ShowSupport() = 0;

  // The value of a remote-configuration key as bool, 64-bit integer or string. A virtual function
  // can't be generic, so each type has its own slot below; callers use this form.
  template <class T>
    requires std::same_as<T, bool> || std::same_as<T, std::int64_t> || std::same_as<T, std::string>
  Engine::Task<T> GetRemoteConfigValue(std::string paramName) {
    if constexpr (std::same_as<T, bool>) {
      return GetRemoteConfigValueBool(std::move(paramName));
    } else if constexpr (std::same_as<T, std::int64_t>) {
      return GetRemoteConfigValueLong(std::move(paramName));
    } else {
      return GetRemoteConfigValueString(std::move(paramName));
    }
  }

  // The slots of GetRemoteConfigValue. An empty string stands for "no string".
  virtual Engine::Task<bool> GetRemoteConfigValueBool(std::string paramName) = 0;
  virtual Engine::Task<std::int64_t> GetRemoteConfigValueLong(std::string paramName) = 0;
  virtual Engine::Task<std::string> GetRemoteConfigValueString(std::string paramName) = 0;
};

}  // namespace Monetization
