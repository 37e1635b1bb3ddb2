/*
 * Shows one hero at a time with an animated preview, stats, level and tier, sells levels and
 * tiers, and sets the hero used in battle. OnclickAllHeroes sets idHr and redraws everything from
 * it; the buying methods write the saved arrays and then call the same SetInfo methods. Purchases
 * pass through MayPay, and closing_ blocks them once the panel starts to leave.
 * SetMainAndPointParent has to come before OnStart, which hands pointParent on to the success
 * effect. During the tutorial the upgrade button is lent to an overlay, and AfterTutorialUpgrade
 * puts it back.
 */
#include "game/meta/SystemHero.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialOverlay.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileArray.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/meta/SystemUpgradeTier.h"
#include "game/meta/UpgradeSuccess.h"

namespace {

using G = GameManager;

constexpr int kDiamondsSpentQuest = 3;  // the daily quest counting diamonds spent

using ProfileArray::At;
using ProfileArray::Slot;
bool ValidHero(int h) { return h >= 0 && h < SystemHero::kHeroes; }

// Stored values beyond their range show as their nearest end.
int LevelOf(int h) { return std::clamp(At(G::levelHero, h), 0, SystemHero::kMaxLevel); }
int TierOf(int h) { return std::clamp(At(G::levelTierHero, h), 0, SystemHero::kMaxTier); }


}  // namespace

// ---- tables ----

SystemHero::Price SystemHero::NextPrice(int h, int level) {
  // An unknown hero or one at the cap gets a default Price, which also keeps the lookup below
  // inside the table.
  if (!ValidHero(h) || level >= kMaxLevel) return {};
  level = std::max(level, 0);
  // Entry `level` is the cost of going from that level to the next, so entry 0 is the unlock. The
  // unlock and the levels from kFirstDiamondLevel on cost diamonds, those between them gold.
  return {price[static_cast<size_t>(h)][static_cast<size_t>(level)], level == 0 || level >= kFirstDiamondLevel};
}

int SystemHero::StatAt(int h, int s, int level) {
  if (!ValidHero(h) || s < 0 || s > 2) return 0;
  auto hs = static_cast<size_t>(h), ss = static_cast<size_t>(s);
  // At the cap the value comes from its own table, so the last step need not equal the regular
  // increase.
  if (level >= kMaxLevel) return maxinfoPlayer[hs][ss];
  // Level 1 is the base, and a locked hero shows the same numbers. With base 100 and increase 10,
  // levels 0 and 1 give 100 and level 4 gives 130.
  return G::infoPlayer[hs][ss] + G::IncreaseinfoPlayer[hs][ss] * (std::max(level, 1) - 1);
}

// ---- opening ----

void SystemHero::SetMainAndPointParent(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemHero::OpenFrom(const HubScreenParams& params) { SetMainAndPointParent(params.main.Get(), params.pointParent.Get()); }

void SystemHero::OnStart() {
  eng::Ref<SystemHero> self(this);
  if (eng::GameObject* panel = board.Get())
    MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear, [self] {
      // Checked when the slide ends: by then the screen may be gone or already closing, and the
      // tutorial must not start on it.
      if (SystemHero* s = self.Get(); s && !s->closing_) s->ProgressTutorial();
    });
  // OnclickAllHeroes refuses an invalid id and would leave the screen unfilled, so a bad stored
  // value falls back to hero 0.
  idHr = ValidHero(G::idHero) ? G::idHero : 0;
  OnclickAllHeroes(idHr);
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) fx->pointParent = pointParent;
}

void SystemHero::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

void SystemHero::OnDestroy() {
  // The listeners come off the skeleton they were added to, which is remembered apart from
  // skeletonHero.
  if (eng::SkeletonAnim* anim = listenedSkeleton_.Get()) {
    anim->onComplete.Remove(completeListener_);
    anim->onEvent.Remove(eventListener_);
  }
}

// ---- the hero on show ----

