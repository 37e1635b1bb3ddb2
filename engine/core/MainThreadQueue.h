#pragma once
// Actions posted from any thread run on the main thread at the end of a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  void Drain();  // main thread only
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace eng
