#pragma once
// Hides the battle's on-screen controls while the player plays with the keyboard and brings them back at the
// first touch or mouse press. Each group keeps the alpha it shows at; hidden groups fade to nothing but still
// take presses, so the shortcut keys (which press the buttons with virtual fingers) keep working. The fade
// runs on the real clock, so it also works while the battle is paused or slowed. While `keepShown` says so
// (a tutorial pointer is up) the controls stay in sight.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class UiAlpha;
struct Finger;
}  // namespace eng

class ControlsAutoHide : public eng::Component {
 public:
  // A group and the alpha it is drawn with while shown.
  void AddGroup(eng::UiAlpha& group, float shownAlpha);
  std::function<bool()> keepShown;
  float fadeTime = 0.2f;  // real seconds from shown to hidden

  bool Hidden() const { return hidden_; }
  // What the input notices do (public for tests that drive it without the input service).
  void KeyPressed(const std::string& key);
  void Touched(int finger);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Group {
    eng::Ref<eng::UiAlpha> alpha;
    float shown = 1;
  };
  std::vector<Group> groups_;
  bool hidden_ = false;
  int keySlot_ = 0, fingerSlot_ = 0;
};
