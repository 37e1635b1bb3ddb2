/*
 * Checks playback without a sound device, by putting a backend that writes down its orders under
 * the engine's audio service. A test plays an AudioSource, the service turns that into starts,
 * stops and volumes for numbered voices, and the test compares the record. The backend does not
 * report when a sound ends, so the tests step the engine and watch the source's own playing state.
 * The last test leaves the service's backend alone to see what a headless engine picks by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "tests/support/GameTestBase.h"

using namespace eng;

namespace {

// Remembers what the service asked of the device.
class RecordingBackend : public AudioBackend {
 public:
  // Kept outside the backend, because the service takes ownership of the backend while the tests
  // go on reading the record.
  struct Calls {
    std::vector<std::string> log;
    std::vector<float> volumeOf;  // by voice number
  };
  explicit RecordingBackend(Calls& calls) : calls_(calls) {}
  const char* Name() const override { return "recording"; }
  bool IsSilent() const override { return true; }
  // Voice numbers count up from 1 and are not reused, so voice n has its volume at index n - 1 and
  // the log tells a restart from a sound that went on.
  int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
    calls_.volumeOf.push_back(volume);
    int id = static_cast<int>(calls_.volumeOf.size());
    calls_.log.push_back("start " + std::to_string(id) + " " + clip->Name() + (loop ? " loop" : ""));
    return id;
  }
  void Stop(int voice) override { calls_.log.push_back("stop " + std::to_string(voice)); }
  // Changes the volume list but writes no log line, so the logs compared below hold starts and
  // stops alone.
  void SetVolume(int voice, float v) override {
    if (voice > 0) calls_.volumeOf[static_cast<size_t>(voice) - 1] = v;
  }

 private:
  Calls& calls_;
};

class AudioSourceTest : public GameTestBase {
 protected:
  AudioSourceTest() : engine_(EngineConfigFor(1.f / 60, 1)) {
    // Done in the constructor, before a test can play anything, so the first sound is already
    // recorded as voice 1.
    audio_.UseBackend(std::make_unique<RecordingBackend>(calls_));
  }
  AudioSource& Source(const std::string& clip) {
    auto& s = GameObject::Create("Audio: " + clip).AddComponent<AudioSource>();
    s.SetClip(clip);
    return s;
  }
  // Frames until the source falls silent.
  int FramesPlaying(AudioSource& s, int limit = 1000) {
    // The limit, 1000 frames or about 17 s, turns a sound that does not end into a failed
    // comparison instead of a hang.
    int n = 0;
    while (s.IsPlaying() && n < limit) { engine_.Step(1.f / 60); ++n; }
    return n;
  }

  RecordingBackend::Calls calls_;  // before the engine: its backend writes here until the engine is gone
  Engine engine_;
  // Has to stay below engine_, since members are initialised in the order they are declared.
  AudioService& audio_ = engine_.Service<AudioService>();
};

}  // namespace

TEST_F(AudioSourceTest, AOneShotPlaysForItsClipLengthOnTheRealClock) {
  for (const char* name : {"buttonAll", "coinDrop", "win"}) {
    for (float scale : {1.f, 0.f}) {  // a paused game does not hold a sound back
      Time::SetTimeScale(scale);
      AudioSource& s = Source(name);
      s.PlayOneShot();
      // The small subtraction stops float noise from adding a frame: a 0.5 s clip is 30 frames,
      // but 30.00001 would round up to 31.
      int expected = static_cast<int>(std::ceil(s.ClipLength() * 60 - 1e-3));
      EXPECT_NEAR(FramesPlaying(s), expected, 1) << name << " at time scale " << scale;
    }
  }
  Time::SetTimeScale(1);
  engine_.Step(1.f / 60);
  EXPECT_EQ(audio_.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapWhilePlayRestarts) {
  AudioSource& s = Source("buttonAll");
  s.PlayOneShot();
  engine_.Step(1.f / 60);
  s.PlayOneShot();
  s.PlayOneShot();
  EXPECT_EQ(audio_.PlayingCount(), 3u);
  s.Play();
  s.Play();  // the second Play replaces the first, the one-shots go on
  // Play has one voice of its own per source: the second call stops voice 4 before it starts 5.
  // Voices 1 to 3 are not stopped, which leaves 3 + 1 = 4 playing.
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"start 1 buttonAll", "start 2 buttonAll", "start 3 buttonAll",
                                                  "start 4 buttonAll", "stop 4", "start 5 buttonAll"}));
  EXPECT_EQ(audio_.PlayingCount(), 4u);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  AudioSource& music = Source("music_menu");
  music.SetLoop(true);
  music.Play();
  // Ends halfway through the third round. The log still shows a single start, so repeating is left
  // to the loop flag and the clip is not started again each time round.
  engine_.StepSeconds(music.ClipLength() * 2.5f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"start 1 music_menu loop"}));
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(calls_.log.back(), "stop 1");
}

TEST_F(AudioSourceTest, MuteAndVolumeReachEverythingThatPlays) {
  AudioSource& s = Source("music_battle");
  s.SetLoop(true);
  s.SetVolume(0.5f);
  s.Play();
  // A one-shot's own volume is multiplied by the source's: 0.5 * 0.4 = 0.2. The factor is kept per
  // voice, which is why unmuting brings back 0.2 and not 0.5.
  s.PlayOneShot(audio_.Clip("hurt"), 0.4f);
  EXPECT_FLOAT_EQ(calls_.volumeOf[0], 0.5f);
  EXPECT_FLOAT_EQ(calls_.volumeOf[1], 0.2f);
  s.SetMute(true);
  EXPECT_EQ(calls_.volumeOf, (std::vector<float>{0, 0}));
  s.PlayOneShot();  // started while muted: silent from its first sample
  EXPECT_EQ(calls_.volumeOf[2], 0);
  s.SetMute(false);
  EXPECT_FLOAT_EQ(calls_.volumeOf[0], 0.5f);
  EXPECT_FLOAT_EQ(calls_.volumeOf[1], 0.2f);
  s.SetVolume(3);  // clamped to full
  EXPECT_FLOAT_EQ(s.Volume(), 1);
  s.SetVolume(std::nanf(""));  // refused
  EXPECT_FLOAT_EQ(s.Volume(), 1);
}

// Switching off silences the source at once, with no frame in between; a destroyed object's sound
// is checked after the next step.
TEST_F(AudioSourceTest, SwitchingOffOrDestroyingTheObjectStopsItsSounds) {
  AudioSource& a = Source("bomb");
  AudioSource& b = Source("Gun2");
  a.PlayOneShot();
  b.Play();
  a.gameObject().SetActive(false);
  EXPECT_FALSE(a.IsPlaying());
  Destroy(b.gameObject());
  engine_.Step(1.f / 60);
  EXPECT_EQ(audio_.PlayingCount(), 0u);
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"start 1 bomb", "start 2 Gun2", "stop 1", "stop 2"}));
}

// Both refusals, a source without a clip and one that is disabled, happen before the backend is
// reached, as the empty log at the end shows.
TEST_F(AudioSourceTest, NothingToPlayIsLoggedNotCrashed) {
  LogCapture cap;
  AudioSource& s = Source("no_such_clip");
  EXPECT_EQ(s.Clip(), nullptr);
  EXPECT_EQ(s.ClipLength(), 0);
  s.Play();
  s.PlayOneShot();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(cap.Contains("without a clip"));

  AudioSource& off = Source("hurt");
  off.SetEnabled(false);
  off.Play();
  EXPECT_FALSE(off.IsPlaying());
  EXPECT_TRUE(cap.Contains("not active"));
  EXPECT_TRUE(calls_.log.empty());
}

// Stands outside the fixture, which would replace the very backend this test asks about.
TEST(AudioService, HeadlessEnginesAreSilent) {
  EngineConfig c;
  c.headless = true;
  Engine engine(c);
  EXPECT_TRUE(engine.Service<AudioService>().IsSilent());
  EXPECT_STREQ(engine.Service<AudioService>().Backend().Name(), "silent");
}
