/*
 * Checks how two global values, key_sound and isMSGamePlay, decide whether the music is muted, and
 * how sound effects live as short-lived objects found by name. Each test builds a controller by
 * hand, steps one frame so it starts up, then changes a global or triggers an effect and reads the
 * result after more frames. Effect lifetimes are measured in game time, so stopping the clock has
 * to hold them.
 */
#include "game/core/AudioController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/flow/GameFixture.h"

namespace {

class AudioTest : public GameFixture {
 protected:
  // Builds a new controller on every call, with its clips and music source wired before any frame
  // is stepped. The music object is a child of the controller's object, so it goes wherever that
  // object goes.
  AudioController& Controller() {
    auto& obj = eng::GameObject::Create("AudioController");
    auto& audio = obj.AddComponent<AudioController>();
    auto& bank = engine_.Service<eng::AudioService>();
    audio.buttonAll = bank.Clip("buttonAll");
    audio.win = bank.Clip("win");
    audio.hurt = bank.Clip("hurt");
    auto& music = eng::GameObject::Create("BGmusic", &obj).AddComponent<eng::AudioSource>();
    music.SetClip(bank.Clip("music_menu"));
    audio.BGmusic = eng::Ref<eng::AudioSource>(&music);
    return audio;
  }
  // Relies on each playing effect being an active object named "Audio: " plus its clip name, such
  // as "Audio: win".
  int Effects(const char* clip) { return CountActive(std::string("Audio: ") + clip); }
};

TEST_F(AudioTest, NoEffectWhileTheSoundIsOff) {
  // Set before the controller exists, so it starts up with the sound already off.
  GameManager::key_sound = 0;
  AudioController& audio = Controller();
  engine_.StepFrames(1);
  audio.SoundBtnAll();
  audio.SoundWin();
  // Counts cannot be negative, so a sum of zero means neither effect was created.
  EXPECT_EQ(Effects("buttonAll") + Effects("win"), 0);
  EXPECT_TRUE(audio.BGmusic->Mute());
}

TEST_F(AudioTest, MusicFollowsTheSwitchAndTheBattle) {
  AudioController& audio = Controller();
  engine_.StepFrames(1);
  EXPECT_FALSE(audio.BGmusic->Mute());
  EXPECT_TRUE(audio.BGmusic->IsPlaying());

  GameManager::key_sound = 0;
  engine_.StepFrames(1);
  EXPECT_TRUE(audio.BGmusic->Mute());
  GameManager::key_sound = 1;
  engine_.StepFrames(1);
  EXPECT_FALSE(audio.BGmusic->Mute()) << "back on within one frame outside battle";

  GameManager::isMSGamePlay = true;  // the battle plays its own music
  engine_.StepFrames(1);
  EXPECT_TRUE(audio.BGmusic->Mute());
  // Switching off and on again during the battle shows that the switch alone does not unmute the
  // music; only clearing isMSGamePlay does.
  GameManager::key_sound = 0;
  engine_.StepFrames(1);
  GameManager::key_sound = 1;
  engine_.StepFrames(1);
  EXPECT_TRUE(audio.BGmusic->Mute()) << "whatever the switch says during a battle";
  GameManager::isMSGamePlay = false;
  engine_.StepFrames(1);
  EXPECT_FALSE(audio.BGmusic->Mute());
}

TEST_F(AudioTest, EachEffectLivesItsClipLength) {
  AudioController& audio = Controller();
  engine_.StepFrames(1);
  const float length = audio.buttonAll->Length();
  std::vector<double> pressedAt, goneAt;
  for (int i = 0; i < 3; ++i) {
    audio.SoundBtnAll();
    // Taken before the step, so the three presses are one frame apart and each has its own start
    // time.
    pressedAt.push_back(eng::Time::Now());
    engine_.StepFrames(1);
  }
  EXPECT_EQ(Effects("buttonAll"), 3) << "presses never cut each other off";
  // The cap of 600 frames is ten seconds at 60 per second. An effect that never ends then fails
  // the size check below instead of hanging the test.
  for (int frame = 0; frame < 600 && goneAt.size() < 3; ++frame) {
    // One time is stored for each effect that has vanished: with 2 alive the target is 3 - 2 = 1
    // entry. Pairing entry i with press i assumes the oldest effect goes first.
    int alive = Effects("buttonAll");
    while (static_cast<int>(goneAt.size()) < 3 - alive) goneAt.push_back(eng::Time::Now());
    engine_.StepFrames(1);
  }
  ASSERT_EQ(goneAt.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(goneAt[i] - pressedAt[i], length - 1e-4) << "effect " << i;
    // Two frames of slack, about 0.033 s, since an end can only be noticed on a frame boundary.
    EXPECT_LE(goneAt[i] - pressedAt[i], length + 2 * kFrame + 1e-4) << "effect " << i;
  }
}

TEST_F(AudioTest, EffectsWaitForAStoppedClock) {
  AudioController& audio = Controller();
  engine_.StepFrames(1);
  eng::Time::SetTimeScale(0);
  audio.SoundHurt();
  engine_.StepSeconds(3);
  EXPECT_EQ(Effects("hurt"), 1);
  // The effect gets its full clip length only from here on, as the three seconds above passed with
  // game time standing still.
  eng::Time::SetTimeScale(1);
  engine_.StepSeconds(audio.hurt->Length() + 2 * kFrame);
  EXPECT_EQ(Effects("hurt"), 0);
}

TEST_F(AudioTest, EnemyEffectsPlaySofter) {
  AudioController& audio = Controller();
  engine_.StepFrames(1);
  audio.RunClip(audio.hurt, "enemy");
  eng::GameObject* effect = eng::GameObject::Find("Audio: hurt");
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->GetComponent<eng::AudioSource>()->Volume(), 0.4f);
}

TEST_F(AudioTest, ALaterControllerGivesWayToTheFirst) {
  AudioController& first = Controller();
  engine_.StepFrames(1);
  // The returned reference is dropped on purpose, because this controller is expected to be gone
  // after the next frame.
  Controller();  // a second scene's controller
  engine_.StepFrames(1);
  EXPECT_EQ(AudioController::Instance(), &first);
  EXPECT_EQ(CountActive("AudioController"), 1);
  EXPECT_EQ(&first.gameObject().GetScene(), &engine_.PersistentScene());
}

}  // namespace
