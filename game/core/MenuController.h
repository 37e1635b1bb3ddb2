#pragma once
// The title screen ("Menu"). On its first frame it picks the language from the device, tops up the quest
// lists, sets the start button and the heroes pulsing and starts the services. Its start button goes
// through the loading screen to the home hub.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MenuController : public eng::Component {
 public:
  // ---- set with the scene ----
  eng::Ref<eng::GameObject> btnStart;
  std::vector<eng::Ref<eng::GameObject>> allHero;

  // A developer run straight into one battle (--stage): the stage index to enter once the title screen has
  // done its start-up work, or -1 for a normal title screen.
  static inline int directStage = -1;

  // Localisation language of an ISO 639-1 code: "Indonesia", "Thai", "Vietnamese", else "English".
  static std::string LanguageFor(const std::string& isoCode);
  // Loads content/lang into the localisation tables unless they already hold a language.
  static void EnsureTermTables();

  // The quest tracker lives in game/meta, above this folder: the boot wiring registers how to start it, so this
  // folder includes none of it. Without a registration the build keeps no quest progress (logged).
  using Start = void (*)();
  static void RegisterQuestTracker(Start start) { startQuestTracker_ = start; }

  void OnclickStart();
  void OnStart() override;

 private:
  void Pulse();
  static inline Start startQuestTracker_ = nullptr;
};
