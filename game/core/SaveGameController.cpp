/*
 * Moves the profile between static members and the settings store by walking one table that pairs
 * each key with a typed pointer. The pointer's type selects the matching Load or Save overload, so
 * reading and writing cannot disagree on the list of entries. The first controller created
 * registers itself, outlives scene changes and triggers the saves; a duplicate only loads. The
 * overloads without a store argument use the running engine's store and also pass its notices on
 * to the player.
 */
#include "game/core/SaveGameController.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/DataController.h"
#include "game/core/DateTimePack.h"
#include "game/core/GameManager.h"
#include "game/core/JsonHelper.h"
#include "game/core/ProfileLimits.h"
#include "platform/NativeAlert.h"

namespace {

using QuestList = std::vector<QuestMain>;
using Member = std::variant<int*, std::string*, std::vector<int>*, QuestList*>;

// One row of the table. The pointer refers to a static member, so it stays valid for the whole
// run, and its type decides how the value is stored.
struct Entry {
  const char* key;
  Member member;
};

// Every stored entry, in the order it is written and read. The keys are the profile's on-disk names.
const std::array<Entry, 32>& Entries() {
  using G = GameManager;
  using D = DataController;
  // The array size must match the number of rows: too many rows do not compile, while too few
  // leave an entry with a null key and a null pointer. A new numeric member also needs a row in
  // ProfileLimits, or it loads unchecked.
  static const std::array<Entry, 32> kEntries = {{
      {"key_sound", &G::key_sound},
      {"key_stage", &G::key_stage},
      {"key_rate", &G::key_rate},
      {"idGun", &G::idGun},
      {"idSword", &G::idSword},
      {"idPet", &G::idPet},
      {"idHero", &G::idHero},
      {"totalGem", &G::totalGem},
      {"totalCoin", &G::totalCoin},
      {"bonusStars", &G::bonusStars},
      {"Tutorial", &G::Tutorial},
      {"_saveDay", &G::_saveDay},
      {"checkPieceRefresh", &G::checkPieceRefresh},
      {"saveTimePieceShop", &G::saveTimePieceShop},
      {"pieceWeapon", &G::pieceWeapon},
      {"piecePet", &G::piecePet},
      {"pieceHero", &G::pieceHero},
      {"levelHero", &G::levelHero},
      {"levelSkillHero", &G::levelSkillHero},
      {"levelTierHero", &G::levelTierHero},
      {"levelWeapon", &G::levelWeapon},
      {"levelPet", &G::levelPet},
      {"levelTierPet", &G::levelTierPet},
      {"itemSupport", &G::itemSupport},
      {"key_star", &G::key_star},
      {"BonusStage", &G::BonusStage},
      {"BonusDailyRewards", &G::BonusDailyRewards},
      {"idPieceShop", &G::idPieceShop},
      {"soldOutPieceShop", &G::soldOutPieceShop},
      {"_promoPack", &G::_promoPack},
      {"ListSystemQuest", &D::ListSystemQuest},
      {"ListQuestDaily", &D::ListQuestDaily},
  }};
  return kEntries;
}

// Holds the replaceable time source in a function-local static, so it is ready whenever it is
// first asked for.
std::function<LocalDateTime()>& Clock() {
  static std::function<LocalDateTime()> clock = [] { return Device::Get().Now(); };
  return clock;
}

void KeptDefault(const char* key, const char* why) {
  eng::Log::Warn("SaveGameController: \"", key, "\" ", why, "; keeping the value in memory");
}

void Load(const eng::SettingsStore& store, const char* key, int* member) {
  std::optional<int> v = store.FindInt(key);
  if (!v) {
    KeptDefault(key, "is not an integer entry");
    return;
  }
  // Clamped in the local copy, so the live member never holds an out-of-range number.
  ProfileLimits::Clamp(key, *v);
  *member = *v;
}

void Load(const eng::SettingsStore& store, const char* key, std::string* member) {
  if (std::optional<std::string> v = store.FindString(key)) *member = std::move(*v);
  else KeptDefault(key, "is not a string entry");
}

void Load(const eng::SettingsStore& store, const char* key, std::vector<int>* member) {
  std::optional<std::vector<int>> v = store.FindIntArray(key);
  if (!v) {
    KeptDefault(key, "is not an integer array");
    return;
  }
  // Users index profile arrays by the full id space, so a short array would be read past its end. Fill the
  // missing tail with what a new player has; a longer array is kept as saved.
  const std::vector<int>& fresh = GameManager::InitialArray(*member);
  // The size is logged before the insert, so the warning shows the saved length.
  if (v->size() < fresh.size()) {
    eng::Log::Warn("SaveGameController: \"", key, "\" holds ", v->size(), " values, fewer than ", fresh.size(),
                   "; padding with fresh-profile values");
    // Copies only the cells the save lacks: with 3 saved values and 5 fresh ones, fresh cells 3
    // and 4 are appended and the saved 0 to 2 stay.
    v->insert(v->end(), fresh.begin() + static_cast<std::ptrdiff_t>(v->size()), fresh.end());
  }
  // Runs after the padding, so saved and added cells meet the same range.
  ProfileLimits::Clamp(key, *v);
  *member = std::move(*v);
}

void Load(const eng::SettingsStore& store, const char* key, QuestList* member) {
  std::optional<std::string> text = store.FindString(key);
  if (!text) {
    KeptDefault(key, "is not a string entry");
    return;
  }
  // The list is replaced whole or not at all. Its numbers are not passed through ProfileLimits.
  if (std::optional<QuestList> list = JsonHelper::FromJson<QuestMain>(*text)) *member = std::move(*list);
  else KeptDefault(key, "is not a readable quest list");
}

// Saving writes the value as it stands; ranges are applied on loading only.
void Save(eng::SettingsStore& store, const char* key, const int* member) { store.SetInt(key, *member); }
void Save(eng::SettingsStore& store, const char* key, const std::string* member) { store.SetString(key, *member); }
void Save(eng::SettingsStore& store, const char* key, const std::vector<int>* member) {
  store.SetIntArray(key, *member);
}
// A quest list is stored as JSON text inside a string entry, which is why its loader asks for a
// string.
void Save(eng::SettingsStore& store, const char* key, const QuestList* member) {
  store.SetString(key, JsonHelper::ToJson(*member, /*prettyPrint=*/true));
}

// What the store found out about the profile file (set aside as damaged, saves off), told to the player
// once; the alert is logged too, which is what a headless run shows.
void TellPlayer(eng::SettingsStore& store) {
  if (std::string notice = store.TakeNotice(); !notice.empty()) NativeAlert::Get().Show(Device::Get().DisplayName(), notice);
}

}  // namespace

