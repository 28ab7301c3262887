#pragma once
// The connectivity panel's view as the manager sees it, writing down what it is asked to do. Its
// blur runs on game time like the real animation. Authored as "Test.FakeConnectionPanel".
#include <algorithm>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "game/Core/IConnectionPanel.h"

namespace CoreTest {

inline std::string Number(float value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

class FakeConnectionPanel : public Engine::Component, public Core::IConnectionPanel {
 public:
  void Setup(float value) override {
    blur = value;
    events.push_back("setup " + Number(value));
  }
  void SetActive(bool value) override {
    active = value;
    events.push_back(value ? "show" : "hide");
  }
  bool GetIsActive() const override { return active; }
  Engine::Task<void> DoBlur(float target, float duration) override {
    events.push_back("blur to " + Number(target));
    co_await Engine::Tasks::Delay(duration);
    blur = target;
    events.push_back("blurred " + Number(target));
  }
  void SetRetryButtonActive(bool value) override { retryShown = value; }
  void SetTitleTerm(const std::string& termId) override { title = termId; }
  void SetContentTerm(const std::string& termId) override { content = termId; }
  void SetCancelButtonTerm(const std::string& termId) override { cancelLabel = termId; }
  void SetButtonListeners(std::function<void()> onRetryClicked, std::function<void()> onCancelClicked) override {
    onRetry = std::move(onRetryClicked);
    onCancel = std::move(onCancelClicked);
  }

  void ClickRetry() const { onRetry(); }
  void ClickCancel() const { onCancel(); }
  bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  std::vector<std::string> events;
  bool active = true;  // as authored, until the manager hides it
  float blur = -1;
  bool retryShown = false;
  std::string title = "authored title", content = "authored content", cancelLabel = "authored cancel";
  std::function<void()> onRetry, onCancel;
};

}  // namespace CoreTest
