#include "engine/core/Object.h"

namespace Engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  if (!life_->alive) return;
  life_->alive = false;
  auto listeners = std::move(life_->onDestroyed);
  life_->onDestroyed.clear();
  for (auto& fn : listeners) fn();
}

void Object::AddDestroyListener(std::function<void()> fn) {
  if (!life_->alive) {
    fn();
    return;
  }
  life_->onDestroyed.push_back(std::move(fn));
}

}  // namespace Engine
