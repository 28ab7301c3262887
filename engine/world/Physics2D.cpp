#include "engine/world/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

namespace Engine {

namespace {

// Runs `call` on every enabled component of the collider's object that implements Handler.
template <class Handler, class Call>
void SendTo(Collider2D* target, const char* what, Call&& call) {
  SceneObject* o = target ? target->Owner() : nullptr;
  if (!o) return;
  // Held by Ref, as a handler may destroy its neighbours; on the stack for the usual few, so
  // a pointer crossing items allocates nothing.
  constexpr int kInline = 8;
  std::array<Ref<Component>, kInline> inlineReceivers;
  std::vector<Ref<Component>> moreReceivers;
  int count = 0;
  for (int i = 0; i < o->ComponentCount(); ++i)
    if (dynamic_cast<Handler*>(o->GetComponentAt(i))) {
      if (count < kInline) inlineReceivers[static_cast<std::size_t>(count)] = o->GetComponentAt(i);
      else moreReceivers.emplace_back(o->GetComponentAt(i));
      ++count;
    }
  const auto deliver = [&](Ref<Component>& ref) {
    Component* c = ref.Get();
    if (!c || !c->GetIsActiveAndEnabled()) return;
    try {
      call(*dynamic_cast<Handler*>(c));
    } catch (...) {
      Report::Exception(std::current_exception(), std::string(what) + " of " + o->Name());
    }
  };
  for (int i = 0; i < std::min(count, kInline); ++i) deliver(inlineReceivers[static_cast<std::size_t>(i)]);
  for (auto& ref : moreReceivers) deliver(ref);
}

void SendMouse(const Ref<Collider2D>& target, void (IMouseHandler::*message)(), const char* what) {
  SendTo<IMouseHandler>(target.Get(), what, [message](IMouseHandler& h) { (h.*message)(); });
}

using TriggerMessage = void (ITriggerHandler2D::*)(Collider2D&);

// Both objects hear it, each with the other collider.
void SendTrigger(const Ref<Collider2D>& a, const Ref<Collider2D>& b, TriggerMessage message, const char* what) {
  if (!a || !b) return;
  SendTo<ITriggerHandler2D>(a.Get(), what, [&](ITriggerHandler2D& h) {
    if (Collider2D* other = b.Get()) (h.*message)(*other);
  });
  if (!a || !b) return;
  SendTo<ITriggerHandler2D>(b.Get(), what, [&](ITriggerHandler2D& h) {
    if (Collider2D* other = a.Get()) (h.*message)(*other);
  });
}

}  // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {
  // The pointer reads this frame's input: the input system's handler must come first.
  runtime.System<InputSystem>();
  runtime.AddPhaseHandler(FramePhase::Input, [this] {
    if (processesPointer_) ProcessPointer();
  });
  runtime.AddPhaseHandler(FramePhase::FixedStep, [this] { ProcessTriggers(); });
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Current() { return Runtime::Current().System<PhysicsSystem>(); }

void PhysicsSystem::Add(Collider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void PhysicsSystem::Remove(Collider2D* c, bool notify) {
  std::erase(colliders_, c);
  std::vector<Contact> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->first == c || it->second == c) {
      ended.push_back(std::move(*it));
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  if (notify)
    for (auto& e : ended) SendTrigger(e.a, e.b, &ITriggerHandler2D::OnTriggerExit2D, "OnTriggerExit2D");
}

PhysicsSystem::Candidate PhysicsSystem::MakeCandidate(Collider2D* c) const {
  const auto* r = c->GetComponent<SpriteRenderer>();
  return {c, r ? r->SortingLayer() : 0, r ? r->SortingOrder() : 0, c->WorldZ()};
}

Collider2D* PhysicsSystem::Topmost(std::vector<Candidate>& candidates) {
  if (candidates.empty()) return nullptr;
  hierarchy_.Clear();
  const Candidate* best = &candidates[0];
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    bool better;
    if (c.layer != best->layer) {
      better = c.layer > best->layer;
    } else if (c.order != best->order) {
      better = c.order > best->order;
    } else if (c.z != best->z) {
      better = c.z < best->z;
    } else {
      better = hierarchy_.Of(c.collider->Owner()) > hierarchy_.Of(best->collider->Owner());
    }
    if (better) best = &c;
  }
  return best->collider;
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point) {
  candidates_.clear();
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(point)) candidates_.push_back(MakeCandidate(c));
  return Topmost(candidates_);
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 point) {
  std::vector<Candidate> found;
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(point)) found.push_back(MakeCandidate(c));
  std::vector<Collider2D*> out;
  // Take the topmost again and again: the lists are short.
  while (!found.empty()) {
    Collider2D* top = Topmost(found);
    out.push_back(top);
    std::erase_if(found, [top](const Candidate& c) { return c.collider == top; });
  }
  return out;
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  const Vector2 d = direction.Normalized();
  if (d == Vector2{} || distance < 0) return hits;
  Shape2D shape;
  for (Collider2D* c : colliders_) {
    c->GetWorldShape(shape);
    Shapes::RayHit h;
    if (!Shapes::Raycast(shape, origin, d, distance, h)) continue;
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.fraction = std::isinf(distance) || distance <= 0 ? 0.0f : h.distance / distance;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance) {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance);
  if (hits.empty()) return {};
  // Colliders met at the same distance: the topmost.
  candidates_.clear();
  for (const auto& h : hits)
    if (h.distance == hits[0].distance) candidates_.push_back(MakeCandidate(h.collider.Get()));
  Collider2D* top = Topmost(candidates_);
  for (auto& h : hits)
    if (h.collider == top) return h;
  return hits[0];
}

