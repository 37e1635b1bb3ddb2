#pragma once
// A floating damage number (TextBlood).
class DamageNumberPort {
 public:
  virtual ~DamageNumberPort() = default;
  virtual void SetValue(int damage) = 0;
  // Another hit on the same unit adds into the number on show.
  virtual void Merge(int total) = 0;
};
