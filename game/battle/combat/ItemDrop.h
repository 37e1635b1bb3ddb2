#pragma once
// One of the three pieces a dead enemy breaks into. It spins off with a random push: most land on the
// platforms, some fall through everything, a few swell and flash first; then each fades out. Purely visual.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Body;
class BoxCollider;
class SpriteRenderer;
}  // namespace eng

class ItemDrop : public eng::Component {
 public:
  static constexpr int kTypes = 12;  // ordinary enemy kinds 0-11
  static constexpr int kPieces = 3;
  // Sprite names under "ItemDrop/": row t holds "t_0", "t_1", "t_2".
  static const std::array<std::array<std::string, kPieces>, kTypes> nameItem;

  int type = 0;        // the dead enemy's kind; set by the spawner before start
  int index = 0;       // piece number; set by the spawner before start
  std::string Eff;     // set with the template: the flash of a swelling piece
  int random = 0;      // the piece's roll 0-99
  float a = 1;         // current opacity

  void OnCreate() override;
  void OnStart() override;

 private:
  void Push(float minX, float maxX, float minY, float maxY, float scale);
  void changeColor();
  void AfterSwell();

  eng::Ref<eng::Body> body_;
  eng::Ref<eng::SpriteRenderer> sprite_;
  eng::Ref<eng::BoxCollider> collider_;
  int steps_ = 0;
};
