#pragma once
// A notice that slides in over the current screen, stays a moment and slides out fading, then removes
// itself (about 1.8 s of game time, so a paused game keeps it up). It shows one of the fixed messages by
// typeNotifice, or, with -1, the text it was given.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

class Notification : public eng::Component {
 public:
  static constexpr const char* kTemplate = "NotificeToast";

  int typeNotifice = -1;
  // ---- set with the template ----
  eng::Ref<eng::GameObject> Board;  // the sliding panel; its image fades at the end
  eng::Ref<eng::Text> textNotifice;

  // The localisation term of a fixed message, or "" for a type with none.
  static std::string TermOf(int type);

  void OnStart() override;

 private:
  void SlideOut();
  eng::Routine HoldThenLeave();
};
