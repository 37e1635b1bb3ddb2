#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace eng {

// The state of the scenes when a search by type was made. No component can come, go, wake or sleep without an
// object arriving or the hierarchy changing, so while Changed() says no, the search would find what it found.
class HierarchyStamp {
 public:
  bool Changed() const {
    return !taken_ || hierarchy_ != GameObject::HierarchyVersion() || arrivals_ != GameObject::ArrivalsSoFar();
  }
  void Take() {
    hierarchy_ = GameObject::HierarchyVersion();
    arrivals_ = GameObject::ArrivalsSoFar();
    taken_ = true;
  }

 private:
  uint64_t hierarchy_ = 0, arrivals_ = 0;
  bool taken_ = false;
};

}  // namespace eng
