#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureDrawer.h"
#include "engine/render/FigurePose.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

TEST(FigurePose, AnimationNamesPickTheirPose) {
  // The table mixes cases and suffixes on purpose: "GetHit" and "Skill_Wing3" must still match. An
  // unknown word or an empty name falls back to Idle.
  const struct { const char* name; FigureAction action; } cases[] = {
      {"idle", FigureAction::Idle},         {"run", FigureAction::Run},         {"walk", FigureAction::Run},
      {"run_gift", FigureAction::Run},      {"attack", FigureAction::Attack},   {"attack2", FigureAction::Attack},
      {"attack_down", FigureAction::Attack}, {"jump", FigureAction::Jump},      {"skill1", FigureAction::Skill},
      {"Skill_Wing3", FigureAction::Skill}, {"GetHit", FigureAction::Hurt},     {"die", FigureAction::Die},
      {"dead", FigureAction::Die},          {"win_gold", FigureAction::Win},    {"chuyen", FigureAction::Idle},
      {"", FigureAction::Idle},
  };
  for (auto c : cases) EXPECT_EQ(FigurePoser::Classify(c.name), c.action) << c.name;
}

TEST(FigurePose, RunAttackJumpSkillAndDieLookDifferent) {
  // Sums the differences of all pose fields into one number. Bob and glow are small fractions
  // beside the angles, so they are weighted by 100: a bob difference of 0.31 alone counts 31 and
  // passes the limit of 30.
  auto distance = [](const FigurePose& a, const FigurePose& b) {
    return std::fabs(a.lean - b.lean) + 100 * std::fabs(a.bob - b.bob) + std::fabs(a.lie - b.lie) +
           std::fabs(a.armFront - b.armFront) + std::fabs(a.armBack - b.armBack) + std::fabs(a.legFront - b.legFront) +
           std::fabs(a.legBack - b.legBack) + 100 * std::fabs(a.glow - b.glow);
  };
  const char* names[] = {"idle", "run", "attack", "jump", "skill1", "die"};
  FigureLook sword;
  sword.weapon = FigureWeapon::Sword;
  for (const char* a : names)
    for (const char* b : names) {
      if (a == b) continue;
      // Both poses use the same moment and the same sword, so only the animation name can set them
      // apart.
      EXPECT_GT(distance(FigurePoser::Pose(a, 0.6f, 1, sword), FigurePoser::Pose(b, 0.6f, 1, sword)), 30)
          << a << " vs " << b;
    }
}

TEST(FigurePose, PosesMoveWithTime) {
  // A run alternates its legs over one loop.
  EXPECT_GT(FigurePoser::Pose("run", 0.25f, 0).legFront, 20);
  EXPECT_LT(FigurePoser::Pose("run", 0.75f, 0).legFront, -20);
  // An attack winds up, then strikes.
  EXPECT_GT(FigurePoser::Pose("attack", 0.3f, 0).armFront, FigurePoser::Pose("attack", 0.7f, 0).armFront + 60);
  // A jump rises and comes back down.
  EXPECT_GT(FigurePoser::Pose("jump", 0.55f, 0).bob, 0.3f);
  EXPECT_NEAR(FigurePoser::Pose("jump", 1, 0).bob, 0, 0.01f);
  // A death falls over and stays down at the end of the animation.
  EXPECT_NEAR(FigurePoser::Pose("die", 0, 0).lie, 0, 0.01f);
  EXPECT_NEAR(FigurePoser::Pose("die", 1, 0).lie, 90, 0.01f);
  // A NaN time must give the upright starting pose; a NaN that leaked into the angle would fail
  // this comparison too.
  EXPECT_NEAR(FigurePoser::Pose("die", std::nanf(""), 0).lie, 0, 0.01f);
}

