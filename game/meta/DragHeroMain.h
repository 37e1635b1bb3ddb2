#pragma once
// The four-hero carousel in the middle of the hub. A swipe that ends over it turns it one place: "Left"
// brings the next hero to the front, "Right" the previous one. It only shows the heroes; the hero taken into
// battle is picked elsewhere.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
struct SwipeInfo;
}

class DragHeroMain : public eng::Component {
 public:
  static constexpr int kHeroes = 4;
  static constexpr float kTurnSeconds = 0.5f;

  // ---- set with the scene ----
  eng::Ref<eng::GameObject> Eff;  // shown with the front hero, hidden while turning
  std::array<eng::Ref<eng::GameObject>, kHeroes> allHero;  // portraits by hero id

  int idHero = 0;  // hero in front
  // Slots, front first: front, right, behind, left.
  std::array<eng::Vec2, kHeroes> posHero = {{{0, -154}, {300, -33}, {0, 37}, {-300, -33}}};
  std::array<float, kHeroes> scaleHero = {1.3f, 0.8f, 0.8f, 0.8f};

  void RotateLeft();
  void RotateRight();
  // Places every portrait in its slot at once.
  void SetPos();
  // The slot (0 front .. 3 left) where hero `hero` stands now.
  int SlotOf(int hero) const;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSwipeEnd(const eng::SwipeInfo& swipe);
  void Turn();
  // Draw order: the hero behind first, the front one last.
  void Restack();
  void Subscribe();
  void Unsubscribe();

  int endSlot_ = 0;
  bool subscribed_ = false;
};
