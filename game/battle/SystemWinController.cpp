#include "game/battle/SystemWinController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialController.h"
#include "game/battle/TutorialOverlay.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileLimits.h"
#include "game/core/Placement.h"
#include "game/services/AdOfferTexts.h"
#include "game/services/AdsController.h"
#include "game/services/AdsVideoController.h"
#include "platform/Device.h"
#include "platform/NativeAlert.h"

namespace {

constexpr int kLastStageIndex = 104;
constexpr int kStageCount = 105;

struct Motion {
  float lightTurnSeconds = 2;  // one full turn of the light rays
  float starDelay = 0.25f;      // before each star pops, after the one before it has landed
  float starPopSeconds = 0.4f;  // on the real clock, like the delays: the stars fill in whatever the game speed
  float leaveDelay = 0.1f;     // lets the click sound start before the scene goes
};
constexpr Motion kMotion;


bool InStages(int index) { return index >= 0 && index < kStageCount; }

// Element i of a profile array, growing an array that a damaged save left short.
int& Slot(std::vector<int>& array, int i) {
  size_t at = static_cast<size_t>(i);
  if (at >= array.size()) array.resize(at + 1, 0);
  return array[at];
}

}  // namespace

SystemWinController::Reward SystemWinController::RewardOf(int stageIndex, bool firstWin) {
  Reward r;
  if (!InStages(stageIndex)) return r;
  const int n = stageIndex + 1;
  const size_t i = static_cast<size_t>(stageIndex);
  r.firstWin = firstWin;
  r.piece = GameManager::idDropStage[i];
  if (firstWin) {
    r.gold = 2 * GameManager::goldStage[i];
    r.gem = n / 5 + 5;
  } else if (n % 5 == 0) {
    r.gold = GameManager::goldStage[i];
    r.gem = n / 15 + 1;
  } else {
    r.gold = GameManager::goldStage[i];
    r.gem = 0;
  }
  return r;
}

std::string SystemWinController::PieceIcon(int p) {
  if (p < 0) return "";
  if (p < 10) return "IconPiece/icon_weapon_" + std::to_string(p);
  if (p < 14) return "IconPiece/icon_hero_" + std::to_string(p - 10);
  return "IconPiece/icon_pet_" + std::to_string(p - 14);
}

void SystemWinController::HandOver(eng::GameObject& screen, int stars, eng::GameObject* pointMid) {
  if (WinScreenPort* win = screen.GetComponent<WinScreenPort>()) win->TakeResult(stars, pointMid);
}

void SystemWinController::TakeResult(int result, eng::GameObject* anchor) {
  stars = result;
  pointMid = eng::Ref<eng::GameObject>(anchor);
}

void SystemWinController::OnCreate() {
  crrStage = GameManager::stage;
  AdsVideoController::SystemWin = eng::Ref<SystemWinController>(this);
}

void SystemWinController::OnDestroy() {
  if (AdsVideoController::SystemWin.Get() == this) AdsVideoController::SystemWin.Reset();
}

