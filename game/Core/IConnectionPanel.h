#pragma once
// What the connectivity check needs of its panel's view: a blurred full-screen overlay with a
// title, a text, a retry button and a cancel button. The view component implements it over its
// blur backdrop, localized labels and button containers; the manager keeps the logic.
#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Core {

class IConnectionPanel {
 public:
  virtual ~IConnectionPanel() = default;

  // Caches what the animations need and sets the blur to `blur` at once.
  virtual void Setup(float blur) = 0;
  // Shows or hides the overlay's object.
  virtual void SetActive(bool active) = 0;
  virtual bool GetIsActive() const = 0;
  // Animates blur size and opacity together from where they are to `blur`; completes at the end.
  virtual Engine::Task<void> DoBlur(float blur, float duration) = 0;

  virtual void SetRetryButtonActive(bool active) = 0;
  virtual void SetTitleTerm(const std::string& termId) = 0;
  virtual void SetContentTerm(const std::string& termId) = 0;
  virtual void SetCancelButtonTerm(const std::string& termId) = 0;

  // Drops every listener of the two buttons and connects these, so handlers never stack.
  virtual void SetButtonListeners(std::function<void()> onRetry, std::function<void()> onCancel) = 0;
};

}  // namespace Core
