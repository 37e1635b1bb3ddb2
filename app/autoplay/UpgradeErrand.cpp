/*
 * Translates a purchase into the button names that carry it out. Steps builds the route in
 * pressing order: the hub's button for the screen, the choice of the unit, then the action. Start
 * stores that route and resets the progress.
 */
#include "app/autoplay/UpgradeErrand.h"

namespace {

using Action = Purchase::Action;

std::string Indexed(const char* field, int index) { return field + std::to_string(index); }

}  // namespace

std::string UpgradeErrand::HubButton(UpgradeScreen screen) {
  switch (screen) {
    case UpgradeScreen::Hero: return "btnHero";
    case UpgradeScreen::Weapon: return "btnWp";
    case UpgradeScreen::Skill: return "btnUnit";
    case UpgradeScreen::Pet: break;
  }
  return "btnPet";
}

std::vector<UpgradeErrand::Step> UpgradeErrand::Steps(const Purchase& p) {
  std::vector<Step> steps{{{HubButton(p.screen)}}};
  switch (p.screen) {
    case UpgradeScreen::Hero:
      steps.push_back({{Indexed("allbtn", p.unit)}});
      break;
    // A level-up of weapon 7 gives btnWp, btnTab1, allbtn7, btnUpgrade; units 0 to 4 use btnTab0.
    case UpgradeScreen::Weapon:
      // The tab of the weapon's kind, then the weapon.
      steps.push_back({{Indexed("btnTab", p.unit < 5 ? 0 : 1)}, true});
      steps.push_back({{Indexed("allbtn", p.unit)}});
      break;
    // Skills come in pairs per hero: unit 5 gives index 2 and the second skill, named btnSkill2
    // but ImgSkill1.
    case UpgradeScreen::Skill:
      steps.push_back({{Indexed("allHero", p.unit / 2), Indexed("allbtn", p.unit / 2)}, true});
      steps.push_back({{Indexed("btnSkill", p.unit % 2 + 1), Indexed("ImgSkill", p.unit % 2)}});
      break;
    case UpgradeScreen::Pet:
      steps.push_back({{Indexed("allbtn", p.unit)}});
      break;
  }
  switch (p.action) {
    case Action::Level: steps.push_back({{"btnUpgrade"}}); break;
    case Action::Pieces:
      steps.push_back({{p.screen == UpgradeScreen::Hero ? "btnUpgradeTier" : "btnUnlock"}});
      break;
    case Action::Pick: steps.push_back({{"btnPick"}}); break;
  }
  return steps;
}

void UpgradeErrand::Start(const Purchase& purchase, double now) {
  purchase_ = purchase;
  steps_ = Steps(purchase);
  step_ = 0;
  phase_ = Phase::Steps;
  failed_ = false;
  stepSince_ = now;
  // Far in the past, so no press of an earlier errand counts against this one.
  lastPress_ = -1e9;
}