TEST(FigurePose, LookComesFromTheSkeletonsStyle) {
  FigureStyle style;
  style.Apply(nlohmann::json::parse(R"({"kind": "Beast", "weapon": "claw", "height": 1.2, "body": "#ff0000",
                                         "head": "#00ff00", "wings": true, "label": "B12"})"),
              "test");
  FigureLook look = FigureLook::From(style);
  EXPECT_EQ(look.kind, FigureKind::Beast);
  EXPECT_EQ(look.weapon, FigureWeapon::Claws);
  EXPECT_FLOAT_EQ(look.height, 1.2f);
  EXPECT_EQ(look.body, Color::Hex(0xff0000));
  EXPECT_EQ(look.head, Color::Hex(0x00ff00));
  EXPECT_TRUE(look.wings);
  EXPECT_EQ(look.label, "B12");
  EXPECT_FLOAT_EQ(look.widthScale, 1);  // no width given: the kind's own proportions

  // Each bad value falls back on its own: the unknown kind and weapon and the unreadable colour
  // take defaults, while the valid width still counts. A scale of 2 from 1.6 puts the usual width
  // at 0.8.
  FigureStyle odd;
  odd.Apply(nlohmann::json::parse(R"({"kind": "dragon-ish", "weapon": "banana", "head": "green", "width": 1.6})"), "test");
  FigureLook fallback = FigureLook::From(odd);
  EXPECT_EQ(fallback.kind, FigureKind::Humanoid);
  EXPECT_EQ(fallback.weapon, FigureWeapon::None);
  EXPECT_EQ(fallback.head, FigureLook().head);
  EXPECT_FLOAT_EQ(fallback.widthScale, 2);  // twice a humanoid's usual width for its height
  FigureStyle flyer;
  // The kind alone brings the wings; the style never sets them.
  flyer.kind = "flyer";
  EXPECT_TRUE(FigureLook::From(flyer).wings);
}

TEST(FigureDrawer, ADeadFigureLiesDownWhereALivingOneHasItsHead) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  FigureLook style;
  style.head = Color::Hex(0xff00ff);
  // The head centre is taken at 0.95 of the height above the feet. ToPixel turns that canvas point
  // into a surface pixel, whose rows count downward.
  const Vec2 head = View::Fit(1280, 720).ToPixel({640, 360 + 0.95f * style.height * 72});
  auto headPixel = [&](const char* animation, float t, bool mirrored) {
    Painter p(sdl);
    p.Begin(View::Fit(1280, 720), Color::Black());
    FigureState st;
    st.animation = animation;
    st.normalizedTime = t;
    // The mirror is applied about the feet, and the standing head is right above them, so one
    // pixel serves both facings.
    Affine feet = Camera::DefaultWorldToCanvas() * Affine::Scaling({mirrored ? -1.f : 1.f, 1});
    FigureDrawer::Draw(p, feet, style, st);  // feet at the screen's centre
    p.End();
    // SDL may batch draw calls; without the flush the surface could be read before they reach it.
    SDL_RenderFlush(sdl);
    // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row stride in pixels.
    Uint32 px = static_cast<Uint32*>(surface->pixels)[static_cast<int>(head.y) * (surface->pitch / 4) + static_cast<int>(head.x)];
    Uint8 r, g, b;
    SDL_GetRGB(px, surface->format, &r, &g, &b);
    return Rgba{r, g, b, 255};
  };
  EXPECT_TRUE(Near(headPixel("idle", 0, false), style.head, 40));
  EXPECT_TRUE(Near(headPixel("idle", 0, true), style.head, 40));
  EXPECT_TRUE(Near(headPixel("die", 1, false), Color::Black()));
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

namespace {
// A humanoid 2 units tall with a magenta head; "die" is a one-shot of half a second.
void RegisterTestSkeleton() {
  Assets::RegisterData("skeletons/Test/figure", nlohmann::json::parse(R"({
    "figure": {"kind": "humanoid", "height": 2, "body": "#2040c0", "head": "#ff00ff"},
    "animations": {"idle": {"duration": 1}, "die": {"duration": 0.5}}
  })"));
}

SkeletonAnim& Figure(GameObject& o) {
  SkeletonAnim& a = o.AddComponent<SkeletonAnim>();
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(a.SetSkeletonData("Test/figure"));
  a.SetAnimation(0, "idle", true);
  return a;
}
}  // namespace

