// A small scene to click through before the game's own scenes exist: a title, buttons that change a label and
// a colour, bars shown by fill amount, sprites in the world and a world-space health bar.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandbox_scene {
namespace {
using namespace eng;

// Base of the UI pieces below. The object is switched to UI before its rect is set, and it keeps
// the default anchors; callers that need other anchors set them afterwards, which changes what pos
// and size are measured against.
GameObject& Ui(Scene& scene, const std::string& name, GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.SetUi(true);
  o.rect.anchoredPosition = pos;
  // Added to the span between the anchors. With both anchors at one point it is the plain size;
  // with stretched anchors, zero means as large as the parent and a negative value leaves a
  // margin.
  o.rect.sizeDelta = size;
  return o;
}

// Returns the Text so that the caller can go on to set its layout, as the title does, or keep a
// Ref to it.
Text& Label(Scene& scene, const std::string& name, GameObject& parent, Vec2 pos, Vec2 size, const std::string& s,
            float fontSize, Color color = Color::White()) {
  Text& t = Ui(scene, name, parent, pos, size).AddComponent<Text>();
  t.SetText(s);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  return t;
}

// Builds the object, its background image, the Button and a caption child. The click handler is
// left to the caller, who binds onClick once the widgets it touches exist.
Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, Vec2 pos, const std::string& caption,
                   Color color) {
  GameObject& o = Ui(scene, name, parent, pos, {260, 72});
  Image& img = o.AddComponent<Image>();
  // Looked up by name, so RegisterSprites has to run before the first button is made. The fixed
  // 260 by 72 above equals the sprite's registered size.
  img.SetSprite("Sandbox/button");
  // The sprite is white, so this tint gives the button its colour.
  img.SetColor(color);
  Button& b = o.AddComponent<Button>();
  // The name "Text" matters: the lock button's handler finds its caption by it, then uses the Text
  // component on that child without a check.
  GameObject& cap = Ui(scene, "Text", o, {}, {});
  cap.rect.Stretch();
  Text& t = cap.AddComponent<Text>();
  t.SetText(caption);
  t.SetFontSize(28);
  t.layout.bestFit = true;
  t.layout.bold = true;
  t.SetColor(Color::Hex(0x1b2430));
  return b;
}

// Fills the registry with shapes made in code, so the scene needs no image files. Build calls it
// first because the renderers and images ask for these sprites by name.
void RegisterSprites() {
  Sprite button = SpriteRegistry::Shape(SpriteShape::RoundedRect, Color::White(), {260, 72});
  button.cornerRadius = 18;
  button.outlineWidth = 4;
  button.outlineColor = Color::Hex(0x1b2430, 0.6f);
  SpriteRegistry::Register("Sandbox/button", button);

  Sprite ground = SpriteRegistry::Shape(SpriteShape::Rect, Color::Hex(0x6b8f4e), {2000, 100});
  ground.gradient = SpriteGradient::Vertical;
  ground.color2 = Color::Hex(0x8fbf6a);
  ground.pattern = SpritePattern::Noise;
  SpriteRegistry::Register("Sandbox/ground", ground);

  // The lambda is called on the spot, which keeps the half-built sprite out of the function's
  // scope and registers it only once it is finished.
  SpriteRegistry::Register("Sandbox/crate", [] {  // white, so the renderer's tint is its colour
    Sprite s = SpriteRegistry::Shape(SpriteShape::RoundedRect, Color::White(), {100, 100});
    s.pattern = SpritePattern::Stripes;
    s.outlineWidth = 6;
    s.outlineColor = Color::Hex(0x604830);
    return s;
  }());
  SpriteRegistry::Register("Sandbox/flag", SpriteRegistry::Shape(SpriteShape::Triangle, Color::Hex(0xe04848), {80, 100}));
  SpriteRegistry::Register("Sandbox/sun", [] {
    Sprite s = SpriteRegistry::Shape(SpriteShape::Circle, Color::Hex(0xffe070), {120, 120});
    s.gradient = SpriteGradient::Vertical;
    s.color2 = Color::Hex(0xfff4c0);
    return s;
  }());
  SpriteRegistry::Register("Sandbox/icon", SpriteRegistry::Icon(Color::Hex(0x4a78c8), "3", {110, 110}));
}

