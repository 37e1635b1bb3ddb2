#include "engine/tween/TweenService.h"

#include <algorithm>

namespace eng {

TweenService::TweenService(Engine& /*engine*/) {}

Tween TweenService::Add(std::shared_ptr<TweenState> state) {
  state->id = nextId_++;
  Tween handle(state);
  (ticking_ ? added_ : tweens_).push_back(std::move(state));
  return handle;
}

void TweenService::OnTweens(float dt, float unscaledDt) {
  ticking_ = true;
  // Indexing, not iterators: nothing is added to tweens_ while ticking, and nothing is erased.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& t = *tweens_[i];
    t.Advance(t.unscaled ? unscaledDt : dt);
  }
  ticking_ = false;
  DropDead();
  if (!added_.empty()) {
    for (auto& s : added_) tweens_.push_back(std::move(s));
    added_.clear();
  }
}

void TweenService::OnSceneUnload() {
  // Bound tweens follow their targets (a persistent object keeps its tweens); an unbound one cannot tell,
  // and a setter capturing a torn-down component would write into freed memory.
  for (auto* list : {&tweens_, &added_})
    for (auto& s : *list)
      if (!s->target.IsBound()) s->Kill();
}

void TweenService::DropDead() {
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->dead || !s->target.Alive(); });
}

int TweenService::KillAll(const TweenTarget& target, bool complete) {
  if (!target.IsBound()) return 0;
  GameObject* obj = target.Object();
  Component* comp = target.Comp();
  if (!obj) return 0;
  int n = 0;
  // Copies of the owning pointers: completing runs OnComplete, which may add tweens.
  std::vector<std::shared_ptr<TweenState>> hit;
  for (auto* list : {&tweens_, &added_})
    for (auto& s : *list) {
      if (!s->Alive()) continue;
      bool match = comp ? s->target.Comp() == comp : s->target.Object() == obj;
      if (match) hit.push_back(s);
    }
  for (auto& s : hit) {
    if (!s->Alive()) continue;
    ++n;
    if (complete) s->Complete();
    else s->Kill();
  }
  return n;
}

size_t TweenService::ActiveCount() const {
  size_t n = 0;
  for (auto* list : {&tweens_, &added_})
    for (auto& s : *list)
      if (s->Alive()) ++n;
  return n;
}

}  // namespace eng

