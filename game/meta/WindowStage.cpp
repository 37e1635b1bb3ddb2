/*
 * Fills the stage window from GameManager's state and writes the player's hero choice straight
 * back to it. OnStart copies the hero and stage, starts the slide-in, shows the rewards and builds
 * the list of unlocked heroes, which the preview and arrows then use. countHeroUnlock is a
 * position in that list, while idHr is the hero id found there, so the two have to change
 * together. The tutorial check waits for the end of the slide.
 */
#include "game/meta/WindowStage.h"

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialOverlay.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MetaUi.h"

namespace {
using G = GameManager;
constexpr int kHeroes = 4;

// An index outside the list reads as 0, so a hero without a level entry counts as locked.
int Entry(const std::vector<int>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0;
}
}  // namespace

// Each family is numbered from 0 within its own range: id 12 gives icon_hero_2 and id 14 gives
// icon_pet_0.
std::string WindowStage::PieceIcon(int pieceId) {
  if (pieceId < 0) return "";
  if (pieceId < 10) return "IconPiece/icon_weapon_" + std::to_string(pieceId);
  if (pieceId < 14) return "IconPiece/icon_hero_" + std::to_string(pieceId - 10);
  return "IconPiece/icon_pet_" + std::to_string(pieceId - 14);
}

void WindowStage::OnStart() {
  idHr = G::idHero;
  crrStage = G::stage;
  MetaUi::SetText(textStage, eng::Localization::Global().Get("UIText/SelectMap_Stage") + " " +
                                 std::to_string(crrStage + 1));
  if (eng::GameObject* panel = board.Get()) {
    // The slide ends after this call has returned, so its callback checks through a Ref that the
    // window still exists.
    eng::Ref<WindowStage> self(this);
    MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear, [self] {
      if (WindowStage* w = self.Get()) w->ProgressTutorial();
    });
  }
  SetBonus();

  listHeroUnlock.clear();
  countHeroUnlock = 0;
  for (int h = 0; h < kHeroes; ++h) {
    if (Entry(G::levelHero, h) <= 0) continue;
    // Read before the push, the list's size is the position this hero is about to take. With
    // levels {3, 0, 2, 0} and hero 2 chosen, the list becomes {0, 2} and countHeroUnlock is 1.
    if (h == idHr) countHeroUnlock = static_cast<int>(listHeroUnlock.size());
    listHeroUnlock.push_back(h);
  }
  ShowHero();
  checkHeroArrows();
}

void WindowStage::SetBonus() {
  bool known = crrStage >= 0 && crrStage < static_cast<int>(G::goldStage.size());
  MetaUi::SetText(TextNumberCoin, known ? "x" + std::to_string(G::goldStage[static_cast<size_t>(crrStage)]) : "");
  // An unknown stage gets -1 as well, so it hides the reward block just as a stage without a piece
  // does.
  int piece = known ? G::idDropStage[static_cast<size_t>(crrStage)] : -1;
  if (piece < 0) {
    MetaUi::SetActive(BonusStage, false);
    return;
  }
  MetaUi::SetActive(BonusStage, true);
  if (eng::Image* icon = ImageBonus.Get()) {
    icon->SetSprite(PieceIcon(piece));
    if (icon->GetSprite()) icon->SetNativeSize();
  }
  MetaUi::SetText(TextNumberBonus, "");
}

void WindowStage::ShowHero() {
  eng::SkeletonAnim* anim = skeletonHero.Get();
  if (!anim) return;
  // If the skeleton data is refused, the skin and animation are left alone, as they belong to the
  // skeleton that was asked for.
  if (!anim->SetSkeletonData("SkeletonHero/Sword" + std::to_string(idHr))) return;
  anim->SetSkin("set " + std::to_string(G::idSword + 1));
  anim->SetAnimation(0, "idle", true);
}

// The arrows stop at the ends of the list and do not wrap. With two heroes, position 0 shows only
// next and position 1 only back; with one or none, both are hidden.
void WindowStage::checkHeroArrows() {
  int count = static_cast<int>(listHeroUnlock.size());
  if (countHeroUnlock <= 0) {
    MetaUi::SetActive(btnBackHero, false);
    MetaUi::SetActive(btnNextHero, count > 1);
  } else {
    MetaUi::SetActive(btnBackHero, true);
    MetaUi::SetActive(btnNextHero, countHeroUnlock < count - 1);
  }
}

void WindowStage::StepHero(int delta) {
  int next = countHeroUnlock + delta;
  // A step past either end changes nothing, neither the preview nor the stored hero.
  if (next < 0 || next >= static_cast<int>(listHeroUnlock.size())) return;
  countHeroUnlock = next;
  idHr = listHeroUnlock[static_cast<size_t>(next)];
  G::idHero = idHr;  // the hero shown is the one that goes into battle
  checkHeroArrows();
  ShowHero();
}

void WindowStage::OnclickNextHero() { StepHero(+1); }
void WindowStage::OnclickBackHero() { StepHero(-1); }

void WindowStage::OnclickBattle() {
  AudioController::ButtonClick();
  G::indexLoading = 1;
  eng::SceneManager::LoadScene("Loading");
}

void WindowStage::OnclickBack() {
  AudioController::ButtonClick();
  if (closing_) return;
  // Set before the slide-out starts, so a second press during it only plays the click sound.
  closing_ = true;
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return MetaUi::SlideX(panel, kGoneX, kSlideSeconds, eng::Ease::Linear);
  });
}

void WindowStage::ProgressTutorial() {
  if (G::Tutorial == 0 || G::Tutorial == 4) TutorialBattle();
}

void WindowStage::TutorialBattle() {
  if (eng::GameObject* b = btnBattle.Get()) ShowTutorial(*b);
}

void WindowStage::ShowTutorial(eng::GameObject& button) {
  tu = MetaUi::ShowTutorial(button, pointMid.Get(), true,
                            [this](TutorialOverlay& overlay) { overlay.WindowStageTut(*this); });
}
