#pragma once
// The win screen the driver opens (SystemWinController).
namespace eng {
class GameObject;
}

class WinScreenPort {
 public:
  virtual ~WinScreenPort() = default;
  virtual void TakeResult(int stars, eng::GameObject* pointMid) = 0;
};
