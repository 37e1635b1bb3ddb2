/*
 * Runs the stage map: at start it picks the chapter page from saved progress, then slides pages on
 * the arrows and opens the stage, shop and star-reward windows under pointMid. A star reward
 * passes through a chain: the receive button opens a dialog, the dialog reports a plain or doubled
 * collect, a doubled one waits for a rewarded video, and PayStars pays. The tier captured when the
 * dialog opens is tested again along the way against GameManager::bonusStars, so a reward that has
 * been paid is not paid again. The page methods share idMap, which has to be changed before the
 * background and arrows are refreshed.
 */
#include "game/meta/SelectMapController.h"

#include <numeric>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialOverlay.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/BonusToast.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileLimits.h"
#include "game/core/Placement.h"
#include "game/meta/HubScreen.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WindowStage.h"
#include "game/meta/StarRewardConfirm.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"

namespace {
using G = GameManager;

constexpr int kLastPage = SelectMapController::kPages - 1;
constexpr int kLastPageFrom = 90;  // from this stage index on the map opens on the last page
constexpr eng::Vec2 kToastAt{0, 100};

// Summed afresh from the saved stars on every call, so the reward checks do not depend on
// countStars, which is filled once in OnStart.
int StarTotal() { return std::accumulate(G::key_star.begin(), G::key_star.end(), 0); }

// The reward of `tier` can be taken now: it is the next one on the ladder and enough stars are in.
bool StarRewardDue(int tier) {
  // The range tests stand before the lookup because a negative tier cast to size_t would become a
  // huge index.
  int size = static_cast<int>(SelectMapController::starsMaxBonus.size());
  return tier >= 0 && tier < size && tier == G::bonusStars &&
         StarTotal() >= SelectMapController::starsMaxBonus[static_cast<size_t>(tier)];
}
}  // namespace

// Both ends are held in range: a negative index gives page 0, and 90 or more gives page 6, so 105
// does not turn into page 7. Between them integer division decides, for example 44 / 15 = 2.
int SelectMapController::PageOf(int keyStage) {
  if (keyStage >= kLastPageFrom) return kLastPage;
  return keyStage <= 0 ? 0 : keyStage / kStagesPerPage;
}

std::string SelectMapController::Background(int page) { return "BackGround/bg_chap_" + std::to_string(page); }

void SelectMapController::OnStart() {
  eng::Time::SetTimeScale(1);
  idMap = PageOf(G::key_stage);
  // Not held to the last page as idMap is: key_stage 105 gives 7 here. checkBtnNextBack therefore
  // tests kLastPage separately.
  crridMap = G::key_stage <= 0 ? 0 : G::key_stage / kStagesPerPage;
  // With key_stage 32 pages 0 and 1 are parked at -1500 and page 2 stands at 0. Pages after idMap
  // are not moved, so their place in the scene decides from which side they first slide in.
  for (int p = 0; p <= idMap && p < static_cast<int>(Map.size()); ++p)
    if (eng::GameObject* page = Map[static_cast<size_t>(p)].Get())
      page->rect.anchoredPosition = {p < idMap ? -kPageOffset : 0.f, 0};
  LoadBackground();
  checkBtnNextBack();

  // Has to be set before SetBonusStars, which compares it with the next reward's threshold.
  countStars = StarTotal();
  MetaUi::SetText(textStars, std::to_string(countStars) + " / " + std::to_string(kMaxStars));
  SetBonusStars();
  SettextRewardStars();

  if (G::Tutorial == 0) TutorialStage1();
  else if (G::Tutorial == 4) TutorialStage2();
}

void SelectMapController::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

// The picture name is built from idMap, so callers change the page number first.
void SelectMapController::LoadBackground() {
  if (eng::Image* bg = bgMap.Get()) bg->SetSprite(Background(idMap));
}

