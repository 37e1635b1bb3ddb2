#pragma once
// The home hub ("Main"): shows the two currencies, syncs quest progress from the profile, turns the day over
// (the next daily reward, fresh daily quests), decides which bundle offers and whether the free-gift button
// show, points the guided tutorial at the next button, and opens every meta screen as an overlay on itself.
// Overlays live on their own: each slides in, and on close slides out and removes itself; the hub keeps no
// list of them. Escape with nothing open asks whether to leave the game; a button whose screen or link this
// build cannot open says so in a notice.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/TutorialScreens.h"

namespace eng {
class Text;
}

class MainController : public eng::Component, public TutorialHubScreen {
 public:
  // Overlay assets opened by the hub.
  static constexpr const char* kHero = "UIMain/systemHero";
  static constexpr const char* kWeapon = "UIMain/systemWeapon";
  static constexpr const char* kSkill = "UIMain/systemSkill";
  static constexpr const char* kPet = "UIMain/systemPet";
  static constexpr const char* kQuest = "UIMain/systemQuest";
  static constexpr const char* kShopPiece = "UIMain/systemShopPiece";
  static constexpr const char* kGift = "UIMain/systemWatchAds";
  static constexpr const char* kSetting = "UIMain/systemSetting";
  static constexpr const char* kPack = "UIMain/systemPack";
  static constexpr const char* kShop = "UIMain/systemShop";
  static constexpr const char* kDailyReward = "UIMain/dailyReward";
  static constexpr int kHeroPack = 4;  // the bundle that brings the third hero

  // ---- set with the scene ----
  eng::Ref<eng::Text> textCoin, textGem;
  eng::Ref<eng::GameObject> pointMid;   // parent of the overlays and of the tutorial pointer
  eng::Ref<eng::GameObject> pointMid2;  // parent of the shop; each overlay's own pointParent
  eng::Ref<eng::GameObject> pointBtn;   // home of the hero, weapon and skill buttons
  eng::Ref<eng::GameObject> btnStart, btnHero, btnWp, btnUnit;
  eng::Ref<eng::GameObject> tu;  // the tutorial pointer now shown
  eng::Ref<eng::GameObject> pointRed;
  std::vector<eng::Ref<eng::GameObject>> btnAllPack;  // index = bundle id; hidden at start
  eng::Ref<eng::GameObject> btnGift;

  // ---- button handlers ----
  void OnclickHero();
  void OnclickWeapon();
  void OnclickSkill();
  void OnclickPet();
  void OnclickQuest();
  void OnclickShopPiece();
  void OnclickGift();
  void OnclickSetting();
  void OnclickPack(int idPack);
  void OnclickEvent();
  void OnclickShop();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();
  void OnclickStart();
  void OnclickRate();
  void OnclickGiftCode();
  // Escape on the bare hub: the quit question (once; a second Escape answers it with "stay").
  void AskQuit();

  // ---- operations other screens use ----
  void ShowShop(int idShop);
  void ShowDailyReward();
  void SetChild(eng::GameObject& child);
  void SetChildShop(eng::GameObject& child);
  void SetPointRed();
  void checkMission();
  void checkMissionHero();
  void RefreshNewDay();
  void RandomGift();
  void SetShowPack();
  void SetBtnPack();
  void HideGift();
  void CheckIndexMain();
  // How many daily rewards are ready to collect.
  static int checkDailyReward();
  // Every daily quest back to zero.
  static void RefreshDailyQuest();
  // Bundle ids still on offer: not bought, and the hero bundle only while the third hero is locked.
  std::vector<int> OfferedPacks() const;

  // ---- tutorial hooks ----
  void ProgressTutorial();
  void ShowTutorial(eng::GameObject& button);
  void btnComeBack(int id) override;
  void TutorialSelectMap();
  void TutorialHero();
  void TutorialWeapon();
  void TutorialUnit();

  void OnStart() override;
  void Update() override;

 private:
  // Opens the overlay at `path` with this hub and pointMid2 handed over, placed by SetChild (or SetChildShop).
  eng::GameObject* Open(const std::string& path, int option = -1, bool underShop = false);
  eng::Routine WaitForShowPack();
  eng::Routine WaitForRewardedAdReady();
  void NotAvailable();

  eng::Ref<eng::GameObject> quit_;  // the quit question while it is open
};
