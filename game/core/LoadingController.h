#pragma once
// The loading screen of "LoadingFirst" (type != 0: always on to the title screen) and of "Loading" (type 0:
// on to the home hub or the battle, by indexLoading). It puts the game clock back to normal speed, loads the
// next scene in the background with its bar showing the progress, and lets it in once nearly loaded.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
}

class LoadingController : public eng::Component {
 public:
  // ---- set with the scene ----
  eng::Ref<eng::Image> clipBar;       // fill shows the progress
  eng::Ref<eng::Image> ImageLoading;  // the loading picture
  int type = 0;                       // non-zero on the boot loading screen

  // The scene this screen goes to: "Menu" on the boot screen; "Main" / "GamePlay" by indexLoading 0 / 1; ""
  // (stay) for any other index.
  static std::string TargetScene(int type, int indexLoading);

  // Starts the background load of `name` with this screen's bar.
  void LoadScene(const std::string& name);
  // Shows one of the three loading pictures at random.
  void LoadingBackground();

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Routine Load(std::string name);
};
