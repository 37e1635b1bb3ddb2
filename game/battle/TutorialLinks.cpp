/*
 * Fills the empty tutorial callbacks of BattleLinks, SystemWinController and MetaLinks with small
 * lambdas that find the TutorialController on the overlay they are given and call its matching
 * method. Overlay and screen arrive as arguments of each call, so the links hold on to no scene
 * object. Install may run again for every new overlay, because Fill writes a link only while it is
 * empty.
 */
#include "game/battle/TutorialLinks.h"

#include "game/battle/BattleLinks.h"
#include "game/battle/SystemWinController.h"
#include "game/battle/TutorialController.h"
#include "game/meta/MetaLinks.h"

namespace {

// Runs fn on the overlay's tutorial component; an overlay without one is left as it is.
template <class Fn>
void OnOverlay(eng::GameObject& overlay, Fn fn) {
  if (auto* t = overlay.GetComponent<TutorialController>()) fn(*t);
}

template <class Link, class Fn>
void Fill(Link& link, Fn fn) {
  // The first value written stays, so repeated installs change nothing.
  if (!link) link = fn;
}

}  // namespace

void TutorialLinks::Install() {
  // One handler without state serves both the battle and the hub; OnclickHandTutorial itself works
  // out which step to run.
  auto press = [](eng::GameObject& overlay) {
    OnOverlay(overlay, [](TutorialController& t) { t.OnclickHandTutorial(); });
  };

  BattleLinks& battle = BattleLinks::Get();
  Fill(battle.tutorialHandOver, [](eng::GameObject& overlay, UIGamePlay& driver) {
    // Capturing the driver by reference is enough, because OnOverlay runs the inner lambda before
    // it returns.
    OnOverlay(overlay, [&driver](TutorialController& t) { t.UIGamePlayTut(driver); });
  });
  Fill(battle.tutorialPress, press);
  Fill(SystemWinController::tutorialHandOver, [](eng::GameObject& overlay, SystemWinController& screen) {
    OnOverlay(overlay, [&screen](TutorialController& t) { t.SystemWinControllerTut(screen); });
  });

  MetaLinks& meta = MetaLinks::Get();
  Fill(meta.tutorialMain, [](eng::GameObject& overlay, MainController& hub) {
    OnOverlay(overlay, [&hub](TutorialController& t) { t.MainControllerTut(hub); });
  });
  Fill(meta.tutorialSelectMap, [](eng::GameObject& overlay, SelectMapController& map) {
    OnOverlay(overlay, [&map](TutorialController& t) { t.SelectMapTut(map); });
  });
  Fill(meta.tutorialWindowStage, [](eng::GameObject& overlay, WindowStage& window) {
    OnOverlay(overlay, [&window](TutorialController& t) { t.WindowStageTut(window); });
  });
  Fill(meta.tutorialSystemWeapon, [](eng::GameObject& overlay, eng::Component& screen) {
    OnOverlay(overlay, [&screen](TutorialController& t) { t.SystemWeaponTut(screen); });
  });
  Fill(meta.tutorialSystemSkill, [](eng::GameObject& overlay, eng::Component& screen) {
    OnOverlay(overlay, [&screen](TutorialController& t) { t.SystemSkillTut(screen); });
  });
  Fill(meta.tutorialPress, press);
  Fill(meta.tutorialSystemHero, [](eng::GameObject& overlay, eng::Component& screen) {
    OnOverlay(overlay, [&screen](TutorialController& t) { t.SystemHeroTut(screen); });
  });
}
