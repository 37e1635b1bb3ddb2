/*
 * Shows a hero with two skills, previews them on the hero's skeleton and sells skill levels for
 * gold or diamonds. idHr and idSkill say what is on show, and idHr * 2 + idSkill indexes both the
 * stored levels and the prices; SetInfoPlayer redraws the panel from them after a change. Skeleton
 * callbacks spawn the preview's effects and free the buttons when it ends. gate_ learns when the
 * opening slide has arrived and when closing starts, and is asked before a purchase. During the
 * tutorial a pointer leads from the upgrade button to the close button.
 */
#include "game/meta/SystemSkill.h"

#include <algorithm>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

constexpr float kSkillFrameScale = 1.5f;

int Entry(const std::vector<int>& v, int i) { return ProfileArray::At(v, i); }
int& Slot(std::vector<int>& v, int i) { return ProfileArray::Slot(v, i, 1); }  // skills start at level 1

bool ValidHero(int h) { return h >= 0 && h < SystemSkill::kHeroes; }

void Click() { AudioController::ButtonClick(); }

}  // namespace

// Takes the combined index, so hero 2's second skill is 5. A skill without an entry counts as
// level 1, and clamping keeps a damaged value from reaching the price lookup: a stored 0 reads as
// 1.
int SystemSkill::Level(int k) {
  const bool stored = k >= 0 && k < static_cast<int>(G::levelSkillHero.size());
  return std::clamp(stored ? G::levelSkillHero[static_cast<size_t>(k)] : 1, 1, kMaxLevel);
}

// The figure drops by one per level from the infoSkill base: a base of 12 gives 12 at level 1 and
// 9 at level 4. An unknown hero or skill gives 0.
int SystemSkill::Value(int h, int s, int L) {
  if (!ValidHero(h) || s < 0 || s > 1) return 0;
  return infoSkill[static_cast<size_t>(h)][static_cast<size_t>(s)] - std::clamp(L, 1, kMaxLevel) + 1;
}

SystemSkill::Effect SystemSkill::EffectOf(const std::string& animation, int hero) {
  // Hero 0 gives n = 1, while heroes 2 and 3 both give 3. The offset tables are read at n - 1, so
  // hero must not be negative.
  const int n = std::min(hero, 2) + 1;  // heroes 2 and 3 share the third hero's effects
  if (animation == "skill1") {
    static const std::array<eng::Vec2, 3> at = {{{3, 2.2f}, {4.5f, 1.2f}, {0, 0}}};
    return {"PlayerUISkill/Skill1_Player" + std::to_string(n), at[static_cast<size_t>(n - 1)]};
  }
  if (animation == "skill2") {
    static const std::array<eng::Vec2, 3> at = {{{0, 0}, {0, 0.2f}, {0, 0}}};
    return {"PlayerUISkill/Skill2_Player" + std::to_string(n), at[static_cast<size_t>(n - 1)]};
  }
  // An empty asset tells OnPreviewEvent that this animation, such as idle, has nothing to spawn.
  return {};
}

void SystemSkill::InitParam(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemSkill::OpenFrom(const HubScreenParams& params) { InitParam(params.main.Get(), params.pointParent.Get()); }

// ---- opening ----

void SystemSkill::OnStart() {
  // The slide and the skeleton may call back after the screen is gone, so the callbacks hold a Ref
  // and check it first.
  eng::Ref<SystemSkill> self(this);
  // The tutorial waits for the end of the slide, when the button it points at has stopped moving.
  // Without a board there is no slide, and this runs directly.
  auto arrived = [self] {
    if (SystemSkill* s = self.Get()) {
      s->gate_.Arrived();
      s->ProgressTutorial();
    }
  };
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::Linear, arrived);
  else arrived();
  // pointParent is passed on here, so InitParam must have run before OnStart.
  if (UpgradeSuccess* feedback = _upgradeSuccess.Get()) feedback->pointParent = pointParent;

  if (eng::SkeletonAnim* anim = skeletonHero.Get()) {
    anim->onEvent.Add([self](eng::SkeletonAnim& a, const std::string&) {
      if (SystemSkill* s = self.Get()) s->OnPreviewEvent(a.AnimationName());
    });
    anim->onComplete.Add([self](eng::SkeletonAnim&, const std::string&) {
      if (SystemSkill* s = self.Get()) s->OnPreviewComplete();
    });
  }
  for (size_t i = 0; i < allHero.size(); ++i) MetaUi::SetActive(allHero[i], Entry(G::levelHero, static_cast<int>(i)) > 0);
  // A stored hero out of range, or one not unlocked, shows the first hero.
  idHr = ValidHero(G::idHero) && Entry(G::levelHero, G::idHero) > 0 ? G::idHero : 0;
  ShowHero(idHr);
}

void SystemSkill::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

// ---- the hero and skill on show ----

void SystemSkill::OnclickAllHeroes(int idHero) {
  Click();
  // A locked hero has no button; a press that reaches here anyway shows nothing of it.
  if (!gate_.IsClosing() && Entry(G::levelHero, idHero) > 0) ShowHero(idHero);
}

