#pragma once
// A list of rows under one container, laid out top to bottom in sibling order, showing a window of
// `visibleRows` at a time. Swiping up or down over the list, or the two scroll buttons, move the window by
// whole rows. The interface draws no clipping, so the rows outside the window are switched off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
struct SwipeInfo;
}

class QuestRowList : public eng::Component {
 public:
  float rowHeight = 100;  // canvas units from one row's centre to the next
  float topY = 0;         // anchored y of the first shown row
  int visibleRows = 4;
  int first = 0;          // sibling index of the first shown row
  eng::Ref<eng::GameObject> viewport;  // where a swipe must end to scroll (unset: this object)

  int RowCount() const;
  int MaxFirst() const;
  void ScrollBy(int rows);
  // Positions the rows and switches them on or off for the current window.
  void Layout();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override { Layout(); }

 private:
  void OnSwipeEnd(const eng::SwipeInfo& swipe);
  void Unsubscribe();
  int endSlot_ = 0;
  bool subscribed_ = false;
};