RaycastHit2D PhysicsSystem::GetRayIntersection(const Ray& ray, float distance) {
  candidates_.clear();
  std::vector<std::pair<Collider2D*, float>> at;
  if (std::fabs(ray.direction.z) < 1e-6f) return {};
  for (Collider2D* c : colliders_) {
    if (c->GetIsScreenSpace()) continue;
    const float t = (c->WorldZ() - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > distance) continue;
    if (!c->OverlapPoint(ray.GetPoint(t).XY())) continue;
    candidates_.push_back(MakeCandidate(c));
    at.emplace_back(c, t);
  }
  Collider2D* top = Topmost(candidates_);
  if (!top) return {};
  RaycastHit2D hit;
  hit.collider = top;
  for (auto& [c, t] : at)
    if (c == top) {
      hit.distance = t;
      hit.point = ray.GetPoint(t).XY();
      hit.fraction = std::isinf(distance) || distance <= 0 ? 0.0f : t / distance;
    }
  hit.normal = {0, 0};
  return hit;
}

Collider2D* PhysicsSystem::PickAt(Vector2 screen) {
  candidates_.clear();
  worldColliders_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->GetIsScreenSpace()) {
      worldColliders_.push_back(c);
    } else if (c->OverlapPoint(screen)) {
      candidates_.push_back(MakeCandidate(c));
    }
  }
  if (!candidates_.empty()) return Topmost(candidates_);
  if (pointerBlocker_ && pointerBlocker_(screen)) return nullptr;

  auto* world = runtime_.FindSystem<WorldSystem>();
  if (!world) return nullptr;
  const Camera* main = Camera::Main();
  pickCameras_.clear();
  for (const Camera* c : world->Cameras())
    if (c->GetIsActiveAndEnabled() && (c == main || c->GetIsReceivingPointer()) && c->PixelRect().Contains(screen))
      pickCameras_.push_back(c);
  // Deepest first, equal depths in their order: an insertion sort of the few, without the buffer
  // std::stable_sort takes each time.
  for (std::size_t i = 1; i < pickCameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && pickCameras_[j - 1]->Depth() < pickCameras_[j]->Depth(); --j)
      std::swap(pickCameras_[j - 1], pickCameras_[j]);
  for (const Camera* cam : pickCameras_) {
    const Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (Collider2D* c : worldColliders_) {
      if (!c->OverlapPoint(p.XY())) continue;
      const float d = c->WorldZ() - p.z;
      if (d >= cam->NearClipPlane() && d <= cam->FarClipPlane()) candidates_.push_back(MakeCandidate(c));
    }
    if (!candidates_.empty()) return Topmost(candidates_);
  }
  return nullptr;
}