// Skeleton data for the two figures (a real game keeps these in content/skeletons/).
void RegisterSkeletons() {
  // The key carries a "skeletons/" prefix that SetSkeletonData leaves out: "Sandbox/hero" there
  // means this entry. The animation names must cover those in kPoses below. json::parse throws on
  // malformed text, so a slip in this literal shows as soon as the scene is built.
  Assets::RegisterData("skeletons/Sandbox/hero", nlohmann::json::parse(R"({
    "figure": {"kind": "humanoid", "body": "#3a7bd5", "accent": "#ffd24a", "height": 1.8, "weapon": "sword",
               "label": "H0"},
    "animations": {"idle": {"duration": 1.2}, "run": {"duration": 0.6}, "attack": {"duration": 0.7},
                   "jump": {"duration": 0.9}, "skill1": {"duration": 1.2}, "die": {"duration": 0.8}}
  })"));
  // Only idle and run exist for this figure, so another animation name needs an entry here first.
  Assets::RegisterData("skeletons/Sandbox/pet", nlohmann::json::parse(R"({
    "figure": {"kind": "beast", "body": "#c07030", "accent": "#ffffff", "height": 0.9},
    "animations": {"idle": {"duration": 1}, "run": {"duration": 0.5}}
  })"));
}

// Registers the art, builds the world and then the screen, and binds the handlers last, when the
// objects they refer to exist.
void Build(Scene& scene) {
  RegisterSprites();
  RegisterSkeletons();

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  // The size is half the view's height, so 5 shows 10 units from top to bottom.
  cam.AddComponent<Camera>().SetOrthographicSize(5);

  // ---- world ----
  GameObject& ground = scene.CreateObject("Ground");
  ground.transform.SetLocalPosition({0, -4.5f});
  ground.AddComponent<SpriteRenderer>().SetSprite("Sandbox/ground");

  GameObject& sun = scene.CreateObject("Sun");
  sun.transform.SetLocalPosition({-1.5f, 2.2f});
  sun.AddComponent<SpriteRenderer>().SetSprite("Sandbox/sun");

  GameObject& crate = scene.CreateObject("Crate");
  crate.transform.SetLocalPosition({3.5f, -2.8f});
  // The health bar is a child of the crate and inherits this scale; its own scale below divides by
  // the same 1.6, so change both together.
  crate.transform.SetLocalScale(1.6f);
  SpriteRenderer& crateSprite = crate.AddComponent<SpriteRenderer>();
  crateSprite.SetSprite("Sandbox/crate");
  // Same value as the first entry of kColours in the colour handler, whose index starts at 0; that
  // is why the first click goes on to blue.
  crateSprite.SetColor(Color::Hex(0xc8904a));
  crateSprite.sortingOrder = 1;

  // Pass 0 makes FlagRight at x = 6.6 turned by -90 degrees, and pass 1 makes FlagLeft at 5.4
  // turned by 90, so the two are mirror images.
  for (int i = 0; i < 2; ++i) {  // the same flag, mirrored
    GameObject& flag = scene.CreateObject(i ? "FlagLeft" : "FlagRight");
    flag.transform.SetLocalPosition({i ? 5.4f : 6.6f, -3.3f});
    flag.transform.SetLocalRotation(i ? 90.f : -90.f);
    flag.AddComponent<SpriteRenderer>().SetSprite("Sandbox/flag");
  }

  // Figures: the hero shows each pose in turn (btnPose), the pet runs beside it.
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform.SetLocalPosition({-1.5f, -4});
  // Puts the hero in front of the crate, whose order is 1.
  hero.AddComponent<SortingGroup>().sortingOrder = 2;
  SkeletonAnim& heroAnim = hero.AddComponent<SkeletonAnim>();
  heroAnim.SetSkeletonData("Sandbox/hero");
  heroAnim.startingAnimation = "idle";
  GameObject& pet = scene.CreateObject("Pet");
  pet.transform.SetLocalPosition({-3.2f, -4});
  SkeletonAnim& petAnim = pet.AddComponent<SkeletonAnim>();
  petAnim.SetSkeletonData("Sandbox/pet");
  petAnim.startingAnimation = "run";

  // A world-space health bar over the crate.
  GameObject& barCanvas = scene.CreateObject("canvasHp", &crate);
  // Measured in the crate's scaled space: 0.85 * 1.6 = 1.36 world units above its middle. As a
  // child of the crate, the bar also rocks with it.
  barCanvas.transform.SetLocalPosition({0, 0.85f});
  // Cancels the crate's 1.6 and makes one canvas unit 0.01 world units, so the 140 by 18 bar
  // measures 1.4 by 0.18 in the world.
  barCanvas.transform.SetLocalScale(0.01f / 1.6f);
  barCanvas.rect.sizeDelta = {140, 18};
  Canvas& wc = barCanvas.AddComponent<Canvas>();
  wc.renderMode = Canvas::Mode::WorldSpace;
  // Higher than the crate's 1 and the hero's 2, so the bar is drawn over both.
  wc.sortingOrder = 5;
  GameObject& barBack = Ui(scene, "Back", barCanvas, {}, {});
  barBack.rect.Stretch();
  barBack.AddComponent<Image>().SetColor(Color::Hex(0x202020, 0.8f));
  // With the anchors stretched below, -4 makes the fill 136 by 14 and leaves a border of 2 on each
  // side.
  GameObject& barFill = Ui(scene, "clipHP", barCanvas, {}, {-4, -4});
  barFill.rect.anchorMin = {0, 0};
  barFill.rect.anchorMax = {1, 1};
  Image& hp = barFill.AddComponent<Image>();
  hp.SetColor(Color::Hex(0x48d058));
  hp.fillMethod = FillMethod::Horizontal;
  // Shows 70% of the width; the rect keeps its full size and only the drawn part shrinks.
  hp.SetFillAmount(0.7f);

  // ---- screen ----
  GameObject& canvasObj = scene.CreateObject("Canvas");
  canvasObj.SetUi(true);
  canvasObj.AddComponent<Canvas>();

  // Zero width plus the anchors set below means the full screen width. The middle sits 70 under
  // the top edge and the height is 140, so the panel touches that edge.
  GameObject& top = Ui(scene, "UpperPanel", canvasObj, {0, -70}, {0, 140});
  top.rect.anchorMin = {0, 1};
  top.rect.anchorMax = {1, 1};
  top.AddComponent<Image>().SetColor(Color::Hex(0x101820, 0.55f));
  Text& title = Label(scene, "textTitle", top, {0, 22}, {900, 64}, "Defence Hero - sandbox", 48);
  title.layout.bold = true;
  // Shared by the four button handlers, each of which overwrites the last message.
  Text& status = Label(scene, "textStatus", top, {0, -34}, {900, 40}, "Click a button", 28, Color::Hex(0xffe070));

  // Anchored to the middle of the left edge: 320 wide around x = 180, it covers 20 to 340 from
  // that edge at any screen width.
  GameObject& left = Ui(scene, "LeftPanel", canvasObj, {180, -50}, {320, 500});
  left.rect.anchorMin = left.rect.anchorMax = {0, 0.5f};
  Image& panel = left.AddComponent<Image>();
  panel.SetColor(Color::Hex(0x101820, 0.5f));

  // The four buttons step down by 100, which leaves 28 between their 72-high faces.
  Button& btnColor = MakeButton(scene, "btnColor", left, {0, 180}, "Colour", Color::Hex(0xf0c040));
  Button& btnFill = MakeButton(scene, "btnFill", left, {0, 80}, "Fill +25%", Color::Hex(0x60c0f0));
  Button& btnLock = MakeButton(scene, "btnLock", left, {0, -20}, "Lock fill", Color::Hex(0xf08080));
  Button& btnPose = MakeButton(scene, "btnPose", left, {0, -120}, "Next pose", Color::Hex(0x90e090));
  Label(scene, "textHint", left, {0, -205}, {300, 40}, "F11: fullscreen", 22, Color::Hex(0xc0c8d0));

  // A progress bar and a radial cooldown sweep over an icon.
  GameObject& bar = Ui(scene, "clipBar", canvasObj, {0, 60}, {520, 36});
  bar.rect.anchorMin = bar.rect.anchorMax = {0.5f, 0};
  bar.AddComponent<Image>().SetColor(Color::Hex(0x202830, 0.9f));
  // Stretched below with 8 taken off each dimension: 512 by 28 inside the 520 by 36 bar, a frame
  // of 4 all round.
  GameObject& barIn = Ui(scene, "Fill", bar, {}, {-8, -8});
  barIn.rect.anchorMin = {0, 0};
  barIn.rect.anchorMax = {1, 1};
  Image& fill = barIn.AddComponent<Image>();
  fill.SetColor(Color::Hex(0x60c0f0));
  fill.fillMethod = FillMethod::Horizontal;
  fill.SetFillAmount(0.25f);

  // The anchors set below pin it to the bottom right corner, so the offset runs left and up from
  // there.
  GameObject& icon = Ui(scene, "IconSkill", canvasObj, {-110, 130}, {110, 110});
  icon.rect.anchorMin = icon.rect.anchorMax = {1, 0};
  Image& iconImg = icon.AddComponent<Image>();
  iconImg.SetSprite("Sandbox/icon");
  // Takes the size from the sprite, which is registered at 110 by 110; a different size there
  // would override the one given above.
  iconImg.SetNativeSize();
  GameObject& sweep = Ui(scene, "LayerSkill1", icon, {}, {});
  sweep.rect.Stretch();
  Image& sweepImg = sweep.AddComponent<Image>();
  sweepImg.SetColor(Color::Hex(0x000000, 0.6f));
  sweepImg.fillMethod = FillMethod::Radial360;
  sweepImg.fillOrigin = 2;
  // The sweep covers the icon, so it has to let the pointer through.
  sweepImg.raycastTarget = false;

  // This line and the next need glyphs beyond basic Latin, so gaps in the font's coverage show up
  // here.
  Label(scene, "textThai", canvasObj, {40, 60}, {700, 44}, "ภาษาไทย: เริ่มเกม", 30);
  Label(scene, "textVietnamese", canvasObj, {40, 10}, {700, 44}, "Tiếng Việt: Bắt đầu trò chơi", 30);

  // ---- behaviour ----
  Ref<Text> statusRef(status);
  // The handlers capture Refs by value, not references to these locals, because they run long
  // after Build has returned. Each Ref is tested before use, so a destroyed widget is skipped.
  Ref<Image> fillRef(fill), sweepRef(sweepImg);
  Ref<SpriteRenderer> crateRef(crateSprite);
  Ref<Button> fillButton(btnFill), lockButton(btnLock);
  btnColor.onClick.Bind([statusRef, crateRef] {
    static const Color kColours[] = {Color::Hex(0xc8904a), Color::Hex(0x5aa0e0), Color::Hex(0xd05060)};
    static const char* kNames[] = {"wood", "blue", "red"};
    static int index = 0;
    // Steps 0, 1, 2 and back to 0. The index is static, so it lives as long as the program, not
    // the scene, and both tables must keep three entries in the same order.
    index = (index + 1) % 3;
    if (crateRef) crateRef->SetColor(kColours[index]);
    if (statusRef) statusRef->SetText(std::string("Crate colour: ") + kNames[index]);
  });
  btnFill.onClick.Bind([statusRef, fillRef] {
    if (!fillRef) return;
    // Starting from 0.25 the clicks give 0.5, 0.75, 1 and then 0. Quarters are exact in binary
    // floating point, so the sum reaches exactly 1 and the test needs no tolerance.
    float f = fillRef->FillAmount() >= 1 ? 0.f : fillRef->FillAmount() + 0.25f;
    fillRef->SetFillAmount(f);
    // Adding 0.5 before the cast rounds to the nearest whole number, so 0.75 prints as 75.
    if (statusRef) statusRef->SetText("Fill " + std::to_string(static_cast<int>(f * 100 + 0.5f)) + "%");
  });
  // Flips whether the fill button can be clicked. The new state is worked out once and then drives
  // the button, the caption and the status text, so the three agree.
  btnLock.onClick.Bind([statusRef, fillButton, lockButton] {
    if (!fillButton) return;
    bool now = !fillButton->Interactable();
    fillButton->SetInteractable(now);
    // The caption names what the next click will do, while the status line reports what this one
    // did.
    if (auto* caption = lockButton ? lockButton->gameObject().FindChild("Text") : nullptr)
      caption->GetComponent<Text>()->SetText(now ? "Lock fill" : "Unlock fill");
    if (statusRef) statusRef->SetText(now ? "Fill button unlocked" : "Fill button locked");
  });

  Ref<SkeletonAnim> heroRef(heroAnim);
  btnPose.onClick.Bind([statusRef, heroRef] {
    static const char* kPoses[] = {"idle", "run", "attack", "jump", "skill1", "die"};
    static int index = 0;
    // Tested before the index moves, so a click without a hero does not use up a pose.
    if (!heroRef) return;
    index = (index + 1) % 6;
    // Indexes into kPoses, so reordering that table means changing these too. The others, skill1
    // included, loop.
    bool once = index == 2 || index == 3 || index == 5;  // attack, jump and die play once
    heroRef->SetAnimation(0, kPoses[index], !once);
    if (statusRef) statusRef->SetText(std::string("Hero: ") + kPoses[index]);
  });

  // The sweep turns like a skill cooldown, and the crate rocks a little.
  Component& clock = canvasObj.AddComponent<Component>();
  // A plain Component serves as the owner of the timer, and 1/60 asks for sixty runs a second.
  clock.ScheduleRepeating("tick", 0, 1.f / 60, [sweepRef, crateRef] {
    // Both motions are computed from the current time and not added up per tick, so a late tick
    // causes a jump but no drift.
    double t = Time::Now();
    // The fraction of t / 4 gives a four-second cycle from full to empty: at t = 5 it is 0.25, so
    // the fill is 0.75, and at t = 8 it is full again.
    if (sweepRef) sweepRef->SetFillAmount(1 - static_cast<float>(t / 4 - static_cast<int>(t / 4)));
    // Swings 8 degrees to either side; the factor 2 makes one full swing last pi seconds, about
    // 3.14.
    if (crateRef) crateRef->transform().SetLocalRotation(static_cast<float>(std::sin(t * 2) * 8));
  });
}

SceneRegistrar reg("Sandbox", Build);
}  // namespace
}  // namespace sandbox_scene
