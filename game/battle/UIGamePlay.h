#pragma once
// The controller of the battle scene, on the battle HUD. It prepares the stage when the scene opens
// (background, pet, hero icon, HUD texts, the shared battle flags), shows damage numbers and the rolling gold
// counter, runs the support items, the special attack and the booster offer, walks the first battle's
// tutorial, and turns the end of the battle into the win or lose screen. The units only report what happened
// (BattleFacts); MissionRule decides what that means. The first of Win, Lose and LoseHouse ends the battle;
// later calls and facts are ignored.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/DamageNumbers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleFacts.h"
#include "game/battle/ports/BattleDriverPort.h"
#include "game/battle/ports/HeroPort.h"

namespace eng {
class AudioSource;
class Camera;
class Image;
class Text;
}  // namespace eng
struct EventParam;
class SpawnEnemy;

class UIGamePlay : public eng::Component, public BattleDriverPort {
 public:
  // Background number by stage index (period 25); names of the numbers below.
  static constexpr std::array<int, 25> kBackgroundCycle = {0, 1, 5, 10, 2, 3, 4, 6, 10, 0, 1, 2, 7,
                                                           10, 3, 4, 0, 8, 10, 1, 2, 3, 9, 10, 4};
  static constexpr std::array<const char*, 11> kBackgroundNames = {
      "bgForest",        "bgKingdom",        "bgIce",        "bgDesert",        "bgOldTower", "bgForestDefense",
      "bgKingdomDefense", "bgIceDefense",     "bgDesertDefense", "bgOldTowerDefense", "bgGold"};
  static int BackgroundOf(int stageIndex);
  // "UIGamePlay/" + the background name of the stage index.
  static std::string BackgroundAsset(int stageIndex);
  // Size of the low-health overlay for a screen of w x h pixels.
  static eng::Vec2 WarningRedSize(int screenW, int screenH);

  // What a stage is won by: its mission (SpawnEnemy's idMode) and, on kill missions, the kills it takes.
  struct Mission {
    int mode = 0;
    int killTarget = 0;
  };
  static Mission MissionFor(int stageIndex);
  // The one rule that ends a battle: what a fact comes to on a mission; None while the battle goes on.
  static BattleOutcome MissionRule(const Mission& mission, const BattleFact& fact);

  // ---- templates (asset paths, set with the scene) ----
  std::string textBloodEnemies;
  std::string textBloodEnemiesCrit;
  std::string textBlood;
  std::string planeSupport;

  // ---- HUD elements (set with the scene) ----
  eng::Ref<eng::Image> IconHero;
  eng::Ref<eng::Image> StartPanel;
  std::array<eng::Ref<eng::Text>, 3> textItemSupport;  // counts of the health, mana and ally-call items
  eng::Ref<eng::Text> textStage;
  eng::Ref<eng::Text> textCoin;
  eng::Ref<eng::Text> textGem;
  std::vector<eng::SpriteRef> spriteIconHero;  // by hero id
  eng::Ref<eng::Image> ImageWinLose;
  std::array<eng::SpriteRef, 2> SpriteWinLose;  // 0 win banner, 1 lose banner
  eng::Ref<eng::GameObject> UpperRight;
  eng::Ref<eng::GameObject> LowerRight;
  eng::Ref<eng::GameObject> UpperLeft;
  eng::Ref<eng::GameObject> LowerLeft;  // the support items; slides away with UpperLeft at the end
  eng::Ref<eng::GameObject> Banner;     // the objective banner, with its text
  eng::Ref<eng::Text> textBanner;
  eng::Ref<eng::GameObject> WarningRed;
  eng::Ref<eng::GameObject> Joytick;
  eng::Ref<eng::GameObject> btnPause;
  eng::Ref<eng::GameObject> btnBooster;

  // ---- anchors (set with the scene) ----
  eng::Ref<eng::GameObject> pointCanvasText;  // parent of damage numbers
  eng::Ref<eng::GameObject> pointMid;         // parent of every overlay screen
  eng::Ref<eng::GameObject> pointBg;          // parent of the background
  eng::Ref<eng::GameObject> btnAtk;
  eng::Ref<eng::GameObject> btnGun;
  eng::Ref<eng::GameObject> btnSkill1;
  eng::Ref<eng::GameObject> btnJump;
  eng::Ref<eng::GameObject> btnSpecial;
  eng::Ref<eng::GameObject> pointAtkSkill;  // home of the tutorial's buttons