void SystemSkill::ShowHero(int idHero) {
  if (!ValidHero(idHero)) {
    eng::Log::Warn("SystemSkill: no hero ", idHero);
    return;
  }
  idHr = idHero;
  // Another hero starts on its first skill, so the selection frame goes back there too.
  idSkill = 0;
  if (eng::GameObject* frame = selectSkill.Get(); frame && ImgSkill[0]) {
    MetaUi::Place(*frame, &ImgSkill[0]->gameObject());
    frame->transform.SetLocalScale(kSkillFrameScale);
  }
  MetaUi::SetText(textNameHero, eng::Localization::Global().Get("HeroandUnit/Name_Hero2_" + std::to_string(idHr)));
  // Icons come in pairs by hero: hero 1 uses IconSkill/2 and IconSkill/3.
  for (int i = 0; i < 2; ++i)
    if (eng::Image* icon = ImgSkill[static_cast<size_t>(i)].Get()) icon->SetSprite("IconSkill/" + std::to_string(idHr * 2 + i));
  if (eng::GameObject* frame = SelectHero.Get())
    if (eng::GameObject* b = static_cast<size_t>(idHr) < allbtn.size() ? allbtn[static_cast<size_t>(idHr)].Get() : nullptr) {
      MetaUi::Place(*frame, b);
      frame->SetAsFirstSibling();
    }
  if (eng::SkeletonAnim* anim = skeletonHero.Get()) {
    std::string data = "SkeletonHero/Sword" + std::to_string(idHr);
    // SDA remembers the skeleton already loaded, so showing the same hero again skips the load but
    // still resets skin and idle. If loading fails, SDA, skin and animation stay as they were.
    if (data == SDA || anim->SetSkeletonData(data)) {
      SDA = data;
      // Swords 0 to 4 wear "set 1" to "set 5"; a stored 7 is clamped and wears "set 5".
      anim->SetSkin("set " + std::to_string(std::clamp(G::idSword, 0, 4) + 1));
      anim->SetAnimation(0, "idle", true);
    }
  }
  // A preview cut short by the switch may not report its end, and a flag left set would block both
  // skill buttons.
  isSKill = false;  // a new hero starts on its idle
  SetInfoPlayer();
}

void SystemSkill::OnclickSkill1() {
  Click();
  PlaySkill(0);
}

void SystemSkill::OnclickSKill2() {
  Click();
  PlaySkill(1);
}

void SystemSkill::PlaySkill(int skill) {
  // A press during a running preview is dropped whole, so the frame and the panel stay on the
  // skill being played.
  if (isSKill || gate_.IsClosing()) return;
  const std::string name = skill == 0 ? "skill1" : "skill2";
  if (eng::SkeletonAnim* anim = skeletonHero.Get(); anim && anim->AnimationName() != name) {
    // The flag is set just when the animation has really started, because its completion is what
    // clears it. The skill plays once, not looped, so that it does complete.
    if (anim->SetAnimation(0, name, false)) isSKill = true;
  }
  // The selection moves even if no preview could start, so the skill can still be read and
  // upgraded.
  idSkill = skill;
  if (eng::GameObject* frame = selectSkill.Get(); frame && ImgSkill[static_cast<size_t>(skill)]) {
    MetaUi::Place(*frame, &ImgSkill[static_cast<size_t>(skill)]->gameObject());
    frame->transform.SetLocalScale(kSkillFrameScale);
  }
  SetInfoPlayer();
}

void SystemSkill::OnPreviewComplete() {
  eng::SkeletonAnim* anim = skeletonHero.Get();
  // An idle that completes is left running rather than restarted.
  if (anim && anim->AnimationName() != "idle") anim->SetAnimation(0, "idle", true);
  isSKill = false;
}

void SystemSkill::OnPreviewEvent(const std::string& animation) {
  Effect e = EffectOf(animation, idHr);
  eng::SkeletonAnim* anim = skeletonHero.Get();
  if (e.asset.empty() || !anim) return;
  eng::GameObject* eff = eng::Assets::Instantiate(e.asset, &anim->gameObject());
  if (!eff) return;
  // The effect hangs under the skeleton, so its own position and rotation are cleared first; the
  // offset, scaled by effectUnit, then places it relative to the hero.
  eff->transform.SetLocalPosition({});
  eff->transform.SetLocalRotation(0);
  eff->rect.anchoredPosition = e.offset * effectUnit;
}