void SystemHero::OnclickAllHeroes(int idHero) {
  AudioController::ButtonClick();
  if (!ValidHero(idHero)) return;
  idHr = idHero;
  if (eng::Text* name = textNameHero.Get()) name->SetLocalizedTerm("HeroandUnit/Name_Hero2_" + std::to_string(idHr));
  // Icons are numbered two to a hero: slot i of hero 3 uses icon 6 + i.
  for (size_t i = 0; i < ImgSkill.size(); ++i)
    MetaUi::SetNativeImage(ImgSkill[i], eng::SpriteRegistry::Find("IconSkill/" + std::to_string(idHr * 2 + static_cast<int>(i))));
  if (eng::GameObject* frame = SelectHero.Get())
    if (eng::GameObject* button = static_cast<size_t>(idHr) < allbtn.size() ? allbtn[static_cast<size_t>(idHr)].Get() : nullptr) {
      // The single frame moves from portrait to portrait. Scale and offset are reset after the
      // change of parent, so it sits alike on each.
      frame->SetParent(button, false);
      frame->transform.SetLocalScale(1);
      frame->rect.anchoredPosition = {};
      frame->SetAsLastSibling();  // an outline over the portrait and its lock
    }
  SetSkeletonHero();
  SetInfoPlayer();
  SetInfoTier();
}

void SystemHero::SetSkeletonHero() {
  eng::SkeletonAnim* anim = skeletonHero.Get();
  if (!anim) return;
  // Changing hero in the middle of a skill removes the listener that would clear this flag, and
  // the skill buttons would then stay blocked.
  isSKill = false;
  // Without this, every change of hero would leave one more pair of listeners on the skeleton.
  if (eng::SkeletonAnim* old = listenedSkeleton_.Get()) {
    old->onComplete.Remove(completeListener_);
    old->onEvent.Remove(eventListener_);
  }
  if (!anim->SetSkeletonData("SkeletonHero/Sword" + std::to_string(idHr))) return;
  // Skins are counted from 1, so idSword 0 wears "set 1".
  anim->SetSkin("set " + std::to_string(G::idSword + 1));
  anim->SetAnimation(0, "idle", true);
  eng::Ref<SystemHero> self(this);
  // A finished skill returns to idle and frees the skill buttons.
  completeListener_ = anim->onComplete.Add([self](eng::SkeletonAnim&, const std::string&) {
    if (SystemHero* s = self.Get()) {
      s->PlayPreview("idle", true);
      s->isSKill = false;
    }
  });
  eventListener_ = anim->onEvent.Add([](eng::SkeletonAnim&, const std::string&) {});  // the preview fights nobody
  listenedSkeleton_ = eng::Ref<eng::SkeletonAnim>(anim);
}

void SystemHero::PlayPreview(const char* name, bool loop) {
  eng::SkeletonAnim* anim = skeletonHero.Get();
  // Asking for the animation already playing does nothing, so a completion reported during the
  // idle loop does not restart it.
  if (!anim || anim->AnimationName() == name) return;
  anim->SetAnimation(0, name, loop);
}

void SystemHero::SetInfoPlayer() {
  // Hero 0 has no lock picture: LockHero[i] belongs to hero i + 1.
  for (size_t i = 0; i < LockHero.size(); ++i) MetaUi::SetActive(LockHero[i], At(G::levelHero, static_cast<int>(i) + 1) < 1);
  const int level = LevelOf(idHr);
  MetaUi::SetActive(btnPick, level > 0 && idHr != G::idHero);

  // The bar shows the share of the hero's maximum: 150 out of 300 fills half, and at the cap it is
  // full.
  for (size_t s = 0; s < textInfoCurrent.size() && s < 3; ++s) {
    int value = StatAt(idHr, static_cast<int>(s), level);
    MetaUi::SetText(textInfoCurrent[s], std::to_string(value));
    if (s < clipStat.size())
      if (eng::Image* bar = clipStat[s].Get())
        bar->SetFillAmount(static_cast<float>(value) / static_cast<float>(maxinfoPlayer[static_cast<size_t>(idHr)][s]));
  }
  // There is no next level to price at the cap, so the method ends before the price and button
  // text are written.
  if (level >= kMaxLevel) {
    MetaUi::SetText(textLevel, "Lv." + std::to_string(kMaxLevel));
    MetaUi::SetActive(btnUpgrade, false);
    return;
  }
  // Level 0 reads "Lv.1", the level an unlock gives; level 3 reads "Lv.3 >> Lv.4".
  MetaUi::SetText(textLevel, level == 0 ? "Lv.1" : "Lv." + std::to_string(level) + " >> Lv." + std::to_string(level + 1));
  if (eng::Text* t = textUpgrade.Get()) t->SetLocalizedTerm(level == 0 ? "UIText/Main_Button_Unlock" : "UIText/Main_Button_Upgrade");
  MetaUi::SetActive(btnUpgrade, true);
  Price p = NextPrice(idHr, level);
  MetaUi::SetText(textPrice, std::to_string(p.cost));
  MetaUi::SetNativeImage(ImgPrice, MetaUi::Pick(spritePrice, p.gem ? 1 : 0));
}