void SelectMapController::checkBtnNextBack() {
  // With key_stage 20 crridMap is 1: page 0 shows the next arrow because 20 > 14, and page 1 hides
  // it because 1 < 1 fails.
  if (idMap == 0) {
    MetaUi::SetActive(btnBackMap, false);
    MetaUi::SetActive(btnNextMap, G::key_stage > kStagesPerPage - 1);
  } else {
    MetaUi::SetActive(btnBackMap, true);
    MetaUi::SetActive(btnNextMap, idMap != kLastPage && idMap < crridMap);
  }
}

// Despite its name, fromX is where the outgoing page ends up. The incoming page slides to 0 from
// wherever it was parked: going from page 2 to 3 sends page 2 to -1500, and going back sends page
// 3 to +1500 while page 2 returns.
void SelectMapController::SlidePages(int from, int to, float fromX) {
  auto page = [this](int i) {
    return i >= 0 && i < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(i)].Get() : nullptr;
  };
  if (eng::GameObject* out = page(from)) MetaUi::SlideX(*out, fromX, kPageSeconds, eng::Ease::Linear);
  if (eng::GameObject* in = page(to)) MetaUi::SlideX(*in, 0, kPageSeconds, eng::Ease::Linear);
}

void SelectMapController::OnclickNextMap() {
  AudioController::ButtonClick();
  // Guards the page index alone; the limit to chapters already reached is kept by
  // checkBtnNextBack, which hides the arrow.
  if (idMap >= kLastPage) return;
  SlidePages(idMap, idMap + 1, -kPageOffset);
  // Changed after the slide, which was given the old and new index, and before the two refreshes,
  // which read the new one.
  idMap += 1;
  LoadBackground();
  checkBtnNextBack();
}

void SelectMapController::OnclickBackMap() {
  AudioController::ButtonClick();
  if (idMap <= 0) return;
  SlidePages(idMap, idMap - 1, kPageOffset);
  idMap -= 1;
  LoadBackground();
  checkBtnNextBack();
}

void SelectMapController::OnclickStage(int idStage) {
  // The choice travels in this shared value; ShowInfoStage hands the window no stage number of its
  // own.
  G::stage = idStage;
  ShowInfoStage();
}

void SelectMapController::ShowInfoStage() {
  eng::GameObject* window = eng::Assets::Instantiate(kWindowStage);
  if (!window) return;
  if (auto* w = window->GetComponent<WindowStage>()) w->pointMid = pointMid;
  SetChild(*window);
}

void SelectMapController::SetChild(eng::GameObject& child) { MetaUi::Place(child, pointMid.Get()); }

void SelectMapController::ShowShop(int idShop) {
  eng::GameObject* shop = eng::Assets::Instantiate(kShop);
  if (!shop) return;
  // The shop id is 0 from the gem button and 1 from the coin button. The window is given pointMid
  // too, so it has a parent for what it opens.
  if (auto* s = shop->GetComponent<HubScreen>()) s->OpenFrom({nullptr, pointMid, idShop});
  SetChild(*shop);
}

void SelectMapController::OnclickAddShopGem() {
  AudioController::ButtonClick();
  ShowShop(0);
}

void SelectMapController::OnclickAddShopCoin() {
  AudioController::ButtonClick();
  ShowShop(1);
}

void SelectMapController::OnclickBack() {
  AudioController::ButtonClick();
  eng::SceneManager::LoadScene("Main");
}

// ---- star rewards ----

void SelectMapController::SetBonusStars() {
  int tier = G::bonusStars;
  // After the ninth reward tier is 9, which is past the ladder, and the receive button stays
  // hidden.
  bool ladder = tier >= 0 && tier < static_cast<int>(starsMaxBonus.size());
  MetaUi::SetActive(btnReceive, ladder && countStars >= starsMaxBonus[static_cast<size_t>(ladder ? tier : 0)]);
}

