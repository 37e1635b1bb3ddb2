/*
 * Takes the player's profile through its life on disk: saved to a SettingsStore, read back by a
 * later launch, and brought into range or left at its old value when an entry is bad. Some tests
 * call the static SaveGame and LoadGame on a store of their own. Others start an engine and place
 * the controller, which loads as it is added and saves on pause, resume, quit and scene change.
 * The profile is static and outlives stores and engines, so tests change or reset it between
 * saving and loading to prove that a value came from disk.
 */
#include "game/core/SaveGameController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/DataController.h"
#include "game/core/DateTimePack.h"
#include "game/core/GameManager.h"
#include "game/core/JsonHelper.h"
#include "game/core/ProfileLimits.h"
#include "tests/support/GameTestBase.h"

namespace {

namespace fs = std::filesystem;
using G = GameManager;
using D = DataController;

// Every saved member, written out so that two profiles compare whole (the list is independent of the
// controller's own table on purpose).
nlohmann::json ProfileDump() {
  // Each inner pair starts with a string, so the JSON library builds an object from the list. A
  // saved member left out here would go unnoticed by the whole-profile comparisons.
  return {{"key_sound", G::key_sound},
          {"key_stage", G::key_stage},
          {"key_rate", G::key_rate},
          {"idGun", G::idGun},
          {"idSword", G::idSword},
          {"idPet", G::idPet},
          {"idHero", G::idHero},
          {"totalGem", G::totalGem},
          {"totalCoin", G::totalCoin},
          {"bonusStars", G::bonusStars},
          {"Tutorial", G::Tutorial},
          {"_saveDay", G::_saveDay},
          {"checkPieceRefresh", G::checkPieceRefresh},
          {"saveTimePieceShop", G::saveTimePieceShop},
          {"pieceWeapon", G::pieceWeapon},
          {"piecePet", G::piecePet},
          {"pieceHero", G::pieceHero},
          {"levelHero", G::levelHero},
          {"levelSkillHero", G::levelSkillHero},
          {"levelTierHero", G::levelTierHero},
          {"levelWeapon", G::levelWeapon},
          {"levelPet", G::levelPet},
          {"levelTierPet", G::levelTierPet},
          {"itemSupport", G::itemSupport},
          {"key_star", G::key_star},
          {"BonusStage", G::BonusStage},
          {"BonusDailyRewards", G::BonusDailyRewards},
          {"idPieceShop", G::idPieceShop},
          {"soldOutPieceShop", G::soldOutPieceShop},
          {"_promoPack", G::_promoPack},
          {"ListSystemQuest", nlohmann::json::parse(JsonHelper::ToJson(D::ListSystemQuest))},
          {"ListQuestDaily", nlohmann::json::parse(JsonHelper::ToJson(D::ListQuestDaily))}};
}

// A played profile: every member away from its fresh value, arrays with distinct entries.
void PlayALot() {
  // Keeps the length and counts up from the base, so swapped or shifted entries are noticed. The
  // values have to stay inside the ranges LoadGame enforces, or the round trip would return other
  // numbers: levelSkillHero runs from 3 to 10 and levelTierPet from 1 to 5, both ending exactly on
  // their upper limit.
  auto ramp = [](std::vector<int>& a, int base) {
    for (size_t i = 0; i < a.size(); ++i) a[i] = base + static_cast<int>(i);
  };
  G::key_sound = 0;
  G::key_stage = 41;
  G::key_rate = 1;
  G::idGun = 3;
  G::idSword = 2;
  G::idPet = 4;
  G::idHero = 1;
  G::totalGem = 777;
  G::totalCoin = 1'234'567;
  G::bonusStars = 5;
  G::Tutorial = 20;
  G::_saveDay = 366;
  G::checkPieceRefresh = 1;
  G::saveTimePieceShop = DateTimePack::ToText({2025, 3, 14, 15, 9, 26});
  ramp(G::pieceWeapon, 10);
  ramp(G::piecePet, 20);
  ramp(G::pieceHero, 30);
  ramp(G::levelHero, 2);
  ramp(G::levelSkillHero, 3);
  ramp(G::levelTierHero, 1);
  ramp(G::levelWeapon, 1);
  ramp(G::levelPet, 1);
  ramp(G::levelTierPet, 1);
  G::itemSupport = {0, 9, 4};
  for (size_t i = 0; i < G::key_star.size(); ++i) G::key_star[i] = static_cast<int>(i % 4);
  for (size_t i = 0; i < G::BonusStage.size(); ++i) G::BonusStage[i] = static_cast<int>(i % 2);
  G::BonusDailyRewards = {2, 2, 2, 1, 0, 0, 0};
  G::idPieceShop = {1, 11, 14, 6, 9, 13};
  G::soldOutPieceShop = {1, 0, 1, 0, 0, 1};
  G::_promoPack = {1, 0, 0, 1, 0, 1};
  // The top-up has to come first, since the lines below index records 30 and 5 and the lists may
  // still be empty.
  D::LoadDataMission();
  for (QuestMain& q : D::ListSystemQuest) q.progress = q.idQuest * 7;
  D::ListSystemQuest[30].starQuest = 1;
  D::ListQuestDaily[2].progress = 612;
  D::ListQuestDaily[5].starQuest = 2;
}

// Counts matches that do not overlap, because the search resumes behind the last one. The part
// needs at least one character, as its length is what moves the search on.
int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Launches its own engines (a later launch reads what an earlier one saved), on the base's directory.
class SaveGameControllerTest : public GameTestBase {
 protected:
  // The clock reads now_ at the moment it is asked, so stamps come from the fixture and not from
  // the machine's time.
  void SetUp() override { SaveGameController::SetClock([this] { return now_; }); }
  // The engine goes first, while the clock still refers to a living fixture. The clock must then
  // be cleared, because its lambda holds a pointer to this fixture, which is destroyed after the
  // test.
  void TearDown() override {
    engine_.reset();
    SaveGameController::SetClock(nullptr);
  }

