/*
 * Exercises the battle HUD: stage tables, coin counter, support items, boosters, the special
 * attack, damage numbers and the end-of-battle sequence. The scene tests share a path: seed
 * GameManager where needed, call Build with a zero-based stage index, step frames so the HUD
 * catches up, act through ui or an EventManager event, then read the HUD, BattleRecord or the
 * journal of calls. GameManager's members are static and outlive a scene, so values that Build
 * should see are set before it. Tests that build in a loop call ClearScene before each Build.
 * Waits have to allow for the time scale, because the end of a battle halves game time.
 */
#include <gtest/gtest.h>

#include "game/battle/SystemWatchAdsGamePlay.h"
#include "game/battle/ports/DamageNumberPort.h"
#include "game/core/App.h"
#include "game/services/AdsController.h"
#include "platform/AdNetwork.h"
#include "game/battle/units/PlaneSupport.h"
#include "game/battle/units/UnitController.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Needs no scene, since both lookups are static. The table holds stage numbers as the player reads
// them, starting at 1, while the functions take an index starting at 0, hence the number - 1
// below.
TEST(UIGamePlayTables, BackgroundByStageNumber) {
  struct Case {
    int number;
    const char* name;
  };
  const Case cases[] = {
      {1, "bgForest"},         {2, "bgKingdom"},        {3, "bgForestDefense"}, {4, "bgGold"},
      {5, "bgIce"},            {8, "bgKingdomDefense"}, {13, "bgIceDefense"},   {18, "bgDesertDefense"},
      {23, "bgOldTowerDefense"}, {25, "bgOldTower"},    {26, "bgForest"},       {28, "bgForestDefense"},
      {104, "bgGold"},         {105, "bgIce"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(UIGamePlay::BackgroundAsset(c.number - 1), std::string("UIGamePlay/") + c.name);
  }
  // Coin stages always show the gold background; defence stages one of the five defence ones.
  for (int s = 0; s < 105; ++s) {
    int bg = UIGamePlay::BackgroundOf(s);
    int k = (s + 1) % 5;
    // The stage number modulo 5 picks the allowed range of background indices: remainder 4 allows
    // only 10 (gold), remainder 3 allows 5 to 9 (defence), and the rest allow 0 to 4. For s = 7
    // the number is 8, k is 3, and the range is 5 to 9, which agrees with bgKingdomDefense in the
    // table above.
    int lo = k == 4 ? 10 : k == 3 ? 5 : 0, hi = k == 4 ? 10 : k == 3 ? 9 : 4;
    EXPECT_TRUE(bg >= lo && bg <= hi) << "stage " << s + 1 << " shows " << bg;
  }
}

TEST(UIGamePlayTables, WarningOverlaySizeByAspectRatio) {
  struct Case {
    int w, h;
    eng::Vec2 size;
  };
  // The sizes don't follow one formula, so each is pinned by hand. At 4:3 the overlay is 1280 x
  // 960, and at 2:1 it widens to 1450 x 720, yet the still wider 2340 x 1080 goes back to 1280 x
  // 720. A 0 x 0 screen has no ratio and has to give that same 1280 x 720.
  const Case cases[] = {
      {1024, 768, {1280, 960}},  {960, 640, {1280, 860}},   {1280, 800, {1280, 800}},
      {2160, 1080, {1450, 720}}, {2340, 1080, {1280, 720}}, {1920, 1080, {1280, 720}},
      {0, 0, {1280, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(UIGamePlay::WarningRedSize(c.w, c.h), c.size);
  }
}

TEST_F(BattleTest, SetUpResetsTheBattleFlagsAndFillsTheHud) {
  // Every value here differs from what a fresh battle should hold, so a reset that Build skips
  // shows up below. The coin, gem and item counts are the opposite case: they have to survive
  // Build and reach the HUD.
  GameManager::isWin = true;
  GameManager::isStop = true;
  GameManager::AllEnemies.emplace_back(&eng::GameObject::Create("left over"));
  GameManager::totalCoin = 1234;
  GameManager::totalGem = 56;
  GameManager::itemSupport = {3, 0};
  Build(6);
  EXPECT_FALSE(GameManager::isWin);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_TRUE(GameManager::isMSGamePlay);
  EXPECT_TRUE(GameManager::AllEnemies.empty());
  EXPECT_EQ(ui->crrStage, 6);
  EXPECT_EQ(ui->numberCoin, 1234);
  // The label counts from 1, so index 6 reads as stage 7.
  EXPECT_EQ(ui->textStage->GetText(), Term("UIText/SelectMap_Stage") + " 7");
  // The counter field is already right after Build, but the texts are read only after a frame has
  // run.
  engine.StepFrames(1);
  EXPECT_EQ(ui->textCoin->GetText(), "1234");
  EXPECT_EQ(ui->textGem->GetText(), "56");
  EXPECT_EQ(ui->textItemSupport[0]->GetText(), "x3");
  EXPECT_EQ(ui->textItemSupport[1]->GetText(), "x0");
}

TEST_F(BattleTest, WinGivesThreeStarsFromTwentyPercentHealth) {
  struct Case {
    float health;
    int stars;
  };
  // The hero's full health is 1000, so 200 is exactly the twenty percent limit and still earns the
  // third star, while 190 does not. A win at zero health keeps two stars.
  for (const Case& c : {Case{190, 2}, Case{200, 3}, Case{1000, 3}, Case{0, 2}}) {
    SCOPED_TRACE(c.health);
    ClearScene();
    Build(0);
    engine.StepFrames(1);
    fakeHero->currentHealth = c.health;
    ui->Win();
    EXPECT_EQ(ui->star, c.stars);
    EXPECT_EQ(BattleRecord::Get().stars, c.stars);
  }
}

TEST_F(BattleTest, OnlyTheFirstEndOfBattleCounts) {
  enum End { kWin, kLose, kLoseHouse };
  struct Case {
    End first, second;
    const char* outcome;
    // Whether the win/lose image should be showing after both calls. It stays hidden when the base
    // falls first, even though Lose follows, because the second call must change nothing.
    bool banner;
  };
  const Case cases[] = {
      {kWin, kLose, "win", true},
      {kLose, kWin, "lose", true},
      {kLoseHouse, kLose, "lose", false},  // base and hero fall in the same frame
      {kLose, kLoseHouse, "lose", true},
  };
  auto end = [this](End e) {
    if (e == kWin) ui->Win();
    if (e == kLose) ui->Lose();
    if (e == kLoseHouse) ui->LoseHouse();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    ClearScene();
    Build(2);
    engine.StepFrames(1);
    // Both calls run with no frame between them, so the second has to be turned away by state that
    // the first one set at once, not by a later update.
    end(c.first);
    end(c.second);
    EXPECT_EQ(BattleRecord::Get().outcome, c.outcome);
    EXPECT_EQ(ui->ImageWinLose->gameObject().ActiveSelf(), c.banner);
    EXPECT_FALSE(ui->Joytick->ActiveSelf());
    // The wait is 4.1 real seconds, or 2.05 game seconds, just past the two-second delay. A second
    // pending outcome would have opened by then as well and made the count 2.
    Step(4.1f);  // two game seconds at half speed
    // One outcome screen was asked for, two game seconds after the end.
    EXPECT_EQ(BattleRecord::Get().outcomeScreens, 1);
    EXPECT_NEAR(BattleRecord::Get().outcomeShownAt - BattleRecord::Get().endedAt, 2.0, 0.02);
  }
}

TEST_F(BattleTest, EndZoomsOutAtHalfSpeedAndOpensTheOutcomeTwoGameSecondsLater) {
  Build(0);
  engine.StepFrames(1);
  ui->Win();
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.5f);
  // A close-up at two thirds of the battle's camera size (5 here) that widens back to it.
  EXPECT_FLOAT_EQ(ui->runSize(), 5 * 2.f / 3);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5 * 2.f / 3);
  // The zoom runs on the real clock: halfway after one real second.
  engine.StepSeconds(1);
  EXPECT_NEAR(ui->runSize(), 5 * 5.f / 6, 0.02f);
  EXPECT_NEAR(camera->OrthographicSize(), 5 * 5.f / 6, 0.02f);
  // A negative time means that no outcome screen has been shown yet.
  EXPECT_LT(BattleRecord::Get().outcomeShownAt, 0);
  engine.StepSeconds(1.02f);
  EXPECT_FLOAT_EQ(ui->runSize(), 5);
  // The outcome waits two seconds of game time: four real seconds at half speed.
  engine.StepSeconds(1.9f);
  EXPECT_LT(BattleRecord::Get().outcomeShownAt, 0);
  engine.StepSeconds(0.2f);
  EXPECT_GE(BattleRecord::Get().outcomeShownAt, 0);
  EXPECT_NEAR(BattleRecord::Get().outcomeShownAt - BattleRecord::Get().endedAt, 2.0, 0.02);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);  // the win screen runs at full speed
  // By now the two upper HUD groups have moved 1280 units out, to opposite sides.
  EXPECT_EQ(ui->UpperRight->rect.anchoredPosition.x, 1280);
  EXPECT_EQ(ui->UpperLeft->rect.anchoredPosition.x, -1280);
}

