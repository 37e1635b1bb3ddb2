#pragma once
// Once a frame, one box query over the whole walkable area that collects every walker, as the hit service
// walks the crowd; keeps the smallest and largest catch so a run can show the query saw them all.
#include <cstddef>

#include "engine/core/Component.h"

class CrowdHitScan : public eng::Component {
 public:
  void Update() override;

  size_t FewestFound() const { return frames_ ? fewest_ : 0; }
  size_t MostFound() const { return most_; }
  // Wall time spent inside the queries (a benchmark figure, not game time).
  double QuerySeconds() const { return querySeconds_; }

 private:
  size_t fewest_ = 0;
  size_t most_ = 0;
  long frames_ = 0;
  double querySeconds_ = 0;
};
