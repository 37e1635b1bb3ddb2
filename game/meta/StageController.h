#pragma once
// One stage button of the map: locked, open, boss or bonus look, its stars, its "chapter-stage" label, and the
// marker on the furthest open stage. Touching an open stage chooses it and opens the stage window.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}
class SelectMapController;

class StageController : public eng::Component {
 public:
  // ---- set with the scene ----
  int idStage = 0;
  bool isBoss = false;
  bool isBonus = false;
  eng::Ref<eng::GameObject> Stars;  // the star row
  std::vector<eng::Ref<eng::Image>> starStages;
  eng::Ref<eng::Text> textStage;
  eng::Ref<eng::GameObject> labelBack;  // a plate behind the label where the picture is busy; shown with it
  eng::Ref<SelectMapController> _selectMap;

  int keyStage = 0;  // key_stage when the button set itself up

  eng::Text* TextStage() const { return textStage.Get(); }
  // "chapter-stage", both counted from 1: stage index 16 is "2-2".
  static std::string Label(int idStage);
  bool IsOpen() const { return idStage <= keyStage; }
  bool IsMarked() const { return marker_.IsValid(); }

  void OnclickMySelf();
  void SetStage();
  void checkStars();

  void OnStart() override;

 private:
  eng::Ref<eng::GameObject> marker_;
};
