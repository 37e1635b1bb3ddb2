#pragma once
// The interface module: keeps the canvases, draws them in order, answers "which element is under this screen
// point" for the input service, and turns finger downs and ups into button presses and clicks.
//
// The picked element is the topmost active graphic with raycastTarget set on a screen-space canvas (world
// canvases show health bars and take no touches). A touch belongs to the nearest Button at or above the picked
// element; a button covered by another element gets nothing.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class Engine;
class Input;
class Gestures;
struct Finger;
class Painter;
class Canvas;
class Button;

class UiSystem : public EngineService {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  GameObject* Pick(Vec2 screen) const;

  // While one is open, the caller promises that nothing on the screen canvases moves or changes (a reader that
  // picks many points between frames, as the bot does): picks and screen rectangles then share one check of
  // the kept layout instead of making that check for every point.
  class SteadyScope {
   public:
    explicit SteadyScope(UiSystem& ui) : ui_(ui) { ui_.BeginSteady(); }
    ~SteadyScope() { ui_.EndSteady(); }
    SteadyScope(const SteadyScope&) = delete;
    SteadyScope& operator=(const SteadyScope&) = delete;

   private:
    UiSystem& ui_;
  };
  // The button a touch on this element belongs to (the element's or its nearest ancestor's), or nullptr.
  static Button* ButtonFor(GameObject* element);

  // Bounds of an element on screen (canvas units), for scripted taps and for placing things over buttons.
  static std::optional<Rect> ScreenRect(const GameObject& element);

  // Root canvases in draw order.
  std::vector<Canvas*> ScreenCanvases() const;
  std::vector<Canvas*> WorldCanvases() const;

  // Canvases tell the module while they are enabled; the lists above are made from these, in scene order
  // (active scene first, depth-first), and made again only when the hierarchy or a canvas changes.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  void DrawScreen(Painter& painter) const;
  void DrawWorldCanvas(const Canvas& canvas, Painter& painter) const;

 private:
  struct CanvasLists {
    uint64_t hierarchy = ~uint64_t{0};
    uint64_t registry = ~uint64_t{0};
    std::vector<std::pair<int, int>> fields;  // renderMode, sortingOrder of each registered canvas when made
    std::vector<Canvas*> screen, world;
    bool screenMade = false, worldMade = false;  // each list is made when first asked for after a change
  };
  // The lists as they stand; only the screen list is made unless `world` is asked for (picks and layouts
  // need only the screen canvases, while the world ones, a health bar per fighter, are most of them).
  const CanvasLists& Lists(bool world = true) const;
  void MakeList(Canvas::Mode mode, std::vector<Canvas*>& out) const;
  void DrawNodes(const std::vector<UiNode>& nodes, Painter& painter) const;
  void OnDown(const Finger& f);
  void OnHeld(const Finger& f);
  void OnUp(const Finger& f);

  Input& input_;
  Gestures& gestures_;  // gets the UI's screen rectangles for scripted taps and joysticks
  int downId_ = 0, heldId_ = 0, upId_ = 0;
  struct Press {
    int finger;
    Ref<Button> button;
  };
  std::vector<Press> presses_;
  std::vector<Ref<Canvas>> registered_;
  uint64_t registryVersion_ = 0;
  mutable CanvasLists lists_;
  // The screen canvases' layout, kept between picks; inside a steady scope it is checked once.
  const ScreenLayout& Layout() const;
  void BeginSteady() { ++steadyDepth_; }
  void EndSteady() {
    if (--steadyDepth_ == 0) steadyChecked_ = false;
  }
  mutable ScreenLayout layout_;
  int steadyDepth_ = 0;
  mutable bool steadyChecked_ = false;
};

}  // namespace eng
