#pragma once
// The lose screen ("UIGamePlay/systemLose"): try the stage again, go home, or go home straight into the
// hero or weapon screen to get stronger. It says why the battle was lost, and takes the battle's own
// defeat banner away so the two do not sit on top of each other. Every way out goes through the loading
// screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class SystemLoseController : public eng::Component {
 public:
  enum class Reason { HeroFell, BaseFell, TimeUp };
  // Why the battle now ending was lost, as the driver decided it.
  static Reason ReasonOfBattle();
  static const char* ReasonTerm(Reason reason);

  int crrStage = 0;
  // ---- set with the template ----
  std::vector<eng::SpriteRef> spriteHero;  // by hero id
  eng::Ref<eng::Image> ImageHero;
  eng::Ref<eng::Text> textStage;
  eng::Ref<eng::Text> textReason;

  void OnclickHome();
  void OnclickReplay();
  // idUp: 0 the hero screen, 1 the weapon screen, opened by the hub on arrival.
  void OnclickBtnUpgradePower(int idUp);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Leave(int indexLoading);
};