void SelectMapController::SettextRewardStars() {
  int tier = G::bonusStars;
  if (tier < 0 || tier >= static_cast<int>(starsMaxBonus.size())) {
    MetaUi::SetText(textReward, "");
    return;
  }
  MetaUi::SetText(textReward, MetaUi::FormatTerm("UIText/SelectMap_BonusStars",
                                                 {std::to_string(starsMaxBonus[static_cast<size_t>(tier)]),
                                                  std::to_string(bonusCoin[static_cast<size_t>(tier)])}));
}

void SelectMapController::OnclickReceiveBonus() {
  AudioController::ButtonClick();
  int tier = G::bonusStars;
  // Tested again at the press, since the button's visibility was decided earlier from countStars.
  if (!StarRewardDue(tier)) return;
  eng::GameObject* dialog = eng::Assets::Instantiate(kStarReward);
  if (!dialog) return;
  SetChild(*dialog);
  if (auto* confirm = dialog->GetComponent<StarRewardConfirm>()) {
    // The callback keeps a Ref instead of a bare pointer, so an answer that comes after the map is
    // gone is dropped.
    eng::Ref<SelectMapController> self(this);
    confirm->SetData(bonusCoin[static_cast<size_t>(tier)], [self, tier](bool doubled) {
      if (SelectMapController* map = self.Get()) map->OnCollectStars(doubled, tier);
    });
  }
}

void SelectMapController::OnCollectStars(bool doubled, int tier) {
  // A second dialog, or a video that ends after a plain collect, finds the reward already taken.
  if (!StarRewardDue(tier)) return;
  // Read before the video starts and captured below, so the amount stays that of the tier the
  // dialog was opened for.
  int coin = bonusCoin[static_cast<size_t>(tier)];
  if (!doubled) {
    PayStars(tier, coin);
    return;
  }
  AdsController* ads = App::Ad.Get();
  eng::Ref<SelectMapController> self(this);
  // Runs when the video ends, or at once when there is no ads controller. An unfinished video pays
  // nothing and leaves bonusStars alone, so the reward can still be collected.
  auto result = [self, tier, coin](bool watched) {
    SelectMapController* map = self.Get();
    if (!watched) {
      if (map) GameManager::ShowNotificationAds(map->pointMid, kAdFailed);
      return;
    }
    // A reward of 500 pays 1000 here. PayStars tests the tier once more, because another collect
    // may have taken it while the video ran.
    if (map) map->PayStars(tier, 2 * coin);
  };
  if (ads) ads->ShowRewardedAd(Placement::STAR_REWARD, result);
  else result(false);
}

void SelectMapController::PayStars(int tier, int coin) {
  if (!StarRewardDue(tier)) return;
  ProfileLimits::AddCurrency(G::totalCoin, coin);
  InstanceBonusToast(coin);
  // Moving up the ladder is what makes StarRewardDue refuse this tier from now on. The button and
  // text are refreshed afterwards because both read the new value.
  G::bonusStars += 1;
  SetBonusStars();
  SettextRewardStars();
}

void SelectMapController::InstanceBonusToast(int coin) {
  eng::GameObject* toast = eng::Assets::Instantiate(bonusToast);
  if (!toast) return;
  if (auto* t = toast->GetComponent<BonusToast>()) t->SetText(coin);
  SetChild(*toast);
  // Set once the toast is under pointMid, so the offset counts from that parent.
  toast->rect.anchoredPosition = kToastAt;
}

// ---- tutorial ----

void SelectMapController::ShowTutorial(eng::GameObject& button) {
  tu = MetaUi::ShowTutorial(button, pointMid.Get(), true,
                            [this](TutorialOverlay& overlay) { overlay.SelectMapTut(*this); });
}

std::vector<eng::Ref<eng::GameObject>> SelectMapController::TutorialStageButtons() const {
  return {btnStage1, btnStage2};
}

void SelectMapController::TutorialStage1() { if (eng::GameObject* b = btnStage1.Get()) ShowTutorial(*b); }
void SelectMapController::TutorialStage2() { if (eng::GameObject* b = btnStage2.Get()) ShowTutorial(*b); }
