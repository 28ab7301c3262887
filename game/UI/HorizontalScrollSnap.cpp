#include "game/UI/HorizontalScrollSnap.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/PageSnap.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::HorizontalScrollSnap, "UI.HorizontalScrollSnap");

namespace UI {

void HorizontalScrollSnap::Inject(Engine::Di::Container& container) { sfxPlayer_ = container.TryResolve<ISfxPlayer>(); }

Engine::LayoutRect* HorizontalScrollSnap::Content() const {
  const Engine::UI::ScrollRect* scroll = scrollRect_.Get();
  return scroll ? scroll->Content() : nullptr;
}

int HorizontalScrollSnap::CurrentScreen() const {
  const Engine::LayoutRect* content = Content();
  if (!content) return 0;
  return PageSnap::PageAt(std::fabs(content->OffsetMin().x), containerSize_, screens_);
}

void HorizontalScrollSnap::Setup(int numScreens, const std::function<void()>& distributionSetup) {
  scrollRect_ = GetComponent<Engine::UI::ScrollRect>();
  currentScreen_ = 0;
  screens_ = numScreens;
  SetEnabled(true);
  lerp_ = false;
  positions_.clear();
  Engine::UI::ScrollRect* scroll = scrollRect_.Get();
  Engine::LayoutRect* content = Content();
  if (!scroll || !content) return;
  const Engine::LayoutRect* viewport = scroll->Viewport();
  width_ = viewport ? viewport->Size().x : 0;
  if (screens_ > 0 && distributionSetup) distributionSetup();
  positions_ = PageSnap::RecordPositions(*scroll, *content, screens_);
  containerSize_ = static_cast<int>(content->OffsetMax().x);
  if (UIButton* next = nextButton.Get()) {
    next->onClick.ReplaceListeners(this, &HorizontalScrollSnap::NextScreen);
  }
  if (UIButton* prev = prevButton.Get()) {
    prev->onClick.ReplaceListeners(this, &HorizontalScrollSnap::PreviousScreen);
  }
  ChangeBulletsInfo(CurrentScreen());
}

void HorizontalScrollSnap::Setup(const std::vector<int>& pages) {
  Setup(static_cast<int>(pages.size()), [this, &pages] { DistributePages(pages); });
}

void HorizontalScrollSnap::SetContentWidth() {
  if (Engine::LayoutRect* content = Content())
    content->SetSizeWithCurrentAnchors(Engine::LayoutRect::Axis::Horizontal, width_ * static_cast<float>(screens_));
}

void HorizontalScrollSnap::Distribute2BonusMap() { SetContentWidth(); }

void HorizontalScrollSnap::DistributePages4Languages() {
  SetContentWidth();
  Engine::LayoutRect* content = Content();
  if (!content || !content->Owner()) return;
  const float contentWidth = content->Size().x;
  Engine::SceneObject* owner = content->Owner();
  for (int i = 0; i < owner->ChildCount(); ++i) {
    Engine::LayoutRect* card = owner->GetChild(i)->GetLayoutRect();
    if (!card) continue;
    const Engine::Vector2 p = card->AnchoredPosition();
    card->SetAnchoredPosition({width_ / 2 + width_ * static_cast<float>(i) - contentWidth / 2, p.y});
  }
}

void HorizontalScrollSnap::DistributePages(const std::vector<int>& pages) {
  SetContentWidth();
  Engine::LayoutRect* content = Content();
  if (!content || !content->Owner() || content->Owner()->ChildCount() == 0) return;
  Engine::SceneObject* owner = content->Owner();
  const Engine::LayoutRect* first = owner->GetChild(0)->GetLayoutRect();
  const float a = first ? first->Size().x : 0;
  const float gap = static_cast<float>(offset);
  int child = 0;
  for (std::size_t b = 0; b < pages.size(); ++b) {
    const int c = pages[b];
    float x = width_ * static_cast<float>(b) + (width_ - (a * static_cast<float>(c) + static_cast<float>(c - 1) * gap)) / 2 + a / 2;
    for (int k = 0; k < c && child < owner->ChildCount(); ++k, ++child) {
      if (Engine::LayoutRect* card = owner->GetChild(child)->GetLayoutRect()) {
        card->SetAnchoredPosition({x, card->AnchoredPosition().y});
      }
      x += gap + a;
    }
  }
}

void HorizontalScrollSnap::DistributePages4Map() {
  SetContentWidth();
  Engine::LayoutRect* content = Content();
  if (!content || !content->Owner()) return;
  Engine::SceneObject* owner = content->Owner();
  const float x = content->LocalPosition().x;
  const float gap = static_cast<float>(offset);
  for (int i = 0; i < owner->ChildCount(); ++i) {
    if (Engine::LayoutRect* card = owner->GetChild(i)->GetLayoutRect())
      card->SetAnchoredPosition({i % 2 == 0 ? x - gap : x + gap, card->AnchoredPosition().y});
  }
}

void HorizontalScrollSnap::ChangeBulletsInfo(int screen) {
  if (Engine::SceneObject* bullets = pagination.Get()) {
    int index = 0;
    for (int i = 0; i < bullets->ChildCount(); ++i) {
      std::vector<Engine::UI::Toggle*> toggles;
      bullets->GetChild(i)->GetComponentsInChildren<Engine::UI::Toggle>(toggles, true);
      for (Engine::UI::Toggle* t : toggles) t->SetIsOn(index++ == screen);
    }
  }
  PageSnap::ShowEnds(prevButton.Get(), nextButton.Get(), screen, screens_);
}

void HorizontalScrollSnap::Approach(int page) {
  lerp_ = true;
  approachedPage_ = page;
  lerpTarget_ = positions_.at(static_cast<std::size_t>(page));
  // The scroll view's own glide would pull against the approach.
  if (Engine::UI::ScrollRect* scroll = scrollRect_.Get()) scroll->StopMovement();
}

int HorizontalScrollSnap::ShownScreen() const { return lerp_ ? approachedPage_ : CurrentScreen(); }

void HorizontalScrollSnap::NextScreen() {
  const int current = ShownScreen();
  if (current >= screens_ - 1 || current + 1 >= static_cast<int>(positions_.size())) return;
  Approach(current + 1);
  ChangeBulletsInfo(current + 1);
  if (sfxPlayer_) sfxPlayer_->Play("click");
}

void HorizontalScrollSnap::PreviousScreen() {
  const int current = ShownScreen();
  if (current <= 0 || current - 1 >= static_cast<int>(positions_.size())) return;
  Approach(current - 1);
  ChangeBulletsInfo(current - 1);
  if (sfxPlayer_) sfxPlayer_->Play("click");
}

void HorizontalScrollSnap::GotoScreen(int screen, bool isImmediate) {
  if (screen < 0 || screen >= static_cast<int>(positions_.size()) || screen == CurrentScreen()) return;
  if (isImmediate) {
    lerp_ = false;
    if (Engine::LayoutRect* content = Content()) content->SetLocalPosition(positions_[static_cast<std::size_t>(screen)]);
  } else {
    Approach(screen);
  }
  ChangeBulletsInfo(screen);
}

void HorizontalScrollSnap::BeginDrag() {
  startDrag_ = false;
  if (const Engine::LayoutRect* content = Content()) startPosition_ = content->LocalPosition();
  fastSwipeCounter_ = 0;
  fastSwipeTimer_ = true;
  currentScreen_ = CurrentScreen();
}

void HorizontalScrollSnap::OnBeginDrag(Engine::UI::PointerEventData&) { BeginDrag(); }

void HorizontalScrollSnap::OnDrag(Engine::UI::PointerEventData&) {
  if (startDrag_) BeginDrag();
  lerp_ = false;
}

void HorizontalScrollSnap::OnEndDrag(Engine::UI::PointerEventData&) {
  startDrag_ = true;
  const Engine::UI::ScrollRect* scroll = scrollRect_.Get();
  const Engine::LayoutRect* content = Content();
  if (!scroll || !content || !scroll->Horizontal() || positions_.empty()) return;
  if (useFastSwipe) fastSwipeTimer_ = false;
  const PageSnap::DragEnd end = PageSnap::EndDrag(positions_, screens_, {FastSwipeFrames, fastSwipeThreshold, useFastSwipe},
                                                  fastSwipeCounter_, currentScreen_, startPosition_,
                                                  content->LocalPosition());
  if (!end.page) return;
  Approach(*end.page);
  if (end.isFastSwipe) ChangeBulletsInfo(*end.page);
}

void HorizontalScrollSnap::Update() {
  if (lerp_) {
    if (Engine::LayoutRect* content = Content()) {
      const PageSnap::GlideStep step = PageSnap::Glide(content->LocalPosition(), lerpTarget_, speed);
      if (step.arrived) lerp_ = false;
      content->SetLocalPosition(step.position);
      if (step.distance < 10) ChangeBulletsInfo(ShownScreen());
    }
  }
  if (fastSwipeTimer_) ++fastSwipeCounter_;
}

void HorizontalScrollSnap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "fastSwipeThreshold", fastSwipeThreshold);
  ctx.Read(data, "useFastSwipe", useFastSwipe);
  ctx.ReadRef(data, "prevButton", prevButton);
  ctx.ReadRef(data, "nextButton", nextButton);
  ctx.ReadRef(data, "pagination", pagination);
  ctx.Read(data, "offset", offset);
  ctx.Read(data, "speed", speed);
}

}  // namespace UI
