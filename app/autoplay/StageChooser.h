#pragma once
// Which stage the bot plays next. It goes for the furthest open stage; once that has beaten it a few times
// in a row it earns gold on stages it has already won (the one before, or further back when that one is
// lost too) for a few battles, spends it on the hub, and tries again. Plain numbers in and out, so the
// choice is easy to test.
class StageChooser {
 public:
  static constexpr int kLossesBeforeFarming = 2;  // losses in a row on the furthest stage
  static constexpr int kFarmBattles = 2;          // won battles on an earlier stage between two tries

  // The stage index to play, given the furthest open stage index.
  int Next(int keyStage) const;

  // A battle on stage index `stage` ended; `keyStage` is the furthest open stage index when it began.
  void Ended(int stage, int keyStage, bool won);

  int LossesInARow() const { return losses_; }

 private:
  int losses_ = 0;     // on the furthest stage, in a row
  int farmLeft_ = 0;   // earlier-stage wins still to earn before the next try
  int farmBack_ = 1;   // how far back the earning stage lies
};
