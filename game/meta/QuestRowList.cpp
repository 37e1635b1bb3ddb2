/*
 * Shows a sliding window over a container's children by positioning them and toggling their active
 * state. ScrollBy moves `first`, and Layout, which also runs on each late update, applies it to
 * the rows. A flag pairs the swipe subscription made in OnEnable with one removal.
 */
#include "game/meta/QuestRowList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"

int QuestRowList::RowCount() const { return static_cast<int>(gameObject().Children().size()); }

// Ten rows with 4 visible give 6, so the last window is full; fewer rows than fit give 0 and
// nothing scrolls.
int QuestRowList::MaxFirst() const { return std::max(0, RowCount() - visibleRows); }

void QuestRowList::ScrollBy(int rows) {
  first = std::clamp(first + rows, 0, MaxFirst());
  Layout();
}

void QuestRowList::Layout() {
  // Clamped again because rows may have gone since the last scroll.
  first = std::clamp(first, 0, MaxFirst());
  // A copy: switching a row on may wake components that change the hierarchy.
  std::vector<eng::GameObject*> rows = gameObject().Children();
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::GameObject* row = rows[i];
    if (!row || row->IsDestroyed()) continue;
    // With `first` 2 and 4 visible, row 5 has place 3 and shows at topY - 3 * rowHeight; row 6 has
    // place 4 and is off.
    int place = static_cast<int>(i) - first;
    bool shown = place >= 0 && place < visibleRows;
    row->rect.anchoredPosition = {0, topY - rowHeight * static_cast<float>(place)};
    // Compared first, as this runs every frame and most passes change nothing.
    if (row->ActiveSelf() != shown) row->SetActive(shown);
  }
}

void QuestRowList::OnEnable() {
  if (subscribed_ || !eng::Engine::Exists()) return;
  endSlot_ = eng::Engine::Get().Service<eng::Gestures>().OnSwipeEnd.Add(
      [this](const eng::SwipeInfo& s) { OnSwipeEnd(s); });
  subscribed_ = true;
}

void QuestRowList::OnDisable() { Unsubscribe(); }
void QuestRowList::OnDestroy() { Unsubscribe(); }

void QuestRowList::Unsubscribe() {
  if (!subscribed_) return;
  // Cleared first, so OnDestroy after OnDisable does nothing. At shutdown the engine or the
  // gesture service may already be gone.
  subscribed_ = false;
  if (!eng::Engine::Exists()) return;
  if (eng::Gestures* g = eng::Engine::Get().FindService<eng::Gestures>()) g->OnSwipeEnd.Remove(endSlot_);
}

void QuestRowList::OnSwipeEnd(const eng::SwipeInfo& swipe) {
  eng::GameObject* area = viewport.Get() ? viewport.Get() : &gameObject();
  if (!IsActiveAndEnabled() || !swipe.IsOver(*area)) return;
  if (swipe.direction != "Up" && swipe.direction != "Down") return;
  // Rounds to whole rows, at least one: with rowHeight 100, a swipe of 260 moves 3 rows and one of
  // 30 moves 1.
  int rows = std::max(1, static_cast<int>(std::lround(std::fabs(swipe.Movement().y) / rowHeight)));
  // Pushing the list up brings the later rows into view.
  ScrollBy(swipe.direction == "Up" ? rows : -rows);
}
