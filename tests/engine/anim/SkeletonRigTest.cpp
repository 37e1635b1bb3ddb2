// Cut-out rigs: keys with easing, bones and slots read from skeleton files (faults logged with the file's
// name), rigs shared by reference, and the content's skeletons, every skin of which must have art for every
// slot.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL2/SDL.h>

#include <filesystem>
#include <set>

#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ArtLibrary.h"

using namespace eng;

namespace {

// The curve belongs to the key that opens a segment and shapes the way to the next key. At 0.4 s,
// halfway from 10 to 50, In has covered an eighth of the 40 (15), Out seven eighths (45), and
// Linear and InOut half (30).
TEST(SkeletonRigTest, KeysEaseBetweenThemselvesAndHoldOutsideThem) {
  auto keys = [](KeyCurve c) { return std::vector<RigKey>{{0.2f, 10, c}, {0.6f, 50, KeyCurve::Linear}}; };
  struct Case {
    KeyCurve curve;
    float t, want;
  };
  // The Stepped pair pins the edge: just before the second key the value is still 10, and exactly
  // on it 50. Times 0 and 1 lie outside the keys and give the nearest key's value.
  const Case cases[] = {{KeyCurve::Linear, 0.4f, 30},  {KeyCurve::Stepped, 0.59f, 10}, {KeyCurve::In, 0.4f, 15},
                        {KeyCurve::Out, 0.4f, 45},     {KeyCurve::InOut, 0.4f, 30},    {KeyCurve::Linear, 0.f, 10},
                        {KeyCurve::Linear, 1.f, 50},   {KeyCurve::Stepped, 0.6f, 50}};
  for (const Case& c : cases)
    EXPECT_NEAR(SkeletonRig::Sample(keys(c.curve), c.t, -1), c.want, 1e-3f) << int(c.curve) << " at " << c.t;
  EXPECT_EQ(SkeletonRig::Sample({}, 0.5f, 7), 7) << "no keys: the fallback";
}

// Holds one fault of each kind next to sound entries: a bone with an unknown parent, a slot on a
// missing bone, a motion for a bone that does not exist, and a key whose value is text.
const char* kRigged = R"({
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 0.5},
            {"name": "arm", "parent": "hip", "x": 0.1, "rotation": 10},
            {"name": "stray", "parent": "nobody"}],
  "slots": [{"name": "body", "bone": "hip"}, {"name": "hand", "bone": "arm", "part": "fist"},
            {"name": "ghost", "bone": "missing"}],
  "motions": {"attack": {"arm": {"rotate": [[0, 0], [0.5, 90, "out"], [1, 0]], "scaleY": [[0, 1], [1, 2]]},
                         "tail": {"rotate": [[0, 5]]}},
              "idle": {"hip": {"y": [[0, 0], [1, "high"]]}}},
  "animations": {"attack": {"duration": 0.8, "events": [{"name": "hit", "time": 0.4}]}}
})";

TEST(SkeletonRigTest, BonesSlotsAndMotionsAreReadAndFaultsNamedWithTheFile) {
  LogCapture log;
  // Parse needs no engine or registered data. The name passed in serves to identify the file in
  // the log messages.
  auto data = SkeletonData::Parse("test/rigged", nlohmann::json::parse(kRigged));
  ASSERT_TRUE(data && data->Rig());
  const SkeletonRig& rig = *data->Rig();
  // Bones keep the file's order, which the indices below rely on: 1 is "hip", 2 is "arm" and 3 is
  // "stray". The faulty bone stays in the list, so the indices do not shift.
  ASSERT_EQ(rig.Bones().size(), 4u);
  EXPECT_EQ(rig.Bones()[3].parent, -1) << "an unknown parent hangs the bone from the origin";
  ASSERT_EQ(rig.Slots().size(), 2u) << "the slot on an unknown bone is left out";
  EXPECT_EQ(rig.Slots()[0].part, "body") << "part defaults to the slot's name";
  EXPECT_EQ(rig.Slots()[1].part, "fist");
  for (const char* fault : {"'nobody'", "'missing'", "'tail'", "key of"}) {
    EXPECT_TRUE(log.Contains(fault)) << fault << "\n" << log.Text();
  }
  EXPECT_TRUE(log.Contains("skeleton 'test/rigged'"));
  // Durations and events are the animation's own; the motion only moves bones.
  EXPECT_FLOAT_EQ(data->FindAnimation("attack")->duration, 0.8f);
  // At 0.5 the arm's rotation sits exactly on its middle key of 90, so easing plays no part; its
  // scaleY is halfway from 1 to 2. "hip" has no keys in this motion and keeps its setup y of 0.5.
  auto pose = rig.Pose(rig.FindMotion("attack"), 0.5f);
  EXPECT_NEAR(pose[2].rotation, 100, 1e-3f) << "setup 10 + keyed 90";
  EXPECT_NEAR(pose[2].scaleY, 1.5f, 1e-3f);
  EXPECT_NEAR(pose[1].y, 0.5f, 1e-3f);
  EXPECT_NEAR(rig.Pose(nullptr, 0.5f)[2].rotation, 10, 1e-3f) << "no motion: the setup pose";
}

