/*
 * Climbs from the object through its parents; a disabled group is passed over and the search goes
 * on above it.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

int SortingGroup::OrderFor(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->Parent())
    if (SortingGroup* g = o->GetComponent<SortingGroup>(); g && g->Enabled()) return g->sortingOrder;
  return 0;
}

}  // namespace eng
