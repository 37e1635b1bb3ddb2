#pragma once
// The one sound player of the game: the menu and home music, and every short effect, obeying the sound
// switch (key_sound). It lives from its first scene to the end of the run; a controller in a later scene
// finds one already registered and removes itself. While a battle runs its own music, this one is muted.
//
// Every effect gets an object of its own ("Audio: " + clip name, under the controller so a scene change
// does not cut it off) that lives for the clip's length on the game clock, so overlapping effects never cut
// each other off and a paused game keeps them until it resumes.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
}

class AudioController : public eng::Component {
 public:
  using Clip = std::shared_ptr<const eng::AudioClip>;

  // The registered controller, or nullptr (before boot, or in a test that has none).
  static AudioController* Instance() { return s_instance.Get(); }

  // ---- set with the scene ----
  eng::Ref<eng::AudioSource> BGmusic;
  Clip attack125, attack3, attack4;
  Clip Gun1, Gun2, Gun3, Gun4, Gun5, Gun6, GunError;
  Clip skill1P1, skill2P1, skill1P2, skill2P2, skill1P3, skill2P3, skill1P4, skill2P4;
  Clip coinDrop, buttonAll, win, lose, upgrade, hurt, bomb;

  void SoundBtnAll() { RunClip(buttonAll, ""); }
  void SoundAttack125() { RunClip(attack125, ""); }
  void SoundAttack3() { RunClip(attack3, ""); }
  void SoundAttack4() { RunClip(attack4, ""); }
  void SoundSkill1P1() { RunClip(skill1P1, ""); }
  void SoundSkill2P1() { RunClip(skill2P1, ""); }
  void SoundSkill1P2() { RunClip(skill1P2, ""); }
  void SoundSkill2P2() { RunClip(skill2P2, ""); }
  void SoundSkill1P3() { RunClip(skill1P3, ""); }
  void SoundSkill2P3() { RunClip(skill2P3, ""); }
  void SoundSkill1P4() { RunClip(skill1P4, ""); }
  void SoundSkill2P4() { RunClip(skill2P4, ""); }
  void SoundGun1() { RunClip(Gun1, ""); }
  void SoundGun2() { RunClip(Gun2, ""); }
  void SoundGun3() { RunClip(Gun3, ""); }
  void SoundGun4() { RunClip(Gun4, ""); }
  void SoundGun5() { RunClip(Gun5, ""); }
  void SoundGun6() { RunClip(Gun6, ""); }
  void SoundGunError() { RunClip(GunError, ""); }
  void SoundHurt() { RunClip(hurt, ""); }
  void SoundCoinDrop() { RunClip(coinDrop, ""); }
  void SoundWin() { RunClip(win, ""); }
  void SoundLose() { RunClip(lose, ""); }
  void SoundUpgradeSuccess() { RunClip(upgrade, ""); }
  void SoundBomb() { RunClip(bomb, ""); }

  // Plays clip once when the sound is on; a non-empty isEnemy plays it at 0.4 volume.
  void RunClip(const Clip& clip, const std::string& isEnemy);

  // Null-safe shorthand for the most common call: the button click of the registered controller.
  static void ButtonClick();

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Routine PlayEffect(Clip clip, float volume);
  void ApplyMusicMute();

  static inline eng::Ref<AudioController> s_instance;
  bool duplicate_ = false;
};
