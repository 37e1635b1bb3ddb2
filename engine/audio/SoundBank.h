#pragma once
// The game's sounds by name, each a synthesiser recipe rendered on first use and kept for the run. The names
// are the ones the sound player's fields carry (buttonAll, attack125, Gun1, skill1P1, coinDrop, ...), so an
// effect object is named after what it plays; the two music loops are music_menu and music_battle.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace eng {

class SoundBank {
 public:
  // Every name the bank can make, effects first, then the music loops.
  static const std::vector<std::string>& Names();
  static std::optional<SynthRecipe> Recipe(const std::string& name);

  // The clip by name, made once (its samples when first asked for); nullptr (and logged once) for an unknown name.
  std::shared_ptr<const AudioClip> Get(const std::string& name);

 private:
  std::vector<std::shared_ptr<const AudioClip>> cache_;
};

}  // namespace eng