void SystemWinController::OnStart() {
  // Without a hand-over (a driver that does not know this screen) take the battle's own result.
  if (UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>()) {
    if (stars == 0) stars = driver->star;
    if (!pointMid) pointMid = driver->pointMid;
    // The results take the place of the battle's own banner.
    if (eng::Image* banner = driver->ImageWinLose.Get()) banner->gameObject().SetActive(false);
  }
  stars = std::clamp(stars, 0, 3);

  if (AudioController* audio = AudioController::Instance()) audio->SoundWin();
  if (eng::GameObject* light = lightAfter.Get())
    eng::Tweens::RotateLocal(*light, 359, kMotion.lightTurnSeconds, eng::RotateMode::Beyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);

  for (int i = 0; i < 3; ++i)
    if (eng::GameObject* star = StarsAll[static_cast<size_t>(i)].Get()) star->SetActive(i < stars);
  StartRoutine(PopStars());

  if (crrStage <= kLastStageIndex && crrStage >= 0) {
    int& best = Slot(GameManager::key_star, crrStage);
    best = std::max(best, stars);
    if (GameManager::stage <= kLastStageIndex) GameManager::stage += 1;
    GameManager::key_stage = std::max(GameManager::key_stage, GameManager::stage);
  }

  SetBonus();

  if (crrStage >= kLastStageIndex) {
    Hide(btnNext);
    if (crrStage > kLastStageIndex) {
      Hide(btnReplay);
      return;
    }
  }
  if ((crrStage + 1) % 5 == 4) Hide(btnReplay);  // a coin stage cannot be replayed for its gold

  if (eng::Text* t = textStage.Get())
    t->SetText(eng::Localization::Global().Get("UIText/SelectMap_Stage") + " " + std::to_string(crrStage + 1));
  if (eng::Image* hero = ImageHero.Get()) {
    size_t h = static_cast<size_t>(GameManager::idHero);
    if (GameManager::idHero >= 0 && h < spriteHero.size() && spriteHero[h]) {
      hero->SetSprite(spriteHero[h]);
      hero->SetNativeSize();
    }
  }

  if (GameManager::Tutorial == 0) {
    GameManager::Tutorial = 1;
    GameManager::TutorialNoSave = 10;
    if (eng::GameObject* home = btnHome.Get()) ShowTutorial(*home);
  } else if (GameManager::Tutorial == 10 && crrStage >= 4) {
    // The weapon-unlock tour runs while the player does not own the weapon it unlocks. A player who won the
    // fifth stage before the second battle's special and skill steps were done gets it at the next win from
    // the fifth stage on, so the tour still comes to its end.
    if (TutorialController::TourWeaponOwned()) {
      GameManager::Tutorial = 20;
    } else {
      GameManager::Tutorial = 11;
      GameManager::TutorialNoSave = 10;
      TutorialController::GiveTourPieces();
      if (eng::GameObject* home = btnHome.Get()) ShowTutorial(*home);
    }
  }

  EventManager::TriggerEvent("MissionSystem", 8, 1);
  EventManager::TriggerEvent("MissionSystem", 9, 1);
  EventManager::TriggerEvent("MissionSystem", 10, 1);
  EventManager::TriggerEvent("MissionDaily", 0, 1);
}

eng::Routine SystemWinController::PopStars() {
  for (int i = 0; i < stars; ++i) {
    co_await eng::WaitUnscaled(kMotion.starDelay);
    if (eng::GameObject* star = StarsAll[static_cast<size_t>(i)].Get())
      eng::Tweens::Scale(*star, 1, kMotion.starPopSeconds).SetEase(eng::Ease::OutBack).SetUnscaled();
    co_await eng::WaitUnscaled(kMotion.starPopSeconds);  // one by one: the next waits for this one
  }
}

void SystemWinController::SetBonus() {
  if (!InStages(crrStage)) {
    eng::Log::Warn("SystemWinController: stage index ", crrStage, " has no reward");
    Hide(BonusStage);
    return;
  }
  int& paid = Slot(GameManager::BonusStage, crrStage);
  Reward r = RewardOf(crrStage, paid == 0);

  if (r.piece < 0) {
    Hide(BonusStage);
  } else {
    if (eng::GameObject* box = BonusStage.Get()) box->SetActive(true);
    if (eng::Image* icon = ImageBonus.Get()) {
      icon->SetSprite(PieceIcon(r.piece));
      if (icon->GetSprite()) icon->SetNativeSize();
    }
    if (eng::Text* count = TextNumberBonus.Get()) count->SetText("");
    if (r.piece < 10) Slot(GameManager::pieceWeapon, r.piece) += 1;
    else if (r.piece < 14) Slot(GameManager::pieceHero, r.piece - 10) += 1;
    else Slot(GameManager::piecePet, r.piece - 14) += 1;
  }

  if (r.firstWin) paid += 1;
  _bnsCoin = r.gold;
  _bnsGem = r.gem;
  if (eng::Text* t = textBonusCoin.Get()) t->SetText("+ " + std::to_string(_bnsCoin));
  if (eng::Text* t = textBonusGem.Get()) t->SetText("+ " + std::to_string(_bnsGem));
  ProfileLimits::AddCurrency(GameManager::totalCoin, _bnsCoin);
  ProfileLimits::AddCurrency(GameManager::totalGem, _bnsGem);
}

