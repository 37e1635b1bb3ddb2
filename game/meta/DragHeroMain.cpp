/*
 * Keeps one number, the hero in front, and derives each portrait's place from it. A swipe or a
 * Rotate call changes that number, then Turn restacks the portraits and tweens them to their new
 * slots, while SetPos places them without animation. The swipe subscription follows enabling and
 * disabling.
 */
#include "game/meta/DragHeroMain.h"

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

namespace {
// The remainder of a negative number is negative in C++, so the size is added before the second
// one: -1 gives 3.
int Wrap(int hero) { return ((hero % DragHeroMain::kHeroes) + DragHeroMain::kHeroes) % DragHeroMain::kHeroes; }
// Draw order of the slots, back to front: behind, right, left, front.
constexpr std::array<int, DragHeroMain::kHeroes> kStack = {2, 1, 3, 0};
}  // namespace

void DragHeroMain::OnCreate() { idHero = Wrap(GameManager::idHero); }

void DragHeroMain::OnStart() { SetPos(); }

void DragHeroMain::OnEnable() { Subscribe(); }
void DragHeroMain::OnDisable() { Unsubscribe(); }
void DragHeroMain::OnDestroy() { Unsubscribe(); }

void DragHeroMain::Subscribe() {
  if (subscribed_ || !eng::Engine::Exists()) return;
  eng::Gestures& g = eng::Engine::Get().Service<eng::Gestures>();
  // Only the end of a swipe turns the carousel, by the direction of the whole movement.
  endSlot_ = g.OnSwipeEnd.Add([this](const eng::SwipeInfo& s) { OnSwipeEnd(s); });
  subscribed_ = true;
}

// Clearing the flag first makes a second call harmless, as when destruction follows disabling. The
// engine or its gesture service may already be gone at shutdown, hence both lookups.
void DragHeroMain::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (!eng::Engine::Exists()) return;
  if (eng::Gestures* g = eng::Engine::Get().FindService<eng::Gestures>()) {
    g->OnSwipeEnd.Remove(endSlot_);
  }
}

void DragHeroMain::OnSwipeEnd(const eng::SwipeInfo& swipe) {
  if (!IsActiveAndEnabled() || !swipe.IsOver(gameObject())) return;
  if (swipe.direction == "Left") RotateLeft();
  else if (swipe.direction == "Right") RotateRight();
}

void DragHeroMain::RotateLeft() {
  if (eng::GameObject* eff = Eff.Get()) eff->SetActive(false);
  idHero = Wrap(idHero + 1);
  Turn();
}

void DragHeroMain::RotateRight() {
  if (eng::GameObject* eff = Eff.Get()) eff->SetActive(false);
  idHero = Wrap(idHero - 1);
  Turn();
}

// With hero 1 in front, hero 2 gets slot 1 (right) and hero 0 gets Wrap(-1) = 3 (left). Raising
// idHero therefore brings the right-hand portrait to the front.
int DragHeroMain::SlotOf(int hero) const { return Wrap(hero - idHero); }

void DragHeroMain::SetPos() {
  for (int h = 0; h < kHeroes; ++h) {
    eng::GameObject* portrait = allHero[static_cast<size_t>(h)].Get();
    if (!portrait) continue;
    size_t slot = static_cast<size_t>(SlotOf(h));
    // A tween still running would move the portrait away from the place set here.
    eng::Tweens::KillAll(*portrait);
    portrait->rect.anchoredPosition = posHero[slot];
    portrait->transform.SetLocalScale(scaleHero[slot]);
  }
  Restack();
}

void DragHeroMain::Turn() {
  Restack();
  // The completion callback captures this reference rather than the component, so it touches
  // neither a destroyed carousel nor a destroyed effect.
  eng::Ref<eng::GameObject> eff = Eff;
  for (int h = 0; h < kHeroes; ++h) {
    eng::GameObject* portrait = allHero[static_cast<size_t>(h)].Get();
    if (!portrait) continue;
    size_t slot = static_cast<size_t>(SlotOf(h));
    // A swipe during a turn starts the next turn from where the portraits are; the old tweens must not fight it.
    eng::Tweens::KillAll(*portrait);
    eng::Tweens::AnchorPos(*portrait, posHero[slot], kTurnSeconds).SetEase(eng::Ease::Linear);
    eng::Tween scale = eng::Tweens::Scale(*portrait, scaleHero[slot], kTurnSeconds).SetEase(eng::Ease::Linear);
    if (slot == 0)
      scale.OnComplete([eff] {
        if (eng::GameObject* e = eff.Get()) e->SetActive(true);
      });
  }
}

void DragHeroMain::Restack() {
  // Each portrait moved to the end covers those moved before it, so walking the slots back to
  // front leaves the front hero on top.
  for (int slot : kStack)
    for (int h = 0; h < kHeroes; ++h)
      if (SlotOf(h) == slot)
        if (eng::GameObject* portrait = allHero[static_cast<size_t>(h)].Get()) portrait->SetAsLastSibling();
}
