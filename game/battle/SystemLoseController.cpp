/*
 * Sets up the lose screen when it starts and turns its buttons into scene changes. OnStart reads
 * the battle driver and GameManager's static fields to fill in the reason, the hero picture and
 * the stage number. The button handlers put their choice into those same statics and then load the
 * "Loading" scene, so a choice has to be stored before Leave runs.
 */
#include "game/battle/SystemLoseController.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MyHouse.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"

void SystemLoseController::OnCreate() { crrStage = GameManager::stage; }

SystemLoseController::Reason SystemLoseController::ReasonOfBattle() {
  // The driver's mission rule knows what ended the battle; without a driver (a screen opened on its own)
  // a fallen base still tells, and every other lose is the hero's.
  if (const UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>()) {
    if (driver->Outcome() == BattleOutcome::BaseFell) return Reason::BaseFell;
    if (driver->Outcome() == BattleOutcome::HeroFell) return Reason::HeroFell;
  }
  // Also reached when a driver exists but its outcome is neither of the two above.
  if (const MyHouse* house = eng::FindObjectOfType<MyHouse>(); house && house->isExplode) return Reason::BaseFell;
  return Reason::HeroFell;
}

const char* SystemLoseController::ReasonTerm(Reason reason) {
  switch (reason) {
    case Reason::BaseFell: return "UIText/GamePlay_LoseBase";
    case Reason::TimeUp: return "UIText/GamePlay_LoseTime";
    // Falls out to the shared return, so a value outside the enum still gets a usable term.
    case Reason::HeroFell: break;
  }
  return "UIText/GamePlay_LoseHero";
}

void SystemLoseController::OnStart() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundLose();
  if (UIGamePlay* driver = eng::FindObjectOfType<UIGamePlay>())
    if (eng::Image* banner = driver->ImageWinLose.Get()) banner->gameObject().SetActive(false);
  if (eng::Text* t = textReason.Get()) t->SetLocalizedTerm(ReasonTerm(ReasonOfBattle()));
  if (eng::Image* hero = ImageHero.Get()) {
    size_t h = static_cast<size_t>(GameManager::idHero);
    // The sign is tested on the original int because h is unsigned. An id with no sprite keeps the
    // template's picture.
    if (GameManager::idHero >= 0 && h < spriteHero.size() && spriteHero[h]) {
      hero->SetSprite(spriteHero[h]);
      hero->SetNativeSize();
    }
  }
  // Stage indexes count from 0: crrStage 4 is shown as 5.
  if (eng::Text* t = textStage.Get())
    t->SetText(eng::Localization::Global().Get("UIText/SelectMap_Stage") + " " + std::to_string(crrStage + 1));
}

void SystemLoseController::OnclickHome() {
  AudioController::ButtonClick();
  Leave(0);
}

void SystemLoseController::OnclickReplay() {
  AudioController::ButtonClick();
  Leave(1);  // stage still names this battle
}

void SystemLoseController::OnclickBtnUpgradePower(int idUp) {
  GameManager::indexMain = idUp;
  Leave(0);
}

void SystemLoseController::Leave(int indexLoading) {
  GameManager::indexLoading = indexLoading;
  eng::SceneManager::LoadScene("Loading");
}
