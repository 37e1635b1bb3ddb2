/*
 * Runs the weapon screen: a tab or weapon button picks the weapon on show, and the purchase
 * handlers change the profile and then redraw from it. idbtnWeapon is the shared selection that
 * preview, texts, prices and buttons all read. The gate opens when the panel has slid in and shuts
 * when it starts to leave. The tutorial steps lend one button at a time to an overlay and take it
 * back before pointing at the next.
 */
#include "game/meta/SystemWeapon.h"

#include <algorithm>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialController.h"
#include "game/battle/TutorialOverlay.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileArray.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/meta/UpgradeSuccess.h"

namespace {

using G = GameManager;

constexpr int kHeroes = 4;

using ProfileArray::At;
using ProfileArray::Slot;

bool ValidWeapon(int w) { return w >= 0 && w < SystemWeapon::kWeapons; }

void Click() { AudioController::ButtonClick(); }

std::string Term(const std::string& key) { return eng::Localization::Global().Get(key); }

}  // namespace

int SystemWeapon::Level(int w) { return std::clamp(At(G::levelWeapon, w), 0, kMaxLevel); }

// Level 1 is the base value and each further level adds one increase, so level 4 is base plus
// three. Level 0 reads as level 1, and an unknown weapon gives 0.
int SystemWeapon::Attack(int w, int L) {
  if (!ValidWeapon(w)) return 0;
  const size_t i = static_cast<size_t>(w);
  return G::attackWeapon[i] + G::IncreaseWeapon[i] * (std::clamp(L, 1, kMaxLevel) - 1);
}

void SystemWeapon::InitParam(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemWeapon::OpenFrom(const HubScreenParams& params) { InitParam(params.main.Get(), params.pointParent.Get()); }

// ---- opening ----

void SystemWeapon::OnStart() {
  eng::Ref<SystemWeapon> self(this);
  // The slide may end after the screen is destroyed, hence the ref. The tutorial starts only on
  // arrival, when the button it points at is in place; without a panel that happens at once.
  auto arrived = [self] {
    if (SystemWeapon* s = self.Get()) {
      s->gate_.Arrived();
      s->ProgressTutorial();
    }
  };
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear, arrived);
  else arrived();
  // Copied once here, so InitParam must have run before the screen starts.
  if (UpgradeSuccess* feedback = _upgradeSuccess.Get()) feedback->pointParent = pointParent;

  idHr = std::clamp(G::idHero, 0, kHeroes - 1);  // a stored id out of range shows the first hero
  idbtnWeapon = std::clamp(G::idSword, 0, kSwords - 1);
  MetaUi::SetText(textName, Term("HeroandUnit/Name_Hero2_" + std::to_string(idHr)));
  ShowTab(0);
  ShowWeapon(idbtnWeapon);
}