TEST_F(BattleTest, LoseLeavesHalfSpeedForTheLoseScreen) {
  Build(0);
  engine.StepFrames(1);
  ui->Lose();
  // The same wait as after a win, but here the time scale must still be one half once the outcome
  // is shown.
  engine.StepSeconds(4.1f);
  EXPECT_GE(BattleRecord::Get().outcomeShownAt, 0);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.5f);
}

TEST_F(BattleTest, GoldCounterRollsAndSecondCoinCompletesTheFirst) {
  GameManager::totalCoin = 100;
  Build(0);
  engine.StepFrames(1);
  // The total is raised before the event is sent. The event only starts the roll, and the counter
  // heads for GameManager's total, not for its own value plus the amount in the event.
  GameManager::totalCoin += 3;
  EventManager::TriggerEvent("GetCoin", 3);
  Step(0.1f);
  EXPECT_EQ(ui->numberCoin, 100);  // still rolling
  GameManager::totalCoin += 3;
  EventManager::TriggerEvent("GetCoin", 3);
  // The first roll jumped to its end, which takes the counter to the total now held.
  EXPECT_EQ(ui->numberCoin, 106);
  Step(0.3f);
  EXPECT_EQ(ui->numberCoin, 106);
  EXPECT_EQ(ui->textCoin->GetText(), "106");

  // The total jumps by 94 while the event still says 3, which proves that the roll ends at the
  // total. After 0.125 s the text has to be strictly between 106 and 200, and after 0.325 s it has
  // arrived.
  GameManager::totalCoin = 200;
  EventManager::TriggerEvent("GetCoin", 3);
  Step(0.125f);
  int shown = std::stoi(ui->textCoin->GetText());
  EXPECT_GT(shown, 106);
  EXPECT_LT(shown, 200);
  Step(0.2f);
  EXPECT_EQ(ui->textCoin->GetText(), "200");
}

