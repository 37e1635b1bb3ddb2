#pragma once
// Starts the social-network service at boot (App::Social) and reports the app's activation to it. While the
// service's own screen covers the game, the game clock stands still.
#include <optional>

#include "game/core/Singleton.h"

namespace eng {
class GameObject;
}

class SocialController : public Singleton<SocialController> {
 public:
  // Called once at boot by App::Init: registers as App::Social and, given a parent, moves under it.
  void Init(eng::GameObject* parent);

  void OnStart() override;
  // The service hid the game (false) or showed it again (true).
  void OnGameShown(bool isGameShown);

 private:
  std::optional<float> timeScaleBeforeHide_;
};
