#pragma once
// The pet the battle driver creates beside the hero (PetController).
namespace eng {
class GameObject;
}

class PetPort {
 public:
  virtual ~PetPort() = default;
  virtual void Follow(eng::GameObject& hero) = 0;
};
