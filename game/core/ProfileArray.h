#pragma once
// One cell of a profile array. A stored profile may hold an array shorter than today's tables (an older save, a
// damaged entry): a read past its end sees the cell's default, and a write grows the array to hold the cell.
#include <cstddef>
#include <vector>

namespace ProfileArray {

inline int At(const std::vector<int>& v, int i, int missing = 0) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : missing;
}

// Cell i for writing; new cells between the old end and i start at `fill`. A negative index (a caller's bad id)
// writes into a scratch cell that no array holds, so nothing stored changes.
inline int& Slot(std::vector<int>& v, int i, int fill = 0) {
  if (i < 0) {
    static thread_local int scratch = 0;
    scratch = fill;
    return scratch;
  }
  if (static_cast<size_t>(i) >= v.size()) v.resize(static_cast<size_t>(i) + 1, fill);
  return v[static_cast<size_t>(i)];
}

}  // namespace ProfileArray
