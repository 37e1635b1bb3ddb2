#pragma once
// Copies the player profile (GameManager) and the two quest lists (DataController) between memory and the
// engine's settings store, one entry per member. Loads once when created at boot; saves when the application
// is paused or resumed, when it quits, when a scene change begins, and whenever SaveGame() is called (the
// purchase service does after crediting diamonds). Between two saves the profile lives only in memory.
//
// The load is defensive: an entry of the wrong type, or a quest list that does not parse, keeps the value in
// memory; an array shorter than its id space is padded with the fresh-profile values; a number outside its
// legal range (ProfileLimits) is brought into it. Nothing is written back until the next regular save.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/Device.h"

namespace eng {
class SettingsStore;
}

class SaveGameController : public eng::Component {
 public:
  // The registered controller, or nullptr.
  static SaveGameController* Instance() { return s_instance.Get(); }

  // Writes every entry to the running game's store / to `store`, in one commit. False (logged) when the
  // store could not commit.
  static bool SaveGame();
  static bool SaveGame(eng::SettingsStore& store);
  // Reads every entry the store holds.
  static void LoadGame();
  static void LoadGame(const eng::SettingsStore& store);
  // Stamps saveTimePieceShop with `now` (default: the clock) when it is empty.
  static void FixTime();
  static void FixTime(const LocalDateTime& now);

  // Where "now" comes from (the system clock unless the device object or a test says otherwise).
  static void SetClock(std::function<LocalDateTime()> clock);

  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static inline eng::Ref<SaveGameController> s_instance;
  int sceneChangeListener_ = 0;  // id in the scene-change notice; 0 = none
};