TEST_F(RenderTest, SkeletonsAreDrawnAsTheirFigureAndFallWhenTheyDie) {
  RegisterTestSkeleton();
  const Color head = Color::Hex(0xff00ff);
  GameObject& hero = GameObject::Create("Hero");  // feet at the world origin = screen centre (no camera)
  SkeletonAnim& anim = Figure(hero);
  // 360 + 0.95 * 2 * 72 = 496.8.
  const float headY = 360 + 0.95f * 2 * 72;
  Shot standing = Take("standing.png");
  EXPECT_TRUE(Near(standing.AtCanvas(640, headY), head, 40));

  // The flip stays on for the death below and decides which side the head falls to.
  anim.SetFlipX(true);
  anim.SetTint({1, 1, 1, 0});  // fully transparent: nothing shows
  Shot hidden = Take("hidden.png");
  EXPECT_TRUE(Near(hidden.AtCanvas(640, headY), Camera::kDefaultBackground));

  // Without this the figure would stay transparent and the empty head spot would prove nothing.
  anim.SetTint(Color::White());
  anim.SetAnimation(0, "die", false);
  // One second outlasts the half-second death, so the shot shows its final pose.
  engine_.StepSeconds(1);
  Shot dead = Take("dead.png");
  EXPECT_TRUE(Near(dead.AtCanvas(640, headY), Camera::kDefaultBackground));
  // Mirrored, it fell toward +x (backwards from its facing): the head lies on the right, near the ground.
  bool headOnTheRight = false;
  // Turned about the feet, the head would land near x 640 + 136.8 = 776.8; a band around it is
  // searched, as the exact place depends on the pose.
  for (float x = 700; x < 820 && !headOnTheRight; x += 2)
    for (float y = 340; y < 400 && !headOnTheRight; y += 2) headOnTheRight = Near(dead.AtCanvas(x, y), head, 40);
  EXPECT_TRUE(headOnTheRight);
}

TEST_F(RenderTest, ASkeletonOnAScreenStandsInItsRectangle) {
  RegisterTestSkeleton();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.SetUi(true);
  canvas.AddComponent<Canvas>();
  GameObject& preview = GameObject::CreateUi("skeletonHero", &canvas);
  // With anchors and pivot at zero, the position is the lower left corner: the rectangle spans x
  // 100 to 300 and y 100 to 400.
  preview.rect.anchorMin = preview.rect.anchorMax = preview.rect.pivot = {0, 0};
  preview.rect.anchoredPosition = {100, 100};
  preview.rect.sizeDelta = {200, 300};
  Figure(preview);
  Shot s = Take();
  int headPixels = 0, outside = 0;
  for (int y = 0; y < 720; y += 3)
    for (int x = 0; x < 1280; x += 3)
      if (Near(s.AtCanvas(static_cast<float>(x), static_cast<float>(y)), Color::Hex(0xff00ff), 40)) {
        bool in = x >= 100 && x <= 300 && y >= 100 && y <= 400;
        (in ? headPixels : outside)++;
      }
  // Proves the figure was drawn at all; otherwise finding nothing outside would pass on an empty
  // screen.
  EXPECT_GT(headPixels, 20);
  EXPECT_EQ(outside, 0);
}

namespace {
// A colour tint is a hit: white at first, then a light wash of its colour; grey tints still multiply.
TEST(FigureTintTest, AHitFlashesWhiteThenLeavesTheFigureItsOwnColours) {
  const eng::Color body = eng::Color::Hex(0x3d7dd8), red{1, 0, 0, 1};
  eng::Color fresh = eng::FigureTint::From(red, 0).Apply(body);
  EXPECT_GT(fresh.r, 0.85f);
  EXPECT_GT(fresh.g, 0.85f);
  EXPECT_GT(fresh.b, 0.85f);
  eng::Color later = eng::FigureTint::From(red, 0.2f).Apply(body);
  EXPECT_GT(later.b, later.r);  // still a blue figure, not a red blob
  EXPECT_GT(later.r, body.r);   // with a trace of the hit's colour
  // Equal red, green and blue make this a grey tint, so even at time 0 there is no flash: blue is
  // halved and the tint's alpha carries over.
  eng::Color faded = eng::FigureTint::From({0.5f, 0.5f, 0.5f, 0.4f}, 0).Apply(body);
  EXPECT_NEAR(faded.b, body.b * 0.5f, 1e-4f);
  EXPECT_NEAR(faded.a, 0.4f, 1e-4f);
}
}  // namespace