void SystemHero::SetInfoTier() {
  // The current tier is also the index of the pieces needed for the next one, so the lookup is
  // valid only below kMaxTier. With 12 pieces and a need of 20 the label reads "12/20".
  const int tier = TierOf(idHr);
  if (tier < kMaxTier) {
    MetaUi::SetActive(btnUpgradeTier, true);
    if (eng::Text* t = textUpgradeTier.Get())
      t->SetLocalizedTerm(LevelOf(idHr) > 0 ? "UIText/Main_Button_Awake" : "UIText/Main_Button_Unlock");
    MetaUi::SetNativeImage(ImgBook, eng::SpriteRegistry::Find("IconPiece/icon_hero_" + std::to_string(idHr)));
    MetaUi::SetText(textExpTier, std::to_string(At(G::pieceHero, idHr)) + "/" +
                                     std::to_string(G::maxPieceHero[static_cast<size_t>(idHr)][static_cast<size_t>(tier)]));
  } else {
    MetaUi::SetActive(btnUpgradeTier, false);
  }
  // Star i is lit up to and including the tier: tier 1 lights two.
  for (size_t i = 0; i < allStars.size(); ++i)
    if (eng::Image* star = allStars[i].Get()) star->SetSprite(MetaUi::Pick(spriteStar, static_cast<int>(i) <= tier ? 0 : 1));
}

// ---- buying ----

bool SystemHero::MayPay() {
  if (closing_) return false;
  // One purchase attempt per frame, shared by the level and tier buttons, so two presses landing
  // in the same frame cannot both pay.
  int64_t frame = eng::Time::FrameCount();
  if (frame == lastPayFrame_) return false;
  lastPayFrame_ = frame;
  return true;
}

void SystemHero::OnclickUgrade() {
  AudioController::ButtonClick();
  const int level = LevelOf(idHr);
  // MayPay stands last because it uses up the frame; a press refused for the cap or a bad id does
  // not.
  if (level >= kMaxLevel || !ValidHero(idHr) || !MayPay()) return;
  const Price p = NextPrice(idHr, level);
  if (!p.gem) {
    if (G::totalCoin < p.cost) {
      G::ShowNotEnough("need_gold", 1, pointParent);
      return;
    }
    G::totalCoin -= p.cost;
  } else {
    if (G::totalGem < p.cost) {
      G::ShowNotEnough("need_gem", 0, pointParent);
      return;
    }
    G::totalGem -= p.cost;
    // The quest advances by the number of diamonds spent, not by one per purchase.
    EventManager::TriggerEvent("MissionDaily", kDiamondsSpentQuest, p.cost);
    // An unlock also grants tier 1. It sits in the diamond branch because NextPrice prices level 0
    // in diamonds.
    if (level == 0) Slot(G::levelTierHero, idHr) = 1;
  }
  // Saved before the refreshes, which read it back. The tier part is redrawn too, since its button
  // text depends on whether the hero is unlocked.
  Slot(G::levelHero, idHr) = level + 1;
  SetInfoPlayer();
  SetInfoTier();
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) {
    // Going from 0 to 1 leaves the stats as shown, so the plain effect plays. From level 2 on the
    // three stat increases are passed along.
    if (level + 1 < 2) fx->InstanceEff();
    else fx->InstanceEffSuccessThree(G::IncreaseinfoPlayer[static_cast<size_t>(idHr)]);
  }
}

void SystemHero::OnclickUpgradeTier() {
  AudioController::ButtonClick();
  const int tier = TierOf(idHr);
  if (tier >= kMaxTier || !ValidHero(idHr) || !MayPay()) return;
  const int need = G::maxPieceHero[static_cast<size_t>(idHr)][static_cast<size_t>(tier)];
  const bool unlocked = LevelOf(idHr) > 0;
  if (At(G::pieceHero, idHr) < need) {
    // The message differs for an unlocked hero (2) and a locked one (4), and nothing has been
    // spent yet.
    G::ShowNotification(unlocked ? 2 : 4, pointParent);
    return;
  }
  // Surplus pieces stay: 25 with a need of 20 leaves 5 towards the next tier.
  Slot(G::pieceHero, idHr) -= need;
  // Enough pieces also unlock a locked hero, without diamonds: level becomes 1, and the tier rises
  // below as usual.
  if (!unlocked) {
    Slot(G::levelHero, idHr) = 1;
    SetInfoPlayer();
  }
  if (UpgradeSuccess* fx = _upgradeSuccess.Get()) fx->InstanceEff();
  Slot(G::levelTierHero, idHr) = tier + 1;
  SetInfoTier();
}

