#pragma once
// The layout of the screen canvases, kept between picks. A frame asks "what is under this point" many times
// (each held finger, the bot's readiness checks, scripted taps) while the screens mostly stand still, and
// checking that a kept layout still holds costs a small part of making it again.
//
// Rectangles and transforms are plain fields that anything may write, so no change can be announced: the
// layout remembers what it was made from (every object the walk met, with its flags, rectangle, scale and
// rotation, and each graphic's raycastTarget) and compares. While GameObject::HierarchyVersion() stands
// still, no object or component was made, destroyed, moved, re-ordered, turned on or off, so the objects the
// layout met are still there and only their fields need a look. Once it moves on (most frames: the battle
// makes and destroys world objects), the canvases' trees are walked again and compared with what was seen.
// A different tree makes the layout again; an element that only moved, turned or changed size (a wobbling
// notice dot, a sliding panel) has its own subtree laid out again, in place.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/UiRect.h"
#include "engine/render/Affine.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class Canvas;
class Graphic;

class ScreenLayout {
 public:
  // Brings the layout up to date for these root screen canvases (in draw order).
  void Refresh(const std::vector<Canvas*>& canvases);
  // The topmost element at a screen point that takes touches, or nullptr (as of the last Refresh).
  GameObject* Pick(Vec2 screen) const;
  // The frame of an element laid out in the last Refresh, when its canvas is the root UiLayout::Resolve would
  // find for it (so the answer is the one Resolve gives); nullptr otherwise.
  const UiFrame* FrameOf(const GameObject& element) const;
  // Drops what is kept; the next Refresh makes the layout again.
  void Forget();

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  bool StillHolds(const std::vector<Canvas*>& canvases);
  bool SameTrees(const std::vector<Canvas*>& canvases);
  bool SameGraphics(const GameObject& o, size_t& next) const;
  bool Compare(uint32_t seen, const GameObject& o);  // false: a different tree; a moved element is noted
  void Make(const std::vector<Canvas*>& canvases);
  void Walk(GameObject& root, uint32_t canvas);
  void Relayout();
  void MarkResolvable();
  void Retouch(uint32_t node);

  // What the walk met: an object it laid out or skipped (destroyed, inactive or not an interface element).
  struct Seen {
    GameObject* object;
    UiRect rect;
    Vec2 scale;
    float rotation;
    bool destroyed, active, ui;
    uint32_t node;  // kNone when skipped; the values above count only for an object laid out
  };
  struct SeenGraphic {
    Graphic* graphic;  // live and enabled when seen
    bool raycastTarget;
  };
  struct Laid {
    UiNode node;
    uint32_t parent;  // kNone for a canvas
    uint32_t end;     // its subtree is [this node, end)
    uint32_t canvas;
    uint32_t touchable;  // kNone when it takes no touches
  };
  struct Touchable {
    GameObject* object;
    Affine canvasToNode;
    Rect rect;  // with a positive width and height
    bool invertible;  // scaled to nothing: nothing to touch
  };
  struct ByObject {
    const GameObject* object;
    uint32_t node;
  };

  bool made_ = false;
  uint64_t version_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<uint8_t> resolvable_;  // per canvas: FrameOf may answer for its elements
  std::vector<Seen> seen_;
  std::vector<SeenGraphic> graphics_;
  std::vector<Laid> laid_;             // every laid-out element, canvases in draw order, each depth-first
  std::vector<Touchable> touchables_;  // topmost first
  std::vector<ByObject> byObject_;     // sorted by object
  std::vector<uint32_t> moved_;        // seen entries whose values changed, in walk order
  std::vector<GameObject*> walk_;
};

}  // namespace eng