bool SaveGameController::SaveGame() {
  if (!eng::Engine::Exists()) {
    eng::Log::Error("SaveGameController: no running game to save");
    return false;
  }
  eng::SettingsStore& store = eng::Engine::Get().Prefs();
  const bool saved = SaveGame(store);
  // Comes after the commit, so that a notice left by this very save can be shown now.
  TellPlayer(store);
  return saved;
}

bool SaveGameController::SaveGame(eng::SettingsStore& store) {
  // Visiting the variant gives m its real pointer type, and overload resolution then picks the
  // right Save. All entries are set before the single commit below.
  for (const Entry& e : Entries()) std::visit([&](auto* m) { Save(store, e.key, m); }, e.member);
  return store.Commit();
}

void SaveGameController::LoadGame() {
  if (!eng::Engine::Exists()) {
    eng::Log::Error("SaveGameController: no running game to load from");
    return;
  }
  eng::SettingsStore& store = eng::Engine::Get().Prefs();
  LoadGame(store);
  TellPlayer(store);
}

void SaveGameController::LoadGame(const eng::SettingsStore& store) {
  for (const Entry& e : Entries()) {
    if (!store.Has(e.key)) continue;  // absent: the member keeps its value
    std::visit([&](auto* m) { Load(store, e.key, m); }, e.member);
  }
}

// The first pair of parentheses fetches the stored function, the second calls it.
void SaveGameController::FixTime() { FixTime(Clock()()); }

void SaveGameController::FixTime(const LocalDateTime& now) {
  // An existing stamp is kept, so repeated calls do not move the time.
  if (GameManager::saveTimePieceShop.empty()) GameManager::saveTimePieceShop = DateTimePack::ToText(now);
}

void SaveGameController::SetClock(std::function<LocalDateTime()> clock) {
  // An empty function restores the device clock, so Clock() can be called without a check.
  Clock() = clock ? std::move(clock) : std::function<LocalDateTime()>([] { return Device::Get().Now(); });
}

void SaveGameController::OnCreate() {
  if (!s_instance) {
    s_instance = eng::Ref<SaveGameController>(this);
    eng::DontDestroyOnLoad(gameObject());
    eng::Ref<SaveGameController> self(this);
    // The callback holds a Ref rather than a bare this, so it does nothing once the controller is
    // gone. The id is kept for OnDestroy to remove.
    sceneChangeListener_ = eng::SceneManager::OnSceneChangeBegin().Add([self](const std::string&) {
      if (self) SaveGame();
    });
  } else {
    // Destroy does not leave this function, so the duplicate still goes on to the load below. It
    // adds no listener, and its id stays 0.
    eng::Destroy(gameObject());
  }
  // Both the first controller and a duplicate read the store: a scene that brings a second controller
  // reloads the profile when it opens.
  FixTime();
  // Follows FixTime, so a stored stamp replaces the fresh one, while a profile without that entry
  // keeps the time just set.
  LoadGame();
}

void SaveGameController::OnDestroy() {
  // Zero means this controller never subscribed, as with a duplicate.
  if (sceneChangeListener_ != 0) {
    eng::SceneManager::OnSceneChangeBegin().Remove(sceneChangeListener_);
    sceneChangeListener_ = 0;
  }
}

void SaveGameController::OnApplicationPause(bool /*paused*/) {
  // Only the registered controller saves, so a duplicate awaiting destruction does not write the
  // profile a second time.
  if (s_instance.Get() == this) SaveGame();
}

void SaveGameController::OnApplicationQuit() {
  if (s_instance.Get() == this) SaveGame();
}
