/*
 * Keeps the title, body and action given through chained setters, and Setup copies them into the
 * view's widgets. A setter changes only the stored value, so it must run before the Setup that is
 * to show it.
 */
#include "showcase/Controllers/DialogSample.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSample, "Controllers.DialogSample");

namespace Controllers {

DialogSample& DialogSample::SetTitle(std::string text) {
  title_ = std::move(text);
  return *this;
}

DialogSample& DialogSample::SetBody(std::string text) {
  body_ = std::move(text);
  return *this;
}

DialogSample& DialogSample::SetOnMore(std::function<void()> action) {
  onMore_ = std::move(action);
  return *this;
}

void DialogSample::Setup() {
  Views::DialogSample* view = DialogView();
  if (!view) return;
  if (view->title) view->title->SetText(title_);
  if (view->body) view->body->SetText(body_);
  if (UI::UIButtonContainer* close = view->closeButton.Get())
    if (UI::UIButton* b = close->Button()) {
      // Clearing first keeps one handler per button however often Setup runs; it also drops
      // listeners added elsewhere.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(this, &DialogSample::OnCloseClicked);
    }
  if (UI::UIButtonContainer* more = view->moreButton.Get()) {
    more->SetActive(static_cast<bool>(onMore_));
    if (UI::UIButton* b = more->Button()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(this, &DialogSample::OnMoreClicked);
    }
  }
}

void DialogSample::OnCloseClicked() { Close(false); }

void DialogSample::OnMoreClicked() {
  // Runs a copy, so an action that calls SetOnMore on this dialog does not destroy itself while
  // running.
  if (const auto action = onMore_) action();
}

}  // namespace Controllers