void SystemWinController::OnclickWatchVideoDoubleBonusGoldX3() {
  WatchTripleOffer(Placement::PLAY_WIN_GOLD_X3, &SystemWinController::btnWatchGoldX3,
                   &SystemWinController::textBonusCoin, &SystemWinController::_bnsCoin, GameManager::totalCoin);
}

void SystemWinController::OnclickWatchVideoDoubleBonusGemX3() {
  WatchTripleOffer(Placement::PLAY_WIN_GEM_X3, &SystemWinController::btnWatchGemX3,
                   &SystemWinController::textBonusGem, &SystemWinController::_bnsGem, GameManager::totalGem);
}

// A watched video hides the offer, shows three times the bonus and pays the two shares not yet paid.
void SystemWinController::WatchTripleOffer(const char* placement, eng::Ref<eng::GameObject> SystemWinController::*button,
                                           eng::Ref<eng::Text> SystemWinController::*text,
                                           int SystemWinController::*bonus, int& total) {
  AudioController::ButtonClick();
  eng::Ref<SystemWinController> self(this);
  int* pay = &total;  // a static profile member: outlives the screen
  auto done = [self, button, text, bonus, pay](bool watched) {
    SystemWinController* win = self.Get();
    if (!win) return;
    if (!watched) {
      Alert(kAdFailedInBattle);
      return;
    }
    Hide(win->*button);
    if (eng::Text* t = (win->*text).Get()) t->SetText("+ " + std::to_string(3 * (win->*bonus)));
    ProfileLimits::AddCurrency(*pay, int64_t{2} * (win->*bonus));
    Alert(kGiftReceived);
  };
  if (AdsController* ads = App::Ad.Get()) ads->ShowRewardedAd(placement, done);
  else done(false);
}

void SystemWinController::WatchVideoSuccess() {
  ProfileLimits::AddCurrency(GameManager::totalCoin, _bnsCoin);
  ProfileLimits::AddCurrency(GameManager::totalGem, _bnsGem);
  if (eng::Text* t = textBonusCoin.Get()) t->SetText("+ " + std::to_string(2 * _bnsCoin));
  if (eng::Text* t = textBonusGem.Get()) t->SetText("+ " + std::to_string(2 * _bnsGem));
  Hide(btnWatchGoldX3);
  Hide(btnWatchGemX3);
}

void SystemWinController::OnclickHome() { Leave(0, -1); }
void SystemWinController::OnclickReplay() { Leave(1, crrStage); }
void SystemWinController::OnclickNext() { Leave(1, crrStage + 1); }

void SystemWinController::Leave(int indexLoading, int nextStage) {
  AudioController::ButtonClick();
  if (leaving_) return;  // a second press while the first is on its way
  leaving_ = true;
  Schedule("Leave", kMotion.leaveDelay, [indexLoading, nextStage] {
    if (nextStage >= 0) GameManager::stage = nextStage;
    GameManager::indexLoading = indexLoading;
    eng::SceneManager::LoadScene("Loading");
  });
}

void SystemWinController::ShowTutorial(eng::GameObject& btn) {
  eng::GameObject* mid = pointMid.Get();
  eng::GameObject* overlay = eng::Assets::Instantiate("Tutorial", mid);
  if (!overlay) return;  // no tutorial in this build: the button simply works as usual
  tu = eng::Ref<eng::GameObject>(overlay);
  if (TutorialOverlay* t = TutorialOverlay::On(*overlay)) t->SystemWinControllerTut(*this);
  overlay->transform.SetLocalScale(1);
  overlay->transform.SetPosition(btn.transform.Position());
  btn.SetParent(overlay, true);
  btn.SetSiblingIndex(1);
  btn.transform.SetLocalScale(1);
  if (eng::Button* button = btn.GetComponent<eng::Button>()) {
    eng::Ref<eng::GameObject> pointer(overlay);
    button->onClick.AddListener([pointer] {
      if (TutorialOverlay* t = TutorialOverlay::On(pointer)) t->OnclickHandTutorial();
    });
  }
}

void SystemWinController::Alert(const std::string& message) {
  NativeAlert::Get().Show(Device::Get().DisplayName(), message);
}

void SystemWinController::Hide(const eng::Ref<eng::GameObject>& obj) {
  if (eng::GameObject* o = obj.Get()) o->SetActive(false);
}