  // ---- collaborators ----
  eng::Ref<eng::GameObject> _skillUI;    // the skill bar's object: this HUD object (taken at creation)
  eng::Ref<eng::GameObject> _PlayerCon;  // the hero
  eng::Ref<SpawnEnemy> _SpawnEnemy;
  eng::Ref<eng::Camera> MainCamera;      // taken at creation
  eng::Ref<eng::AudioSource> AudioGamePlay;

  // ---- state ----
  int crrStage = 0;
  int numberCoin = 0;
  eng::Tween _tween;  // the running gold-counter animation
  int star = 0;
  float _size = 0;
  eng::Ref<eng::GameObject> tu;  // the tutorial overlay now shown
  bool boosterUsed = false;      // the booster button was pressed in this battle

  float runSize() const { return _size; }
  void runSize(float size);

  // How this battle ended (None while it runs); the lose screen shows why it was lost.
  BattleOutcome Outcome() const { return outcome_; }

  // ---- the end of the battle (MissionRule calls them; each ignores a battle already over) ----
  void Win();
  void Lose();       // the hero fell
  void LoseHouse();  // the player's base fell

  // ---- called by other parts ----
  void ShowUIAdsVideo() override;
  void WatchVideoSuccess(int idBonus) override;
  void ShowHideWarningRed(bool isShow) override;
  eng::GameObject* HeroObject() const override { return Hero(); }
  eng::GameObject* OverlayParent() const override { return pointMid.Get(); }
  // Shows the localised term in the objective banner for a few seconds (not once the battle is decided).
  void ShowObjectiveBanner(const std::string& term);
  void ShakeCamera(int idPreset);
  // A heavy blow: a few frames of hit-stop and a light shake (both skipped when the battle is not in play).
  void HeavyHit(float holdSeconds);
  static constexpr int kJoltShake = 3;  // the light shake preset of heavy hits
  void SetChild(eng::GameObject& child);
  void SetChildEffSummon(eng::GameObject& child);
  void ContinueFailAds();
  void BuffHp();
  void BuffMana();

  // ---- button handlers ----
  void OnclickItemSupport(int idSupport);
  void OnclickSpecial();
  void OnclickBooster();
  void OnclickPause();
  void OnclickJump();
  void OnclickAttack();
  void OnclickGun();
  void OnclickSkill1();
  void OnclickSkill2();

  // ---- the guided first battle ----
  void ShowTutorial(eng::GameObject& btn);
  void StopGame();
  void InstanceEnemies();
  void AfterTutorialJump();
  void AfterTutorialDoubleJump();
  void AfterTutorialAttack();
  void AfterTutorialGun();
  void AfterTutorialSkill1();
  void AfterTutorialSpecial();
  // A button the tutorial lifted goes back to the skill row, without the tutorial's listeners.
  void ReturnButton(eng::GameObject* btn);

  // The support plane flies in 5 s after the call. After the guided tour a battle sends one itself, 5 s in
  // or as soon as a rewarded video is ready after that, unless the booster has been used.
  void SpawnPlaneSupport();
  static constexpr int kTourDone = 20;                // the tutorial step from which the plane comes
  static constexpr eng::Vec2 kAllyOffset{-1.2f, 0.4f};  // where a called ally appears, from the hero's feet

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnStart() override;
  void Update() override;

 private:
  void OnFact(const BattleFact& fact);
  void GetHit(const EventParam& param);
  void GetHitEnemy(const EventParam& param);
  void GetCoin(const EventParam& param);
  bool HeroInSkill() const;
  void ShowDamage(const std::string& templ, const EventParam& param);
  void ShowItemTexts();
  void ShowBanner(int sprite);
  void FinishStage();
  void ShowUIWIn();
  void ShowUILose();
  void ButtonSound();
  eng::GameObject* Hero() const;
  HeroPort* HeroControls() const;
  void PressHero(HeroPort::Button button);
  eng::Routine EndStop();
  eng::Routine InstanceEnemiesRoutine();
  eng::Routine PlaneRoutine();
  eng::Routine AutoPlane();
  bool PlaneWanted() const;
  void CreatePlane();
  bool CallAlly();
  eng::Routine StartWithoutTutorial();
  void WatchTheBase();
  void WireDamageNumbers();
  bool baseWarned_ = false;
  DamageNumbers numbers_;

  BattleOutcome outcome_ = BattleOutcome::None;
  int factListener_ = 0;
};
