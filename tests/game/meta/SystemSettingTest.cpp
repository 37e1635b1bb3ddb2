// The settings window: the sound switch reaching the music and every effect, its click rule, its picture,
// and opening and closing while the game clock is stopped.
#include <gtest/gtest.h>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/core/AudioController.h"
#include "game/meta/MainController.h"
#include "game/meta/SystemSetting.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

class SystemSettingTest : public MetaFixture {
 protected:
  // The hub today with the run's sound player, as the boot scene leaves it.
  void OpenHub() {
    G::_saveDay = 40;
    G::Tutorial = 20;
    auto& obj = eng::GameObject::Create("AudioController");
    auto& audio = obj.AddComponent<AudioController>();
    auto& bank = engine_.Service<eng::AudioService>();
    audio.buttonAll = bank.Clip("buttonAll");
    audio.win = bank.Clip("win");
    auto& music = eng::GameObject::Create("BGmusic", &obj).AddComponent<eng::AudioSource>();
    music.SetClip(bank.Clip("music_menu"));
    audio.BGmusic = eng::Ref<eng::AudioSource>(&music);
    Enter("Main");
  }
  SystemSetting& Open() {
    EXPECT_TRUE(Click("btnSetting"));
    engine_.StepFrames(1);
    SystemSetting* s = Find<SystemSetting>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static int Effects(const std::string& clip) {
    int n = 0;
    for (eng::GameObject* o : AudioController::Instance()->gameObject().Children())
      n += o->Name() == "Audio: " + clip && !o->IsDestroyed() ? 1 : 0;
    return n;
  }
  void LetEffectsEnd() { engine_.StepSeconds(2); }
};

TEST_F(SystemSettingTest, TheSwitchTurnsTheMusicAndEveryEffectOffAndOn) {
  OpenHub();
  SystemSetting& s = Open();
  AudioController& audio = *AudioController::Instance();
  ASSERT_EQ(s.spriteBtnSound.size(), 2u);
  EXPECT_EQ(s.btnSound->GetSprite(), s.spriteBtnSound[1]);
  LetEffectsEnd();

  // Off: the click of the switch itself still plays, then everything is silent.
  ASSERT_TRUE(Click("btnSound"));
  EXPECT_EQ(G::key_sound, 0);
  EXPECT_EQ(Effects("buttonAll"), 1) << "the click starts before the switch flips";
  EXPECT_EQ(s.btnSound->GetSprite(), s.spriteBtnSound[0]);
  engine_.StepFrames(1);
  EXPECT_TRUE(audio.BGmusic->Mute()) << "the music follows within one frame";
  LetEffectsEnd();
  audio.SoundWin();
  audio.SoundBtnAll();
  EXPECT_EQ(Effects("win") + Effects("buttonAll"), 0);

  // On: no click (the sound was still off when it was pressed), then everything plays again.
  ASSERT_TRUE(Click("btnSound"));
  EXPECT_EQ(G::key_sound, 1);
  EXPECT_EQ(Effects("buttonAll"), 0);
  EXPECT_EQ(s.btnSound->GetSprite(), s.spriteBtnSound[1]);
  engine_.StepFrames(1);
  EXPECT_FALSE(audio.BGmusic->Mute());
  audio.SoundWin();
  EXPECT_EQ(Effects("win"), 1);
}

TEST_F(SystemSettingTest, ItOpensAndClosesWhileTheGameClockIsStopped) {
  OpenHub();
  eng::Time::SetTimeScale(0);
  SystemSetting& s = Open();
  EXPECT_LT(s.board->transform.LocalScale().x, 1.f);
  engine_.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(s.board->transform.LocalScale().x, 1.f);
  ASSERT_TRUE(Click("btnClose", &s.gameObject()));
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(Find<SystemSetting>(), nullptr);
  eng::Time::SetTimeScale(1);
}

TEST_F(SystemSettingTest, AStoredValueOutsideTheSwitchLeavesThePictureAlone) {
  G::key_sound = 5;
  OpenHub();
  SystemSetting& s = Open();
  eng::SpriteRef before = s.btnSound->GetSprite();
  s.ShowSwitch();
  EXPECT_EQ(s.btnSound->GetSprite(), before);
  s.OnclickSound();
  EXPECT_EQ(G::key_sound, 0) << "any value but 0 counts as on, so a press turns it off";
  EXPECT_EQ(s.btnSound->GetSprite(), s.spriteBtnSound[0]);
}

}  // namespace
