#include "game/Panekit/RectTransformEx.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/ui/UISystem.h"
#include "game/Panekit/Util.h"

namespace Panekit {

namespace {

void SetAnchorsAndCentrePivot(Engine::LayoutRect& rect, Engine::Vector2 anchor) {
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
}

Playkit::Bounds BoundsOfCorners(const Engine::Vector3 corners[4]) {
  Engine::Vector3 mn = corners[0];
  Engine::Vector3 mx = corners[0];
  for (int i = 1; i < 4; ++i) {
    mn = {std::min(mn.x, corners[i].x), std::min(mn.y, corners[i].y), std::min(mn.z, corners[i].z)};
    mx = {std::max(mx.x, corners[i].x), std::max(mx.y, corners[i].y), std::max(mx.z, corners[i].z)};
  }
  return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

}  // namespace

Engine::Vector2 RectTransformEx::ScreenSize() {
  if (Engine::Platform::GetHasCurrent()) {
    const Engine::Screen& screen = Engine::Platform::Current().Screen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  }
  if (Engine::Runtime::HasCurrent()) return Engine::UI::UISystem::Current().ScreenSize();
  return {};
}

Engine::Rect RectTransformEx::DeviceSafeArea() {
  if (Engine::Platform::GetHasCurrent()) return Engine::Platform::Current().Screen().SafeArea();
  const Engine::Vector2 screen = ScreenSize();
  return {0, 0, screen.x, screen.y};
}

Engine::Rect RectTransformEx::GetSafeArea(Engine::Rect safeArea, Engine::Vector2 screenSize, int navigationBarSize) {
  if (safeArea.x + safeArea.width >= screenSize.x && navigationBarSize > 0) {
    safeArea.x = std::max(safeArea.x, static_cast<float>(navigationBarSize));
    safeArea.width = screenSize.x - 2 * safeArea.x;
  }
  return safeArea;
}

Engine::Rect RectTransformEx::GetSafeArea() {
  const Engine::Rect device = DeviceSafeArea();
  const Engine::Vector2 screen = ScreenSize();
  // The bar is asked for only when it could matter, as the area reaching the right edge says.
  if (device.x + device.width < screen.x) return device;
  return GetSafeArea(device, screen, Util::GetCachedNavigationBarLandscapeSize());
}

SafeAreaOffsets RectTransformEx::GetSafeArea(float rectWidth, Engine::Rect area, Engine::Vector2 screen) {
  const float s = screen.x > 0 ? rectWidth / screen.x : 0.0f;
  SafeAreaOffsets o;
  o.left = area.x * s;
  o.right = -(screen.x - (area.x + area.width)) * s;
  o.bottom = area.y * s;
  o.top = -(screen.y - (area.y + area.height)) * s;
  return o;
}

SafeAreaOffsets RectTransformEx::GetSafeArea(const Engine::LayoutRect& rect) {
  return GetSafeArea(rect.Size().x, GetSafeArea(), ScreenSize());
}

void RectTransformEx::SetReset(Engine::LayoutRect& rect) {
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  rect.SetLocalScale({1, 1, 1});
}

void RectTransformEx::SetStretchStretch(Engine::LayoutRect& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
}

void RectTransformEx::SetCenterMiddle(Engine::LayoutRect& rect) { SetAnchorsAndCentrePivot(rect, {0.5f, 0.5f}); }
void RectTransformEx::SetTopLeft(Engine::LayoutRect& rect) { SetAnchorsAndCentrePivot(rect, {0, 1}); }
void RectTransformEx::SetTopRight(Engine::LayoutRect& rect) { SetAnchorsAndCentrePivot(rect, {1, 1}); }
void RectTransformEx::SetBottomLeft(Engine::LayoutRect& rect) { SetAnchorsAndCentrePivot(rect, {0, 0}); }
void RectTransformEx::SetBottomRight(Engine::LayoutRect& rect) { SetAnchorsAndCentrePivot(rect, {1, 0}); }

Playkit::Bounds RectTransformEx::GetWorldBounds(const Engine::LayoutRect& rect) {
  Engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return BoundsOfCorners(corners);
}

void RectTransformEx::GetWorldBounds(const Engine::LayoutRect& rect, Playkit::Bounds& bounds) {
  bounds = GetWorldBounds(rect);
}

Engine::Rect RectTransformEx::GetWorldRect(const Engine::LayoutRect& rect) {
  Engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Rect RectTransformEx::GetLocalRect(const Engine::LayoutRect& rect) {
  Engine::Vector3 corners[4];
  rect.GetLocalCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Playkit::Bounds RectTransformEx::GetLocalBounds(const Engine::LayoutRect& rect) {
  const Engine::Vector2 p = rect.AnchoredPosition();
  const Engine::Vector2 s = rect.SizeDelta();
  return {{p.x, p.y, 0}, {s.x / 2, s.y / 2, 0}};
}

}  // namespace Panekit