TEST_F(BattleTest, SupportItemsSpendStockOnly) {
  std::vector<std::pair<int, int>> quests;
  // Collects the two numbers carried by each mission event. It writes through a pointer, so out
  // has to be set before the listener is registered.
  struct Ear : eng::Object {
    std::vector<std::pair<int, int>>* out;
    void On(const EventParam& p) { out->push_back({p.data.ToInt(), p.data2.ToInt()}); }
  } ear;
  ear.out = &quests;
  EventManager::RegisterListener("MissionSystem", ear, &Ear::On);

  GameManager::itemSupport = {1, 1};
  Build(0);
  engine.StepFrames(1);
  fakeHero->currentHealth = 10;
  ui->OnclickItemSupport(0);
  // The item asks for a buff of 30000, as the journal shows, yet health ends at 1000.
  EXPECT_FLOAT_EQ(fakeHero->currentHealth, 1000);
  ui->OnclickItemSupport(1);
  EXPECT_EQ(GameManager::itemSupport, (std::vector<int>{0, 0}));
  EXPECT_EQ(ui->textItemSupport[0]->GetText(), "x0");
  EXPECT_EQ(ui->textItemSupport[1]->GetText(), "x0");
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"Buff 30000", "BuffMana"}));
  // Using item 0 reports mission 16 and item 1 reports mission 17, each with a count of 1.
  EXPECT_EQ(quests, (std::vector<std::pair<int, int>>{{16, 1}, {17, 1}}));

  // Empty stock, or no such item: nothing more.
  ui->OnclickItemSupport(0);
  ui->OnclickItemSupport(1);
  ui->OnclickItemSupport(2);
  ui->OnclickItemSupport(-1);
  EXPECT_EQ(GameManager::itemSupport, (std::vector<int>{0, 0}));
  EXPECT_EQ(journal.calls.size(), 2u);
  EXPECT_EQ(quests.size(), 2u);
  // The listener refers to a local object, so it has to be removed before the test returns. The
  // checks above are all EXPECT, which don't leave the function early, so this line is reached
  // even when one fails.
  EventManager::RemoveListener("MissionSystem", ear, &Ear::On);
}