void SystemWeapon::Update() {
  // Read again each frame, so a change made outside this screen shows without a call to it.
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

// ---- tabs and the weapon on show ----

void SystemWeapon::OnclickBtnAll(int idbtn) {
  Click();
  // Only the tabs the screen has: another number would leave it with no list at all.
  if (gate_.IsClosing() || idbtn < 0 || idbtn >= static_cast<int>(SwordAndGun.size())) return;
  ShowTab(idbtn);
}

void SystemWeapon::ShowTab(int tab) {
  for (size_t i = 0; i < SwordAndGun.size(); ++i) MetaUi::SetActive(SwordAndGun[i], static_cast<int>(i) == tab);
  for (size_t i = 0; i < btnTab.size(); ++i)
    if (eng::GameObject* b = btnTab[i].Get())
      if (auto* img = b->GetComponent<eng::Image>()) img->SetColor(static_cast<int>(i) == tab ? eng::Color::White()
                                                                                             : eng::Color::Hex(0x8a8f96));
  // A tab opens on the equipped weapon of its kind. Guns are stored from 0 but shown as ids from
  // 5, so idGun 2 shows weapon 7.
  if (tab == 1) ShowWeapon(std::clamp(G::idGun, 0, kSwords - 1) + kSwords);
  else if (tab == 0) ShowWeapon(std::clamp(G::idSword, 0, kSwords - 1));
}

void SystemWeapon::OnclickWeapon(int idbtn) {
  Click();
  if (!gate_.IsClosing()) ShowWeapon(idbtn);
}

void SystemWeapon::ShowWeapon(int idbtn) {
  if (!ValidWeapon(idbtn)) {
    eng::Log::Warn("SystemWeapon: no weapon ", idbtn);
    return;
  }
  // The selection is set first because both the preview and the texts below read it.
  idbtnWeapon = idbtn;
  ShowPreview();
  if (eng::GameObject* frame = Select.Get())
    if (eng::GameObject* button = allbtn.size() > static_cast<size_t>(idbtn) ? allbtn[static_cast<size_t>(idbtn)].Get()
                                                                              : nullptr) {
      MetaUi::Place(*frame, button);
      frame->SetAsFirstSibling();  // behind the weapon's picture
    }
  SetInfoWeapon();
}

void SystemWeapon::ShowPreview() {
  eng::SkeletonAnim* anim = skeletonHero.Get();
  if (!anim) return;
  isGun = IsGun(idbtnWeapon);
  const int number = isGun ? idbtnWeapon - kSwords : idbtnWeapon;
  std::string data = std::string(isGun ? "SkeletonHero/Gun" : "SkeletonHero/Sword") + std::to_string(idHr);
  // The skeleton is reloaded only when hero or weapon kind changes. SDA is updated after a
  // successful load, so a failed one is tried again next time.
  if (data != SDA) {
    if (!anim->SetSkeletonData(data)) return;
    SDA = data;
  }
  // Skins count from 1 within each kind: weapon 7 is gun 2 and wears "set 3".
  anim->SetSkin("set " + std::to_string(number + 1));
  // An idle already running is left alone, so it doesn't restart when only the skin changes.
  if (anim->AnimationName() != "idle") anim->SetAnimation(0, "idle", true);
}

void SystemWeapon::SetInfoWeapon() {
  const int w = idbtnWeapon;
  const int L = Level(w);
  // Every lock is refreshed, not just that of the weapon on show, because the same call follows an
  // unlock.
  for (size_t i = 0; i < LockWeapon.size(); ++i) MetaUi::SetActive(LockWeapon[i], Level(static_cast<int>(i)) < 1);
  SetBtnPick();
  const size_t row = static_cast<size_t>(w);
  auto showAttack = [&](int attack, float fill) {
    MetaUi::SetText(textAttack, std::to_string(attack));
    if (eng::Image* bar = clipStat.Get()) bar->SetFillAmount(std::clamp(fill, 0.f, 1.f));
  };
  // At level 10 there is no next step, so this branch leaves before the price is read.
  if (L >= kMaxLevel) {
    MetaUi::SetText(textLevel, "Lv.10");
    showAttack(maxAttackWeapon[row], 1);
    MetaUi::SetActive(btnUpgrade, false);
    return;
  }
  // A locked weapon shows the attack it would have at level 1, and the bar its share of the level
  // 10 attack.
  const int attack = Attack(w, std::max(L, 1));
  showAttack(attack, static_cast<float>(attack) / static_cast<float>(maxAttackWeapon[row]));
  MetaUi::SetActive(btnUpgrade, true);
  MetaUi::SetText(textUpgrade, Term(L == 0 ? "UIText/Main_Button_Unlock" : "UIText/Main_Button_Upgrade"));
  MetaUi::SetText(textLevel, L == 0 ? "Lv.1" : "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1));
  MetaUi::SetText(textPrice, std::to_string(price[row][static_cast<size_t>(L)]));
  if (eng::Image* icon = ImgPrice.Get()) icon->SetSprite(spritePrice[PaidInDiamonds(L) ? 1 : 0]);
}

// An owned weapon offers the pick button unless it is already equipped; a locked one offers the
// unlock button with its piece count. If 50 are needed, 70 held reads as 50/50.
void SystemWeapon::SetBtnPick() {
  const int w = idbtnWeapon;
  if (Level(w) > 0) {
    MetaUi::SetActive(btnUnlock, false);
    const bool equipped = IsGun(w) ? w - kSwords == G::idGun : w == G::idSword;
    MetaUi::SetActive(btnPick, !equipped);
    return;
  }
  MetaUi::SetActive(btnPick, false);
  MetaUi::SetActive(btnUnlock, true);
  const int need = G::maxPieceWeapon[static_cast<size_t>(w)];
  const int have = std::clamp(At(G::pieceWeapon, w), 0, need);  // more than needed reads as enough
  MetaUi::SetText(textPiece, std::to_string(have) + "/" + std::to_string(need));
  if (eng::Image* icon = IconWeapon.Get()) {
    icon->SetSprite("IconPiece/icon_weapon_" + std::to_string(w));
    if (icon->GetSprite()) icon->SetNativeSize();
  }
}

// ---- buying ----

void SystemWeapon::OnclickUpgradeWeapon() {
  Click();
  const int w = idbtnWeapon;
  const int L = Level(w);
  // The gate is asked last, so a press on a weapon at full level never reaches it.
  if (!ValidWeapon(w) || L >= kMaxLevel || !gate_.TryPurchase()) return;
  // Taken at the level before the step: weapon 1 costs 220 diamonds at level 0, 18000 gold at
  // level 4 and 42 diamonds at level 5.
  const int cost = price[static_cast<size_t>(w)][static_cast<size_t>(L)];
  const int gain = G::IncreaseWeapon[static_cast<size_t>(w)];
  if (!PaidInDiamonds(L)) {
    if (G::totalCoin < cost) {
      G::ShowNotEnough("need_gold", 1, pointParent);
      return;
    }
    G::totalCoin -= cost;
    Slot(G::levelWeapon, w) = L + 1;
    // Must follow the new level, since the texts, price and locks are read back from the profile.
    SetInfoWeapon();
    Feedback(false, gain);
    return;
  }
  if (G::totalGem < cost) {
    G::ShowNotEnough("need_gem", 0, pointParent);
    return;
  }
  G::totalGem -= cost;
  // Only diamond purchases report to the daily mission, with the amount spent.
  EventManager::TriggerEvent("MissionDaily", 3, cost);
  Slot(G::levelWeapon, w) = L + 1;
  SetInfoWeapon();
  if (L + 1 > 1) Feedback(false, gain);  // a diamond unlock to level 1 shows nothing
}

void SystemWeapon::OnclickUnlock() {
  Click();
  const int w = idbtnWeapon;
  // The tutorial presses this whatever the button shows: an owned weapon keeps its level.
  if (!ValidWeapon(w) || Level(w) > 0 || !gate_.TryPurchase()) return;
  if (At(G::pieceWeapon, w) < G::maxPieceWeapon[static_cast<size_t>(w)]) {
    G::ShowNotification(4, pointParent);
    return;
  }
  Slot(G::levelWeapon, w) = 1;  // the pieces stay: they only prove the weapon was earned
  SetInfoWeapon();
  Feedback(true, 0);
}

void SystemWeapon::OnclickPick() {
  Click();
  const int w = idbtnWeapon;
  if (!ValidWeapon(w) || Level(w) < 1 || gate_.IsClosing()) return;
  // Each kind has its own slot, so equipping a gun leaves the sword as it was. Weapon 7 is stored
  // as idGun 2.
  if (IsGun(w)) G::idGun = w - kSwords;
  else G::idSword = w;
  SetBtnPick();
}

// An unlock shows only the burst, a level step also the attack gained. Without the feedback object
// the purchase still stands.
void SystemWeapon::Feedback(bool burstOnly, int increase) {
  UpgradeSuccess* feedback = _upgradeSuccess.Get();
  if (!feedback) return;
  if (burstOnly) feedback->InstanceEff();
  else feedback->InstanceEffSuccessOne(1, increase);  // badge 1: attack
}

void SystemWeapon::OnclickAddShopGem() {
  if (MainController* main = _main.Get()) main->OnclickAddShopGem();
}

void SystemWeapon::OnclickAddShopCoin() {
  if (MainController* main = _main.Get()) main->OnclickAddShopCoin();
}

// ---- closing ----

void SystemWeapon::OnclickClose() {
  Click();
  SlideOut();
}

void SystemWeapon::SlideOut() {
  if (gate_.IsClosing()) return;
  // Shut before the slide starts, so presses during it are refused and a second close can't start
  // another slide.
  gate_.Closing();
  eng::Ref<SystemWeapon> self(this);
  auto gone = [self] {
    SystemWeapon* s = self.Get();
    if (!s) return;
    // The hub's tutorial moves on only after a close asked for by the tutorial, and only once the
    // panel is out of view.
    if (s->closeTut_)
      if (MainController* main = s->_main.Get()) main->ProgressTutorial();
    eng::Destroy(s->gameObject());
  };
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, kGoneX, kSlideSeconds, eng::Ease::Linear, gone);
  else gone();
}

void SystemWeapon::OnclickCloseTut() {
  pointer_.ReturnAll();  // the close button leaves the overlay before the overlay goes
  closeTut_ = true;
  SlideOut();
}

// ---- tutorial ----

void SystemWeapon::ProgressTutorial() {
  // Step 2 points at the upgrade button; step 11 points at a tab only while TutorialNoSave is 1.
  // In other states no button is lent.
  if (G::Tutorial == 2) {
    if (eng::GameObject* b = btnUpgrade.Get()) ShowTutorial(*b);
  } else if (G::Tutorial == 11 && G::TutorialNoSave == 1) {
    // The unlock tour: the tab that holds the tour's weapon.
    const size_t tab = IsGun(TutorialController::kTourWeapon) ? 1 : 0;
    if (eng::GameObject* b = tab < btnTab.size() ? btnTab[tab].Get() : nullptr) ShowTutorial(*b);
  }
}

void SystemWeapon::ShowTutorial(eng::GameObject& button) {
  // The overlay is handed this screen, so its steps can call back into the tutorial methods here.
  tu = pointer_.Show(button, pointParent.Get(), [this](TutorialOverlay& overlay) { overlay.SystemWeaponTut(*this); });
}

void SystemWeapon::AfterTutorialUpgrade() {
  // The upgrade button goes back first, even when the screen is closing; only then may the overlay
  // borrow the close button.
  pointer_.ReturnAll();
  if (gate_.IsClosing()) return;
  if (eng::GameObject* b = btnClose.Get()) ShowTutorial(*b);
}

void SystemWeapon::TutorialShowWeapon(int weaponId) {
  pointer_.ReturnAll();
  if (!ValidWeapon(weaponId) || gate_.IsClosing()) return;
  // The order matters: ShowTab selects the equipped weapon, and ShowWeapon then replaces it with
  // the one asked for.
  ShowTab(IsGun(weaponId) ? 1 : 0);
  ShowWeapon(weaponId);
  // The unlock button is active only for a locked weapon, so for an owned one the tutorial points
  // at nothing here.
  if (eng::GameObject* b = btnUnlock.Get(); b && b->ActiveSelf()) ShowTutorial(*b);
}

void SystemWeapon::AfterTutorialUnlock() {
  pointer_.ReturnAll();
  if (eng::GameObject* home = pointBtnAll.Get()) pointer_.ReturnTo(btnUnlock, *home);
  // Refreshed after the unlock button is home, so the pick button's active state tested below fits
  // the weapon's present level.
  SetBtnPick();
  if (gate_.IsClosing()) return;
  eng::GameObject* pick = btnPick.Get();
  if (pick && pick->ActiveSelf()) {
    ShowTutorial(*pick);
    return;
  }
  G::TutorialNoSave = 10;  // already worn: the pick step has nothing to do, so on to the close step
  AfterTutorialUpgrade();
}
