#pragma once
// The hub's "leave the game?" window, opened with Escape. Leaving goes the way closing the window does (the
// profile is saved on the way out); staying closes the window.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class QuitConfirm : public eng::Component {
 public:
  static constexpr const char* kTemplate = "UIMain/systemQuit";
  static constexpr float kSmallScale = 0.3f, kSeconds = 0.2f;

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;

  void OnclickQuit();
  void OnclickStay();

  void OnStart() override;

 private:
  bool closing_ = false;
};