TEST_F(BattleTest, AnAllyCallPlacesOneAllyBesideTheHeroPerItem) {
  GameManager::itemSupport = {0, 0, 2};
  Build(3);
  eng::Text& count = eng::GameObject::CreateUi("textItem2", &ui->gameObject()).AddComponent<eng::Text>();
  // The test adds a label for the third slot itself and hooks it up before the first frame, which
  // is when the HUD writes x2 into it.
  ui->textItemSupport[2] = &count;
  hero->transform.SetPosition({1, 0});
  engine.StepFrames(1);
  EXPECT_EQ(count.GetText(), "x2");
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    ui->OnclickItemSupport(2);
    // With a stock of 2, the presses should leave 1, 2 and 2 allies and a stock of 1, 0 and 0. The
    // third press finds nothing to spend, so it must place nobody.
    const int placed = std::min(press, 2);
    std::vector<UnitController*> allies = eng::FindObjectsOfType<UnitController>();
    // This has to be an ASSERT, because allies.back() below is undefined on an empty list.
    ASSERT_EQ(static_cast<int>(allies.size()), placed);
    EXPECT_EQ(allies.back()->transform().Position(), eng::Vec2(1, 0) + UIGamePlay::kAllyOffset);
    EXPECT_EQ(GameManager::itemSupport[2], 2 - placed);
    EXPECT_EQ(count.GetText(), "x" + std::to_string(2 - placed));
  }
}