  eng::Engine& StartGame() {
    // An engine from an earlier call is destroyed before the new one is built, so two never work
    // on the directory at once.
    engine_.emplace(eng::EngineConfig{.dataDir = dir_});
    return *engine_;
  }
  // The profile is already loaded when this returns: the tests read loaded values straight
  // afterwards, without stepping a frame.
  SaveGameController& PlaceController() {
    return eng::GameObject::Create("SaveGameController").AddComponent<SaveGameController>();
  }
  // What a later launch would read from disk.
  eng::SettingsStore Reopen() const { return eng::SettingsStore(dir_); }

  // Initialised while the fixture is constructed, so the base must have set dataDir_ in its own
  // constructor and not in SetUp.
  const fs::path dir_ = dataDir_;
  LocalDateTime now_{2025, 6, 1, 9, 30, 0};
  // Optional because many tests need only a store, and because TearDown must be able to end the
  // engine at a chosen moment.
  std::optional<eng::Engine> engine_;
};

TEST_F(SaveGameControllerTest, FirstLaunchIsTheFreshProfileStampedWithTheLaunchTime) {
  const nlohmann::json fresh = ProfileDump();
  StartGame();
  SaveGameController& c = PlaceController();
  EXPECT_EQ(SaveGameController::Instance(), &c);
  // Being in the persistent scene is what lets the controller outlive a scene change.
  EXPECT_EQ(&c.gameObject().GetScene(), &engine_->PersistentScene());
  EXPECT_EQ(G::saveTimePieceShop, DateTimePack::ToText(now_));
  nlohmann::json loaded = ProfileDump();
  // The launch stamp is the one permitted difference from the fresh profile, so it is blanked
  // before the two are compared.
  loaded["saveTimePieceShop"] = "";
  EXPECT_EQ(loaded, fresh);
}

TEST_F(SaveGameControllerTest, SavedStampWinsOverTheLaunchTime) {
  {
    // The inner block closes this store before the engine starts on the same directory, so the
    // value can reach the game only through the file.
    eng::SettingsStore store(dir_);
    store.SetString("saveTimePieceShop", "638000000000000000");
    ASSERT_TRUE(store.Commit());
  }
  StartGame();
  PlaceController();
  EXPECT_EQ(G::saveTimePieceShop, "638000000000000000");
}

TEST_F(SaveGameControllerTest, FixTimeFillsOnlyAnEmptyStamp) {
  SaveGameController::FixTime({2024, 1, 2, 3, 4, 5});
  EXPECT_EQ(G::saveTimePieceShop, DateTimePack::ToText({2024, 1, 2, 3, 4, 5}));
  // The stamp is filled by now, so the later time must be ignored. Otherwise a launch would
  // overwrite the time the player had saved.
  SaveGameController::FixTime({2030, 1, 1, 0, 0, 0});
  EXPECT_EQ(G::saveTimePieceShop, DateTimePack::ToText({2024, 1, 2, 3, 4, 5}));
}

TEST_F(SaveGameControllerTest, SaveThenLoadInANewStoreGivesBackEveryEntry) {
  PlayALot();
  const nlohmann::json played = ProfileDump();
  {
    eng::SettingsStore store(dir_);
    ASSERT_TRUE(SaveGameController::SaveGame(store));
  }
  // Wiping the profile, and asserting that it now differs, makes sure the equality below comes
  // from the load and not from values still in memory.
  G::ResetProfile();
  ASSERT_NE(ProfileDump(), played);

  eng::SettingsStore store = Reopen();
  SaveGameController::LoadGame(store);
  EXPECT_EQ(ProfileDump(), played);
  EXPECT_EQ(G::soldOutPieceShop, (std::vector<int>{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(G::_promoPack, (std::vector<int>{1, 0, 0, 1, 0, 1}));
  EXPECT_EQ(D::ListQuestDaily[2], QuestMain::Create(2, 0, 612, 0));
}

TEST_F(SaveGameControllerTest, StoredEntriesHaveTheProfileKeysAndForms) {
  PlayALot();
  {
    eng::SettingsStore store(dir_);
    ASSERT_TRUE(SaveGameController::SaveGame(store));
  }
  eng::SettingsStore store = Reopen();
  const std::vector<std::string> ints = {"key_sound", "key_stage", "key_rate",   "idGun",    "idSword",
                                         "idPet",     "idHero",    "totalGem",   "totalCoin", "bonusStars",
                                         "Tutorial",  "_saveDay",  "checkPieceRefresh"};
  const std::vector<std::string> arrays = {"pieceWeapon",  "piecePet",         "pieceHero",   "levelHero",
                                           "levelSkillHero", "levelTierHero",  "levelWeapon", "levelPet",
                                           "levelTierPet", "itemSupport",      "key_star",    "BonusStage",
                                           "BonusDailyRewards", "idPieceShop", "soldOutPieceShop", "_promoPack"};
  std::set<std::string> expected(ints.begin(), ints.end());
  expected.insert(arrays.begin(), arrays.end());
  expected.insert({"saveTimePieceShop", "ListSystemQuest", "ListQuestDaily"});
  // 13 integers, 16 arrays and 3 texts make 32. A set swallows duplicates, so a name listed twice
  // above would show here.
  ASSERT_EQ(expected.size(), 32u);
  const std::vector<std::string> keys = store.Keys();
  // Comparing whole sets catches a stray extra key as well as a missing one.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);

  for (const auto& k : ints) EXPECT_TRUE(store.FindInt(k).has_value()) << k;
  for (const auto& k : arrays) EXPECT_TRUE(store.FindIntArray(k).has_value()) << k;
  // PlayALot counts levelHero up from 2 over four entries.
  EXPECT_EQ(store.FindString("levelHero"), "2,3,4,5");  // arrays in comma-separated form
  EXPECT_EQ(store.FindString("saveTimePieceShop"), G::saveTimePieceShop);
  const auto daily = nlohmann::json::parse(*store.FindString("ListQuestDaily"));
  ASSERT_EQ(daily.at("Items").size(), 6u);
  EXPECT_EQ(daily["Items"][2], (nlohmann::json{{"idQuest", 2}, {"starQuest", 0}, {"progress", 612}, {"receive", 0}}));
}

TEST_F(SaveGameControllerTest, ArrayLengthsOnLoad) {
  // A short array is filled from the member's fresh value and not with zeros: {3, 4} for
  // idPieceShop gains four entries of -1, and an empty itemSupport becomes {1, 1, 0}. Entries that
  // were stored keep their place at the front.
  struct Case {
    const char* key;
    std::vector<int> stored;
    std::vector<int>* member;
    std::vector<int> expected;
    bool logged;
  };
  const std::vector<int> longStars(110, 2);
  const std::vector<Case> cases = {
      {"levelHero", {5}, &G::levelHero, {5, 0, 0, 0}, true},
      {"idPieceShop", {3, 4}, &G::idPieceShop, {3, 4, -1, -1, -1, -1}, true},
      {"itemSupport", {}, &G::itemSupport, {1, 1, 0}, true},
      {"itemSupport", {4, 5}, &G::itemSupport, {4, 5, 0}, true},  // saved before the ally call existed
      {"key_star", longStars, &G::key_star, longStars, false},  // a longer array is kept as saved
      {"levelWeapon", {2, 0, 0, 0, 0, 3, 0, 0, 0, 0}, &G::levelWeapon, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    G::ResetProfile();
    eng::SettingsStore store(dir_);
    store.SetIntArray(c.key, c.stored);
    ASSERT_TRUE(store.Commit());
    // Opened after the commit, so it holds only what the load reports.
    eng::LogCapture log;
    SaveGameController::LoadGame(store);
    EXPECT_EQ(*c.member, c.expected) << c.key;
    EXPECT_EQ(log.Contains("padding"), c.logged) << c.key;
    // The store persists between cases. A short levelHero left behind would log its padding again
    // in the key_star case, which expects none.
    store.Remove(c.key);
    ASSERT_TRUE(store.Commit());
  }
}

// Stored numbers are outside input: each comes back inside the range the game's tables can take.
TEST_F(SaveGameControllerTest, OutOfRangeNumbersAreBroughtIntoRangeWithOneWarningPerKey) {
  struct IntCase {
    const char* key;
    int stored;
    int* member;
    int expected;
  };
  // A number outside the range moves to the nearer end. For idPet the lower end is -1, its fresh
  // value, and for key_stage the upper end is 105, one past the last index of the stage tables.
  const std::vector<IntCase> ints = {
      {"idGun", INT_MAX, &G::idGun, 4},          {"idGun", -1, &G::idGun, 0},
      {"idHero", INT_MIN, &G::idHero, 0},        {"idHero", 4, &G::idHero, 3},
      {"idPet", -2, &G::idPet, -1},              {"idSword", 5, &G::idSword, 4},
      {"key_stage", 1000, &G::key_stage, 105},   {"key_stage", -1, &G::key_stage, 0},
      {"totalCoin", INT_MAX, &G::totalCoin, ProfileLimits::kMaxCurrency},
      {"totalCoin", -5, &G::totalCoin, 0},       {"totalGem", INT_MIN, &G::totalGem, 0},
      {"bonusStars", 99, &G::bonusStars, 9},     {"_saveDay", 400, &G::_saveDay, 366},
  };
  struct ArrayCase {
    const char* key;
    std::vector<int> stored;
    std::vector<int>* member;
    std::vector<int> expected;
  };
  // Entries are limited one by one and the good ones stay: {INT_MAX, 0, -3, 20} becomes {20, 0, 0,
  // 20}. Two bad entries still make one warning. The arrays have their full length, so no padding
  // message adds to the count.
  const std::vector<ArrayCase> arrays = {
      {"levelHero", {INT_MAX, 0, -3, 20}, &G::levelHero, {20, 0, 0, 20}},
      {"levelSkillHero", {0, 11, 1, 1, 1, 1, 1, INT_MIN}, &G::levelSkillHero, {1, 10, 1, 1, 1, 1, 1, 1}},
      {"levelTierPet", {6, 0, 0, 0, 0}, &G::levelTierPet, {5, 0, 0, 0, 0}},
      {"levelWeapon", {1, 0, 0, 0, 0, INT_MAX, 0, 0, 0, 0}, &G::levelWeapon, {1, 0, 0, 0, 0, 10, 0, 0, 0, 0}},
      {"idPieceShop", {19, -2, 0, 18, -1, 5}, &G::idPieceShop, {18, -1, 0, 18, -1, 5}},
      {"pieceHero", {-1, INT_MAX, 0, 0}, &G::pieceHero, {0, ProfileLimits::kMaxCount, 0, 0}},
  };
  // Resets the profile and empties the store first, so that just the entry under test can change a
  // member or cause a warning.
  auto load = [&](const std::function<void(eng::SettingsStore&)>& put) {
    G::ResetProfile();
    eng::SettingsStore store(dir_);
    for (const std::string& k : store.Keys()) store.Remove(k);
    put(store);
    // ASSERT leaves only the enclosing function, here the lambda. After a failed commit the load
    // is skipped, but the caller's checks still run.
    ASSERT_TRUE(store.Commit());
    SaveGameController::LoadGame(store);
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    eng::LogCapture log;
    load([&](eng::SettingsStore& s) { s.SetInt(c.key, c.stored); });
    EXPECT_EQ(*c.member, c.expected);
    // The quotes belong to the search text, so a key is not counted where it is merely part of a
    // longer name.
    EXPECT_EQ(Occurrences(log.Text(), std::string("\"") + c.key + "\""), 1) << log.Text();
  }
  for (const ArrayCase& c : arrays) {
    SCOPED_TRACE(c.key);
    eng::LogCapture log;
    load([&](eng::SettingsStore& s) { s.SetIntArray(c.key, c.stored); });
    EXPECT_EQ(*c.member, c.expected);
    EXPECT_EQ(Occurrences(log.Text(), std::string("\"") + c.key + "\""), 1) << log.Text();
  }
  // A value in range loads as it is, without a word.
  eng::LogCapture quiet;
  // Both values sit exactly on a limit, which shows that the limits themselves are allowed.
  load([](eng::SettingsStore& s) {
    s.SetInt("key_stage", 105);
    s.SetInt("idPet", -1);
  });
  EXPECT_EQ(G::key_stage, 105);
  EXPECT_EQ(G::idPet, -1);
  EXPECT_FALSE(quiet.Contains("outside")) << quiet.Text();
}

// A row of the range table under a key that is never stored would silently never apply.
TEST_F(SaveGameControllerTest, EveryRangeNamesAStoredKey) {
  eng::SettingsStore store(dir_);
  // Saving the fresh profile is enough to put the stored keys in place for the comparison with the
  // table.
  ASSERT_TRUE(SaveGameController::SaveGame(store));
  for (const ProfileRange& r : ProfileLimits::Table()) {
    EXPECT_TRUE(store.Has(r.key)) << r.key;
    EXPECT_LE(r.lo, r.hi) << r.key;
  }
}

TEST(ProfileLimitsTest, CurrencyArithmeticSaturates) {
  struct Case {
    int value;
    int64_t delta;
    int expected;
  };
  constexpr int kMax = ProfileLimits::kMaxCurrency;
  // The change is 64 bits wide and must not be narrowed before the sum: INT64_MAX cut to 32 bits
  // is -1, which would end at 0 and not at kMax. A balance that starts outside the range is pulled
  // in too, as INT_MAX + 1 gives kMax.
  const std::vector<Case> cases = {
      {100, 50, 150},       {100, -150, 0},          {kMax - 1, 500, kMax},
      {kMax, INT_MAX, kMax}, {0, INT64_MIN, 0},      {0, INT64_MAX, kMax},
      {INT_MAX, 1, kMax},   {INT_MIN, -1, 0},        {22000, -22000, 0},
  };
  for (const Case& c : cases) {
    int v = c.value;
    ProfileLimits::AddCurrency(v, c.delta);
    EXPECT_EQ(v, c.expected) << c.value << " + " << c.delta;
  }
  // The true sum is 4294967294, which would wrap to -2 in 32 bits. The sum of two INT_MIN below
  // would wrap to 0.
  EXPECT_EQ(ProfileLimits::SaturatingAdd(INT_MAX, INT_MAX, INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(ProfileLimits::SaturatingAdd(INT_MIN, INT_MIN, INT_MIN, INT_MAX), INT_MIN);
}

TEST_F(SaveGameControllerTest, AQuestListWithOneDamagedRecordKeepsEveryOtherClaim) {
  {
    eng::SettingsStore store(dir_);
    std::string items;
    for (int i = 0; i < 31; ++i) {
      // The separator goes before every record but the first, which keeps the array valid JSON.
      // Record 4 must be the only damage, or the whole list would be refused.
      if (i) items += ",";
      items += "{\"idQuest\":" + std::to_string(i) + ",\"starQuest\":1,\"progress\":" + std::to_string(i) +
               (i == 4 ? "}" : ",\"receive\":1}");  // record 4 lost its last member
    }
    store.SetString("ListSystemQuest", "{\"Items\":[" + items + "]}");
    ASSERT_TRUE(store.Commit());
  }
  eng::LogCapture log;
  {
    eng::SettingsStore store = Reopen();
    SaveGameController::LoadGame(store);
  }
  // The load alone leaves 30 records. The top-up then puts a zero record for quest 4 back in its
  // place, so the player loses that one claim and keeps the other 30.
  D::LoadDataMission();
  ASSERT_EQ(D::ListSystemQuest.size(), 31u);
  for (int i = 0; i < 31; ++i)
    EXPECT_EQ(D::ListSystemQuest[size_t(i)], i == 4 ? QuestMain::Create(4, 0, 0, 0) : QuestMain::Create(i, 1, i, 1))
        << "quest " << i;
  EXPECT_TRUE(log.Contains("JsonHelper"));
}

TEST_F(SaveGameControllerTest, DamagedEntriesKeepTheValueAndAreNotRewrittenByTheLoad) {
  {
    eng::SettingsStore store(dir_);
    // Each bad entry fails in its own way: text under an integer key, integers under an array key
    // and a text key, and JSON that breaks off. The daily list and totalGem are good and must load
    // in spite of them.
    store.SetString("totalCoin", "lots");
    store.SetInt("levelHero", 3);
    store.SetInt("saveTimePieceShop", 5);
    store.SetString("ListSystemQuest", "{\"Items\": [ {\"idQuest\": 0");
    store.SetString("ListQuestDaily", R"({"Items":[{"idQuest":0,"starQuest":0,"progress":4,"receive":0}]})");
    store.SetInt("totalGem", 55);
    ASSERT_TRUE(store.Commit());
  }
  // Fills the lists before the load, so that a refused system list has 31 records to keep, while
  // the good daily list visibly shrinks from six records to one.
  D::LoadDataMission();
  eng::LogCapture log;
  {
    eng::SettingsStore store = Reopen();
    SaveGameController::LoadGame(store);
  }
  EXPECT_EQ(G::totalCoin, 22000);
  EXPECT_EQ(G::levelHero, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(G::saveTimePieceShop, "");
  EXPECT_EQ(D::ListSystemQuest.size(), 31u);  // the list in memory stays
  EXPECT_EQ(D::ListQuestDaily, (std::vector<QuestMain>{QuestMain::Create(0, 0, 4, 0)}));  // the good one loads
  EXPECT_EQ(G::totalGem, 55);
  for (const char* key : {"\"totalCoin\"", "\"levelHero\"", "\"saveTimePieceShop\"", "\"ListSystemQuest\""})
    EXPECT_TRUE(log.Contains(key)) << key;

  eng::SettingsStore after = Reopen();
  EXPECT_EQ(after.FindString("totalCoin"), "lots");  // untouched until the next save
  // The save writes the values in memory over the damaged entries, so "lots" gives way to the
  // 22000 that the load had kept.
  ASSERT_TRUE(SaveGameController::SaveGame(after));
  EXPECT_EQ(Reopen().FindInt("totalCoin"), 22000);
}

TEST_F(SaveGameControllerTest, SavesOnPauseResumeQuitAndSceneChange) {
  eng::SceneManager::Register("SaveTestScene", [](eng::Scene&) {});
  eng::Engine& engine = StartGame();
  PlaceController();
  engine.StepFrames(1);

  G::totalCoin = 100;
  engine.NotifyPause(true);
  // A newly opened store sees only what was committed to disk. The amount changes before each
  // event, so an earlier save cannot satisfy a later check.
  EXPECT_EQ(Reopen().FindInt("totalCoin"), 100);
  G::totalCoin = 200;
  engine.NotifyPause(false);
  EXPECT_EQ(Reopen().FindInt("totalCoin"), 200);
  G::totalCoin = 250;
  engine.NotifyPause(false);  // twice in a row writes twice
  EXPECT_EQ(Reopen().FindInt("totalCoin"), 250);

  G::totalCoin = 300;
  eng::SceneManager::LoadScene("SaveTestScene");
  // No frame has run since LoadScene, so the save must happen inside that call and not when the
  // new scene becomes active, which the frames below bring about.
  EXPECT_EQ(Reopen().FindInt("totalCoin"), 300);
  engine.StepFrames(2);
  ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "SaveTestScene");
  ASSERT_NE(SaveGameController::Instance(), nullptr);  // survived the change

  G::totalGem = 400;
  engine.NotifyQuit();
  EXPECT_EQ(Reopen().FindInt("totalGem"), 400);
}

TEST_F(SaveGameControllerTest, ASecondControllerGoesAwayButReloadsTheStore) {
  eng::Engine& engine = StartGame();
  SaveGameController& first = PlaceController();
  G::totalCoin = 5000;
  ASSERT_TRUE(SaveGameController::SaveGame());
  // Memory now differs from disk, which makes the coming reload visible.
  G::totalCoin = 1;  // not saved

  // Adding a second controller reads the store again at once, so progress that was not saved is
  // replaced by the saved values. The duplicate itself is gone after the next frame, and Instance
  // still names the first one.
  SaveGameController& second = PlaceController();
  EXPECT_EQ(G::totalCoin, 5000);
  engine.StepFrames(1);
  EXPECT_EQ(SaveGameController::Instance(), &first);
  EXPECT_EQ(eng::FindObjectsOfType<SaveGameController>().size(), 1u);
  (void)second;
}

TEST_F(SaveGameControllerTest, ADestroyedControllerNoLongerSavesOnSceneChange) {
  eng::SceneManager::Register("SaveTestScene", [](eng::Scene&) {});
  eng::Engine& engine = StartGame();
  SaveGameController& c = PlaceController();
  eng::Destroy(c.gameObject());
  // The frame lets the destruction take effect before the scene change is requested.
  engine.StepFrames(1);
  G::totalCoin = 9;
  eng::SceneManager::LoadScene("SaveTestScene");
  // The key is missing altogether, so neither the launch nor the removal of the controller has
  // saved the profile either.
  EXPECT_FALSE(Reopen().Has("totalCoin"));
}

}  // namespace