TEST(SkeletonRigTest, ARigIsSharedByReferenceAndMotionsAreAddedByName) {
  // AnimationService belongs to the running engine, so this test needs one, unlike the two above.
  EngineConfig cfg;
  cfg.headless = true;
  Engine engine(cfg);
  Assets::RegisterData("skeletons/test/rig", nlohmann::json::parse(kRigged));
  Assets::RegisterData("skeletons/test/user", nlohmann::json::parse(R"({
    "rig": "test/rig",
    "motions": {"run": {"hip": {"x": [[0, 0], [1, 1]]}}},
    "animations": {"run": {"duration": 0.5}}})"));
  Assets::RegisterData("skeletons/test/lost", nlohmann::json::parse(R"({"rig": "test/none", "animations": {}})"));
  auto& anims = AnimationService::Get();
  auto user = anims.Load("test/user");
  ASSERT_TRUE(user && user->Rig());
  EXPECT_EQ(user->Rig()->Bones().size(), 4u);
  EXPECT_NE(user->Rig()->FindMotion("attack"), nullptr) << "the rig's own motions stay";
  EXPECT_NE(user->Rig()->FindMotion("run"), nullptr);
  // Asked after "test/user" has been loaded: if its "run" had been merged into the shared rig
  // itself, and not into a rig of its own, it would show up here.
  EXPECT_EQ(anims.Load("test/rig")->Rig()->FindMotion("run"), nullptr) << "the shared rig is not changed";
  LogCapture log;
  // A missing rig does not fail the load. The skeleton comes back without one, and the message
  // names the file that asked for it.
  auto lost = anims.Load("test/lost");
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->Rig(), nullptr);
  EXPECT_TRUE(log.Contains("test/lost")) << log.Text();
}

// Every rigged skeleton of the game, in every skin: each slot shows a part (or is hidden on purpose) whose
// art file rasterises.
TEST(SkeletonRigTest, EveryContentSkinHasReadableArtForEverySlot) {
  EngineConfig cfg;
  cfg.headless = true;
  Engine engine(cfg);
  int rigged = 0;
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentDir() / "skeletons")) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem().string();
    auto data = AnimationService::Get().Load(name);
    ASSERT_TRUE(data) << name;
    // Skeletons without a rig or without slots have nothing to check, and neither do files named
    // "rig_...", whose slots are not checked on their own.
    if (!data->Rig() || data->Rig()->Slots().empty() || name.rfind("rig_", 0) == 0) continue;
    ++rigged;
    for (const std::string& skin : data->Skins()) {
      // Looked up per skin because a skin can override the figure, and with it the parts.
      FigureStyle style = data->FigureForSkin(skin);
      ASSERT_TRUE(style.raw && style.raw->contains("parts")) << name << " / " << skin;
      const auto& parts = (*style.raw)["parts"];
      for (const RigSlot& slot : data->Rig()->Slots()) {
        ASSERT_TRUE(parts.contains(slot.part)) << name << " / " << skin << ": no part '" << slot.part << "'";
        const auto& p = parts[slot.part];
        // A part set to false is hidden on purpose. A part set to true does not get past the next
        // assertion, which wants an object with art and a rect.
        if (p.is_boolean() && !p.get<bool>()) continue;
        ASSERT_TRUE(p.is_object() && p.contains("art") && p["art"].is_string() && p.contains("rect"))
            << name << " / " << skin << " / " << slot.part;
        // A set, so art shared between skins is rasterised once.
        files.insert(p["art"].get<std::string>());
      }
    }
  }
  // Also keeps the test from passing on nothing, should the folder be empty or the filter above
  // skip too much.
  EXPECT_GE(rigged, 26) << "heroes (2 forms), 19 enemy kinds and 5 pets";
  for (const std::string& f : files) {
    // The surface belongs to the caller and has to be freed. A small size is enough to show that
    // the file can be read and drawn.
    SDL_Surface* s = ArtLibrary::Rasterise(f, 48, 48);
    EXPECT_NE(s, nullptr) << f;
    if (s) SDL_FreeSurface(s);
  }
}

}  // namespace