void SystemSkill::SetInfoPlayer() {
  const int k = idHr * 2 + idSkill;
  const int L = Level(k);
  const size_t h = static_cast<size_t>(idHr), s = static_cast<size_t>(idSkill);
  // The top level has no next step, so this branch returns before any price is looked up.
  if (L >= kMaxLevel) {
    MetaUi::SetText(textLevel, "Lv.10");
    MetaUi::SetText(textInfoCurrent, std::to_string(maxinfoSkill[h][s]));
    if (eng::Image* bar = clipStat.Get()) bar->SetFillAmount(1);
    MetaUi::SetActive(btnUpgrade, false);
    return;
  }
  const int value = Value(idHr, idSkill, L);
  MetaUi::SetText(textLevel, "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1));
  MetaUi::SetText(textUpgrade, eng::Localization::Global().Get("UIText/Main_Button_Upgrade"));
  MetaUi::SetText(textInfoCurrent, std::to_string(value));
  // The bar is the final value over the current one, and fills as the value falls: with a final 6,
  // a current 12 gives half and a current 8 gives three quarters.
  if (eng::Image* bar = clipStat.Get())
    bar->SetFillAmount(std::clamp(static_cast<float>(maxinfoSkill[h][s]) / static_cast<float>(value), 0.f, 1.f));
  MetaUi::SetActive(btnUpgrade, true);
  // Column L holds the price of going from level L to L + 1. OnclickUgrade reads the same cell, so
  // the price shown is the price charged.
  MetaUi::SetText(textPrice, std::to_string(price[static_cast<size_t>(k)][static_cast<size_t>(L)]));
  if (eng::Image* icon = ImgPrice.Get()) {
    icon->SetSprite(spritePrice[PaidInDiamonds(L) ? 1 : 0]);
    if (icon->GetSprite()) icon->SetNativeSize();
  }
}

// ---- buying ----

void SystemSkill::OnclickUgrade() {
  Click();
  const int k = idHr * 2 + idSkill;
  const int L = Level(k);
  // The level is tested first, so the gate is not asked about a skill that has no upgrade left.
  if (L >= kMaxLevel || !gate_.TryPurchase()) return;
  const int cost = price[static_cast<size_t>(k)][static_cast<size_t>(L)];
  // The currency depends on the level being left, not the one being bought, the same test that
  // chose the price icon.
  if (PaidInDiamonds(L)) {
    if (G::totalGem < cost) {
      G::ShowNotEnough("need_gem", 0, pointParent);
      return;
    }
    G::totalGem -= cost;
    // The daily quest counts the diamonds spent, so a cost of 20 adds 20; upgrades paid in gold do
    // not count.
    EventManager::TriggerEvent("MissionDaily", 3, cost);
  } else {
    if (G::totalCoin < cost) {
      G::ShowNotEnough("need_gold", 1, pointParent);
      return;
    }
    G::totalCoin -= cost;
  }
  // Written after payment, since both shortfall branches return earlier. L comes from the clamped
  // Level, so a stored 0 becomes 2 here.
  Slot(G::levelSkillHero, k) = L + 1;
  SetInfoPlayer();
  Feedback();
}

void SystemSkill::Feedback() {
  if (UpgradeSuccess* feedback = _upgradeSuccess.Get()) feedback->InstanceEff();
}

void SystemSkill::OnclickAddShopGem() {
  if (MainController* main = _main.Get()) main->OnclickAddShopGem();
}

void SystemSkill::OnclickAddShopCoin() {
  if (MainController* main = _main.Get()) main->OnclickAddShopCoin();
}

// ---- closing ----

void SystemSkill::OnclickClose() {
  Click();
  SlideOut();
}

void SystemSkill::SlideOut() {
  // A second close during the slide is ignored; otherwise the slide would start again and the
  // hub's tutorial could advance twice.
  if (gate_.IsClosing()) return;
  gate_.Closing();
  eng::Ref<SystemSkill> self(this);
  // The hub's tutorial moves on once the panel is out, and before Destroy, because _main is read
  // from this screen.
  auto gone = [self] {
    SystemSkill* s = self.Get();
    if (!s) return;
    if (s->closeTut_)
      if (MainController* main = s->_main.Get()) main->ProgressTutorial();
    eng::Destroy(s->gameObject());
  };
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, kGoneX, kSlideSeconds, eng::Ease::Linear, gone);
  else gone();
}

void SystemSkill::OnclickCloseTut() {
  pointer_.ReturnAll();
  // Must be set before SlideOut: without a board, the closing step runs at once and reads it
  // there.
  closeTut_ = true;
  SlideOut();
}

// ---- tutorial ----

void SystemSkill::ProgressTutorial() {
  // Stage 3 is the one at which this screen points at its upgrade button; at other stages it opens
  // without a pointer.
  if (G::Tutorial == 3)
    if (eng::GameObject* b = btnUpgrade.Get()) ShowTutorial(*b);
}

void SystemSkill::ShowTutorial(eng::GameObject& button) {
  // The lambda lets the overlay set itself up for this screen once the pointer has one to show.
  tu = pointer_.Show(button, pointParent.Get(), [this](TutorialOverlay& overlay) { overlay.SystemSkillTut(*this); });
}

void SystemSkill::AfterTutorialUpgrade() {
  // The upgrade button is given back before the pointer moves on to the close button. If the
  // screen is already closing, no new pointer is shown.
  pointer_.ReturnAll();
  if (gate_.IsClosing()) return;
  if (eng::GameObject* b = btnClose.Get()) ShowTutorial(*b);
}
