#pragma once
// Whether touches that land on interface elements still reach the gesture detector. The gesture service has
// no such switch of its own yet, so the value is kept here for the controls that ask.
class UICompatibility {
 public:
  static void SetCompatibility(bool value);
  static bool Compatibility() { return s_value; }

 private:
  static inline bool s_value = false;
};