void PhysicsSystem::ProcessPointer() {
  // Once a frame, also in the frame where the UI takes the pointer over after the Input phase.
  if (Time::FrameCount() == pointerFrame_) return;
  pointerFrame_ = Time::FrameCount();
  auto* input = runtime_.FindSystem<InputSystem>();
  if (!input || (colliders_.empty() && !hovered_ && !pressed_)) return;
  const Ref<Collider2D> hit = colliders_.empty() ? nullptr : PickAt(input->MousePosition());

  const bool down = input->GetMouseButtonDown(0);
  if (down) {
    pressed_ = hit;
    if (hit) SendMouse(hit, &IMouseHandler::OnMouseDown, "OnMouseDown");
  }
  if (input->GetMouseButtonUp(0)) {
    const Ref<Collider2D> was = pressed_;
    pressed_.Reset();
    if (was) {
      SendMouse(was, &IMouseHandler::OnMouseUp, "OnMouseUp");
      if (hit && hit == was) SendMouse(was, &IMouseHandler::OnMouseUpAsButton, "OnMouseUpAsButton");
    }
  } else if (!down && input->GetMouseButton(0) && pressed_) {
    SendMouse(pressed_, &IMouseHandler::OnMouseDrag, "OnMouseDrag");
  }

  if (hit.Get() != hovered_.Get()) {
    const Ref<Collider2D> old = hovered_;
    hovered_ = hit;
    if (old) SendMouse(old, &IMouseHandler::OnMouseExit, "OnMouseExit");
    if (hit) SendMouse(hit, &IMouseHandler::OnMouseEnter, "OnMouseEnter");
  }
  if (hit) SendMouse(hit, &IMouseHandler::OnMouseOver, "OnMouseOver");
}

void PhysicsSystem::ProcessTriggers() {
  if (contacts_.empty() && std::none_of(colliders_.begin(), colliders_.end(),
                                        [](const Collider2D* c) { return c->GetIsTrigger(); }))
    return;
  const std::size_t n = colliders_.size();
  if (shapes_.size() < n) shapes_.resize(n);
  boxes_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    colliders_[i]->GetWorldShape(shapes_[i]);
    boxes_[i] = shapes_[i].BoundingRect();
  }
  for (auto& c : contacts_) c.seen = false;

  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> enters, stays;
  for (std::size_t i = 0; i < n; ++i) {
    if (!colliders_[i]->GetIsTrigger()) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || (j < i && colliders_[j]->GetIsTrigger())) continue;  // a pair of triggers once
      const Rect& bi = boxes_[i];
      const Rect& bj = boxes_[j];
      constexpr float kTouch = 1e-5f;  // as the shape tests: touching counts
      if (bi.x > bj.x + bj.width + kTouch || bj.x > bi.x + bi.width + kTouch || bi.y > bj.y + bj.height + kTouch ||
          bj.y > bi.y + bi.height + kTouch)
        continue;
      if (!Shapes::Overlap(shapes_[i], shapes_[j])) continue;
      // The one enabled first is told first.
      Collider2D* a = colliders_[std::min(i, j)];
      Collider2D* b = colliders_[std::max(i, j)];
      auto it = std::find_if(contacts_.begin(), contacts_.end(),
                             [&](const Contact& c) { return c.first == a && c.second == b; });
      if (it == contacts_.end()) {
        contacts_.push_back({a, b, a, b, true});
        enters.emplace_back(a, b);
      } else {
        it->seen = true;
        stays.emplace_back(it->a, it->b);
      }
    }
  }
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->seen) {
      ++it;
      continue;
    }
    exits.emplace_back(it->a, it->b);
    it = contacts_.erase(it);
  }
  // Messages after the walk: handlers may move, enable or destroy colliders.
  for (auto& [a, b] : enters) SendTrigger(a, b, &ITriggerHandler2D::OnTriggerEnter2D, "OnTriggerEnter2D");
  for (auto& [a, b] : stays) SendTrigger(a, b, &ITriggerHandler2D::OnTriggerStay2D, "OnTriggerStay2D");
  for (auto& [a, b] : exits) SendTrigger(a, b, &ITriggerHandler2D::OnTriggerExit2D, "OnTriggerExit2D");
}

}  // namespace Engine
