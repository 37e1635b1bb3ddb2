#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/support/GameTestBase.h"

using namespace eng;

namespace {
constexpr float kHalfH = 5;                   // orthographic size
constexpr float kHalfW = kHalfH * 16.f / 9;  // 8.888...

class CameraTest : public EngineTestBase {
 protected:
  CameraTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    camera_ = &cam.AddComponent<Camera>();
    rig_ = &cam.AddComponent<CameraRig>();
    GameObject& hero = GameObject::Create("hero");
    hero_ = &hero;
    rig_->SetTarget(hero_);
  }
  Vec2 CamPos() const { return camera_->transform().Position(); }
  Camera* camera_;
  CameraRig* rig_;
  GameObject* hero_;
};

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

TEST_F(CameraTest, FollowsTheTargetInsideTheCurrentRoom) {
  // A battle strip 30 wide and exactly one view high, and a narrower side room above it.
  rig_->SetRooms({Rect{-15, -5, 30, 10}, Rect{20, 10, 12, 12}});
  struct Row { const char* name; Vec2 hero; Vec2 expect; int room; };
  const Row rows[] = {
      {"middle", {2, 1}, {2, 0}, 0},                       // y pinned: the room is one view high
      {"leftEdge", {-14, 0}, {-15 + kHalfW, 0}, 0},         // the left wall stays at the screen's edge
      {"rightEdge", {14.5f, -4}, {15 - kHalfW, 0}, 0},
      {"betweenRooms", {18, 5}, {15 - kHalfW, 0}, 0},       // in no room: stays in the last one
      {"sideRoom", {25, 14}, {26, 15}, 1},                  // narrower than the view: centred on x
      {"sideRoomTop", {25, 21.5f}, {26, 22 - kHalfH}, 1},
      {"backDown", {0, 0}, {0, 0}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    hero_->transform.SetPosition(r.hero);
    engine_.Step(1.f / 60);
    ExpectNear(CamPos(), r.expect);
    EXPECT_EQ(rig_->CurrentRoom(), r.room);
  }
}

TEST_F(CameraTest, NarrowingARoomAtRunTimeMovesTheView) {
  rig_->SetRooms({Rect{-30, -5, 60, 10}});
  hero_->transform.SetPosition({14, 0});
  engine_.Step(1.f / 60);
  ExpectNear(CamPos(), {14, 0});
  // The defence stages' narrowing: 17 wide from x 0.5 is less than a view, so the view centres on it.
  Rect r = rig_->Room(0);
  r.x = 0.5f;
  r.w = 17;
  ASSERT_TRUE(rig_->SetRoom(0, r));
  engine_.Step(1.f / 60);
  ExpectNear(CamPos(), {9, 0});
  // A zoom-in makes the view fit again, so it follows the hero up to the room's right wall.
  camera_->SetOrthographicSize(3);
  engine_.Step(1.f / 60);
  ExpectNear(CamPos(), {17.5f - 3 * 16.f / 9, 0});
  LogCapture log;
  EXPECT_FALSE(rig_->SetRoom(3, r));
  EXPECT_FALSE(rig_->SetRoom(0, Rect{0, 0, -1, 2}));
  EXPECT_TRUE(log.Contains("no room 3"));
}

TEST_F(CameraTest, SmoothFollowClosesTheGapOverTime) {
  rig_->smoothTime = 0.2f;
  hero_->transform.SetPosition({0, 0});
  engine_.Step(1.f / 60);  // the first update places the camera at once
  hero_->transform.SetPosition({4, 0});
  engine_.Step(1.f / 60);
  EXPECT_GT(CamPos().x, 0);
  EXPECT_LT(CamPos().x, 1);
  engine_.StepSeconds(2);
  EXPECT_NEAR(CamPos().x, 4, 1e-3f);
}

TEST_F(CameraTest, ProjectionsMapTheViewToTheCanvas) {
  rig_->SetTarget(nullptr);
  rig_->SetBasePosition({3, -1});
  EXPECT_EQ(CamPos(), (Vec2{3, -1}));
  struct Row { Vec2 world; Vec2 screen; };
  const Row rows[] = {
      {{3, -1}, {640, 360}},                              // the camera's position is the canvas centre
      {{3 - kHalfW, -1 - kHalfH}, {0, 0}},                // bottom-left corner
      {{3 + kHalfW, -1 + kHalfH}, {1280, 720}},           // top-right corner
      {{4, -1}, {640 + 72, 360}},                         // size 5: 720 / 10 = 72 canvas units per metre
  };
  for (const Row& r : rows) {
    ExpectNear(camera_->WorldToScreen(r.world), r.screen, 2e-3f);
    ExpectNear(camera_->ScreenToWorld(r.screen), r.world, 1e-4f);
  }
  // Room walls line up with the screen edges once the view is pushed against them.
  rig_->SetRooms({Rect{0, -6, 40, 12}});
  rig_->SetTarget(hero_);
  hero_->transform.SetPosition({1, 0});
  engine_.Step(1.f / 60);
  EXPECT_NEAR(camera_->WorldToScreen({0, 0}).x, 0, 2e-3f);
}

TEST_F(CameraTest, ShakePresetWobblesAndSettlesBack) {
  rig_->SetTarget(nullptr);
  rig_->SetBasePosition({1, 2});
  ASSERT_TRUE(rig_->Shake(0));
  float most = 0;
  int frames = static_cast<int>(rig_->Shaker().Presets()[0].duration * 60) + 2;
  for (int i = 0; i < frames; ++i) {
    engine_.Step(1.f / 60);
    most = std::fmax(most, (CamPos() - Vec2{1, 2}).Length());
  }
  EXPECT_GT(most, 0.05f) << "the view moved";
  EXPECT_LE(most, rig_->Shaker().Presets()[0].amplitude * 1.5f);
  EXPECT_EQ(CamPos(), (Vec2{1, 2})) << "and came back exactly";
  EXPECT_FALSE(rig_->Shaker().IsShaking());
  EXPECT_EQ(rig_->BasePosition(), (Vec2{1, 2}));

  LogCapture log;
  EXPECT_FALSE(rig_->Shake(7));
  EXPECT_TRUE(log.Contains("no shake preset 7"));
  engine_.Step(1.f / 60);
  EXPECT_EQ(CamPos(), (Vec2{1, 2}));
}

TEST_F(CameraTest, PausedGameHoldsTheShakeAndCodeCanPlaceTheCamera) {
  rig_->SetTarget(nullptr);
  rig_->SetBasePosition({0, 0});
  rig_->Shake(0);
  engine_.Step(0.05f);
  Vec2 shaken = CamPos();
  Time::SetTimeScale(0);
  engine_.StepFrames(10);
  EXPECT_EQ(CamPos(), shaken);
  Time::SetTimeScale(1);
  engine_.StepSeconds(1);
  // Scene code moving the camera object directly is taken as the new base.
  camera_->transform().SetPosition({-4, 1});
  engine_.Step(1.f / 60);
  EXPECT_EQ(CamPos(), (Vec2{-4, 1}));
  EXPECT_EQ(CameraRig::Main(), rig_);
}

TEST_F(CameraTest, SettlingViewKeepsToTheLevelTheTargetStandsOn) {
  rig_->SetRooms({Rect{-50, -50, 100, 100}});
  rig_->settleY = true;
  rig_->targetOffset = {0, 2};
  rig_->keepBelowTop = 2.5f;     // the feet may rise to 2.5 above the centre before the view follows
  rig_->keepAboveBottom = 0.5f;  // ... and drop to 4.5 below it
  // Instant moves (no smoothing), so each row reads the level the view aims at.
  struct Row { const char* name; float heroY; float seconds; float camY; };
  const Row rows[] = {
      {"standing", 0, 0.3f, 2},
      {"jumpRises", 1.5f, 1.f / 60, 2},
      {"stillAtTheTop", 2, 2.f / 60, 2},       // a jump's top is still for a moment: no landing
      {"highInTheAir", 4.4f, 1.f / 60, 2},
      {"pastTheTopMargin", 5.5f, 1.f / 60, 3},  // follows only as far as keeps the feet in view
      {"landsOnAPlatform", 1.4f, 0.3f, 3.4f},
      {"dropsToTheGround", 0, 1.f / 60, 3.4f},  // still inside the view: wait for the landing
      {"standsAgain", 0, 0.3f, 2},
      {"fallsIntoAPit", -3, 1.f / 60, 1.5f},   // below the bottom margin: the view goes down with it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    hero_->transform.SetPosition({0, r.heroY});
    engine_.StepSeconds(r.seconds);
    EXPECT_NEAR(CamPos().y, r.camY, 1e-3f);
  }
}

TEST_F(CameraTest, SettlingViewRidesOutAJumpAndGlidesToANewLevel) {
  rig_->SetRooms({Rect{-50, -50, 100, 100}});
  rig_->settleY = true;
  rig_->smoothTimeY = 0.35f;
  rig_->targetOffset = {0, 2};
  engine_.StepSeconds(0.3f);
  ASSERT_NEAR(CamPos().y, 2, 1e-3f);
  // A jump 2 high that lands back on the ground, then one that lands on a step 1.4 up.
  auto jump = [this](float landY) {
    const float g = 19.6f, v0 = 8.85f, dt = 1.f / 60;
    float y = hero_->transform.Position().y, v = v0, lowest = 1e9f, highest = -1e9f;
    for (bool rising = true; rising || y > landY; rising = v > 0) {
      v -= g * dt;
      y = std::fmax(y + v * dt, v < 0 ? landY : -1e9f);
      hero_->transform.SetPosition({0, y});
      engine_.Step(dt);
      lowest = std::fmin(lowest, CamPos().y);
      highest = std::fmax(highest, CamPos().y);
    }
    return highest - lowest;
  };
  EXPECT_LT(jump(0), 1e-3f);  // the view never moved
  float before = CamPos().y;
  jump(1.4f);
  engine_.Step(1.f / 60);
  EXPECT_LT(CamPos().y - before, 0.1f);  // no jolt on landing
  engine_.StepSeconds(2);
  EXPECT_NEAR(CamPos().y, 3.4f, 1e-2f);  // settled on the step
}