TEST_F(BattleTest, ABattleAfterTheTourSendsOnePlaneWhenAVideoIsReady) {
  struct Case {
    const char* name;
    int tutorial;
    bool video, boosterFirst, plane;
  };
  const Case cases[] = {
      {"tour done, video ready", 20, true, false, true},
      {"during the tour", 10, true, false, false},
      {"no video", 20, false, false, false},
      {"booster used first", 20, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScene();
    GameManager::Tutorial = c.tutorial;
    // Drops the ad service left by the previous case, so that the "no video" case doesn't inherit
    // a ready one.
    App::Ad.Reset();
    if (c.video) {  // an ad service whose network has a rewarded video at once
      AdScript script;
      script.readySeconds = 0;
      AdNetwork::Get().SetScript(script);
      eng::GameObject::Create("Ads").AddComponent<AdsController>().Init(nullptr);
    }
    Build(3);
    ui->planeSupport = "UIGamePlay/PlaneSupport";
    engine.StepFrames(1);
    if (c.boosterFirst) {
      ui->OnclickBooster();
      // Pressing the booster can open an offer that holds the game. The offer is destroyed and the
      // time scale put back to 1, otherwise the wait below would pass no game time and the case
      // would succeed without testing anything.
      for (auto* offer : eng::FindObjectsOfType<SystemWatchAdsGamePlay>()) eng::Destroy(offer->gameObject());
      eng::Time::SetTimeScale(1);
    }
    Step(5.2f);
    EXPECT_EQ(eng::FindObjectsOfType<PlaneSupport>().size(), c.plane ? 1u : 0u);
    // Planes found so far are removed first, so one found after the next ten seconds could only be
    // a second plane.
    for (auto* plane : eng::FindObjectsOfType<PlaneSupport>()) eng::Destroy(plane->gameObject());
    Step(10);
    EXPECT_TRUE(eng::FindObjectsOfType<PlaneSupport>().empty()) << "one plane a battle";
  }
}

TEST_F(BattleTest, TheReportedHeroHealthNeverReadsBelowZero) {
  Build(0);
  engine.StepFrames(1);
  for (float health : {250.f, 0.f, -75.f}) {
    fakeHero->currentHealth = health;
    // The reported value is read after a frame, since the test changes the health field directly.
    // For -75 the record has to say 0.
    engine.StepFrames(1);
    EXPECT_EQ(BattleRecord::Get().heroHealth, std::max(0.f, health)) << health;
  }
}

TEST_F(BattleTest, SpecialAttackHoldsTheBattleThenHitsEveryListedEnemy) {
  Build(2);
  Step(0.1f);
  // Held through a Ref because this enemy is destroyed by the blow, and the Ref then tests as
  // false. The later one is kept as a plain pointer, which works only because its health of 200000
  // outlasts the 100000 damage.
  eng::Ref<eng::GameObject> before(spawner->SinhPlus(0, {1, 0}));
  ui->OnclickSpecial();
  EXPECT_TRUE(GameManager::isStop);
  Step(1.0f);
  eng::GameObject* during = spawner->SinhPlus(1, {2, 0});  // released during the hold: also hit
  during->GetComponent<FakeEnemy>()->health = 200000;
  // That makes 3.3 s of hold with no hit yet. The 0.12 s below takes it to 3.42 s, so the blow and
  // the release both have to fall in that short window.
  Step(2.3f);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_EQ(during->GetComponent<FakeEnemy>()->hits, 0);
  Step(0.12f);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_FALSE(before);  // killed by the finishing blow
  EXPECT_EQ(during->GetComponent<FakeEnemy>()->hits, 1);
  EXPECT_EQ(during->GetComponent<FakeEnemy>()->health, 100000);
  EXPECT_NE(std::find(journal.calls.begin(), journal.calls.end(), "CooldownSummon"), journal.calls.end());
  EXPECT_EQ(spawner->countEnemyDie, 1);
}

TEST_F(BattleTest, BoosterGrants) {
  struct Case {
    int idBonus;
    const char* call;
  };
  // The cases are the ends of each range: ids 0 to 3 give sword levels 1 to 4, and ids 4 to 7 give
  // gun levels 1 to 4, so id 7 is "Gun 4". Ids 8 and 9 are the health and mana boosts.
  const Case cases[] = {{0, "Sword 1"}, {3, "Sword 4"}, {4, "Gun 1"}, {7, "Gun 4"}, {8, "Buff 30000"}, {9, "BuffMana"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idBonus);
    ClearScene();
    journal = {};
    Build(0);
    engine.StepFrames(1);
    eng::Time::SetTimeScale(0);  // the offer holds the game
    ui->WatchVideoSuccess(c.idBonus);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(journal.calls, std::vector<std::string>{c.call});
    EXPECT_FALSE(ui->btnBooster->ActiveSelf());
  }
  ClearScene();
  journal = {};
  Build(0);
  engine.StepFrames(1);
  // An id past the last booster must grant nothing and leave the button on screen, so the player
  // doesn't lose the offer.
  ui->WatchVideoSuccess(10);  // no such booster
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_TRUE(ui->btnBooster->ActiveSelf());
}

TEST_F(BattleTest, BoosterButtonHidesItsDot) {
  Build(0);
  engine.StepFrames(1);
  ui->OnclickBooster();
  EXPECT_FALSE(ui->btnBooster->FindChild("point_red")->ActiveSelf());
  // Without the offer screen the game does not stay held.
  if (!eng::Assets::HasTemplate("UIGamePlay/systemWatchAdsGamePlay")) {
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
  }
}

TEST_F(BattleTest, WarningOverlayFollowsTheHero) {
  Build(0);
  // No frame is stepped in this test, so the overlay has to switch within the call itself.
  ui->ShowHideWarningRed(true);
  EXPECT_TRUE(ui->WarningRed->ActiveSelf());
  ui->ShowHideWarningRed(false);
  EXPECT_FALSE(ui->WarningRed->ActiveSelf());
}

TEST_F(BattleTest, DamageNumbersNeedAUnitAndATemplate) {
  std::vector<std::pair<std::string, int>> shown;
  // Stands in for the real number and notes its object's name, which tells the two templates
  // apart. Merge records nothing, so a hit folded into an existing number would be absent from the
  // list.
  struct Number : eng::Component, DamageNumberPort {
    std::vector<std::pair<std::string, int>>* shown = nullptr;
    void SetValue(int damage) override { shown->push_back({gameObject().Name(), damage}); }
    void Merge(int) override {}
  };
  // The factories keep a reference to the local list, so these templates can be used only while
  // this test is running.
  for (const char* kind : {"enemy", "crit"})
    eng::Assets::RegisterTemplate(std::string("TestNumbers/") + kind,
                                  [&shown](eng::GameObject& n) { n.AddComponent<Number>().shown = &shown; });
  Build(0);
  ui->textBloodEnemies = "TestNumbers/enemy";
  ui->textBloodEnemiesCrit = "TestNumbers/crit";
  engine.StepFrames(1);
  eng::GameObject& enemy = eng::GameObject::Create("enemy");
  enemy.transform.SetPosition({4, 1});
  // The arguments are the unit, whether the hit was critical, and the damage. The flag alone picks
  // the template here.
  EventManager::TriggerEvent("GetHit", enemy, true, 150);
  EventManager::TriggerEvent("GetHit", enemy, false, 99);
  EventManager::TriggerEvent("GetHit", EventValue(), false, 99);  // no unit: nothing
  EventManager::TriggerEvent("GetHitEnemy", *hero, false, 7);     // no hero template set: nothing
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], (std::pair<std::string, int>{"crit", 150}));
  EXPECT_EQ(shown[1], (std::pair<std::string, int>{"enemy", 99}));
  eng::GameObject* number = ui->pointCanvasText->Children().front();
  eng::Vec2 p = number->transform.Position();
  // The enemy stands at (4, 1), so a number may appear up to 0.2 to either side of it and 1.4 to
  // 1.8 above it.
  EXPECT_GE(p.x, 3.8f);
  EXPECT_LE(p.x, 4.2f);
  EXPECT_GE(p.y, 2.4f);
  EXPECT_LE(p.y, 2.8f);
}

}  // namespace
}  // namespace battle_test