void SystemHero::OnclickPickHero() {
  AudioController::ButtonClick();
  if (closing_ || LevelOf(idHr) < 1) return;  // a locked hero cannot go into battle
  G::idHero = idHr;
  // Hides the pick button, as the hero on show is now the chosen one.
  SetInfoPlayer();
}

void SystemHero::OnclickShowInfoTier() {
  if (closing_) return;
  eng::GameObject* window = eng::Assets::Instantiate("UIMain/systemUpgradeTier");
  if (!window) return;
  if (auto* info = window->GetComponent<SystemUpgradeTier>()) info->SetInfo(idHr, pointParent.Get());
  MetaUi::Place(*window, pointParent.Get());
}

void SystemHero::OnclickSkill1() {
  AudioController::ButtonClick();
  // A running skill blocks both skill buttons until its completion, or a change of hero, clears
  // the flag.
  if (isSKill) return;
  PlayPreview("skill1", false);
  isSKill = true;
}

void SystemHero::OnclickSKill2() {
  AudioController::ButtonClick();
  if (isSKill) return;
  PlayPreview("skill2", false);
  isSKill = true;
}

void SystemHero::OnclickAddShopGem() {
  if (MainController* main = _main.Get(); main && !closing_) main->OnclickAddShopGem();
}

void SystemHero::OnclickAddShopCoin() {
  if (MainController* main = _main.Get(); main && !closing_) main->OnclickAddShopCoin();
}

// ---- closing ----

void SystemHero::OnclickClose() {
  AudioController::ButtonClick();
  Close(false);
}

void SystemHero::OnclickCloseTut() { Close(true); }

void SystemHero::Close(bool thenTutorial) {
  // Recorded before the closing_ test, so a tutorial close that arrives while the panel is already
  // sliding out still carries the tutorial on.
  if (thenTutorial) tutorialAfterClose_ = true;
  if (closing_) return;
  closing_ = true;
  eng::Ref<SystemHero> self(this);
  auto done = [self] {
    SystemHero* s = self.Get();
    if (!s) return;
    if (MainController* main = s->_main.Get()) {
      // The main screen is updated before the destroy, while this object can still supply _main
      // and the tutorial flag.
      main->checkMissionHero();
      main->SetPointRed();
      if (s->tutorialAfterClose_) main->ProgressTutorial();
    }
    eng::Destroy(s->gameObject());
  };
  // Destruction waits for the end of the slide; without a panel it happens at once.
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, kGoneX, kSlideSeconds, eng::Ease::Linear, done);
  else done();
}

// ---- tutorial ----

void SystemHero::ProgressTutorial() {
  if (G::Tutorial != 1 || G::TutorialNoSave != 1) return;
  // The step needs the button even for a hero already at the cap; pressing it there simply buys nothing.
  if (eng::GameObject* b = btnUpgrade.Get()) {
    // The parent is noted before ShowTutorial moves the button, so AfterTutorialUpgrade knows
    // where to return it.
    upgradeHome_ = eng::Ref<eng::GameObject>(b->Parent());
    b->SetActive(true);
    ShowTutorial(*b);
  }
}

void SystemHero::ShowTutorial(eng::GameObject& button) {
  tu = MetaUi::ShowTutorial(button, pointParent.Get(), false,
                            [this](TutorialOverlay& overlay) { overlay.SystemHeroTut(*this); });
}

void SystemHero::AfterTutorialUpgrade() {
  // The upgrade button goes back onto the panel (its overlay is about to go) without the step's listener.
  eng::GameObject* home = upgradeHome_ ? upgradeHome_.Get() : board.Get();
  // Once the button is back under its home the test fails, so a second call does not move it or
  // strip its listeners again.
  if (eng::GameObject* b = btnUpgrade.Get(); b && home && b->Parent() != home) {
    MetaUi::ReparentOnScreen(*b, *home);
    if (auto* button = b->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
    // Restores the normal visibility: the tutorial forced the button on, and for a hero at the cap
    // it is hidden again.
    SetInfoPlayer();
  }
  // The button is put back even during closing, but the step that points at the close button is
  // skipped.
  if (closing_) return;
  if (eng::GameObject* c = btnClose.Get()) ShowTutorial(*c);
}
