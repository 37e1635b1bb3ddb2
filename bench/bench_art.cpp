// The art's cost, on the offscreen (software) renderer at 1280 x 720:
//  - a battle frame: a background's three layers and 30 fighters (heroes, enemies of every kind, pets) playing
//    run and attack, drawn once per iteration with their textures already rasterised;
//  - the same frame drawn right after the art cache is emptied: the rasterising a battle's first frame pays;
//  - boot to the first title frame drawn (the title screen's art is rasterised on that first draw).
// With --profile-frames N it draws the battle frame N times for a profiler. With --gallery DIR the program
// renders the review sheets instead (scripts/gallery runs it): a contact sheet per skeleton (every animation at
// six moments), the hero skins, every catalogued icon, the sprite effects (shots, flashes, drops) and every
// background.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationService.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "content/templates/meta/MetaArt.h"
#include "game/core/GameManager.h"
#include "game/core/MenuController.h"

namespace {

// The fixed seed makes random choices repeat from run to run, so timings and sheets stay
// comparable. No data directory is set here; the boot benchmark fills in its own.
eng::EngineConfig Headless() {
  eng::EngineConfig cfg;
  cfg.headless = true;
  cfg.seed = 1;
  return cfg;
}

// An orthographic size of 4.5 is half the height of the view: 9 world units over 720 pixels, so 80
// pixels per unit and 16 units across.
void MakeCamera(float orthoSize) {
  eng::GameObject& cam = eng::GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<eng::Camera>().SetOrthographicSize(orthoSize);
}

// A battle-like field: the forest background and 30 fighters spread along the ground.
void BuildBattle() {
  MakeCamera(4.5f);
  eng::GameObject& bg = eng::GameObject::Create("pointBg");
  eng::Assets::Instantiate("UIGamePlay/bgForest", &bg);
  for (int i = 0; i < 30; ++i) {
    // Indices 0 to 3 alternate sword and gun heroes, 4 to 24 are enemies and 25 to 29 are pet_0 to
    // pet_4. The 21 enemies wrap over 19 kinds, so i = 23 is enemy_0 again.
    std::string path = i < 4 ? (i % 2 ? "hero_gun" : "hero_sword") : i < 25 ? "enemy_" + std::to_string((i - 4) % 19)
                                                                            : "pet_" + std::to_string(i - 25);
    eng::GameObject& o = eng::GameObject::Create("Fighter" + std::to_string(i));
    o.transform.SetLocalPosition({-7.5f + 0.5f * i, -1.f + (i >= 25 ? 1.5f : 0.f)});
    auto& a = o.AddComponent<eng::SkeletonAnim>();
    a.SetSkeletonData(path);
    a.SetAnimation(0, i % 3 ? "run" : "attack", true);
    a.SetFlipX(i % 2 == 1);
  }
}

// The battle field on a fresh offscreen renderer, stepped into life.
eng::Renderer& OpenBattle(eng::Engine& engine) {
  auto& r = engine.Service<eng::Renderer>();
  r.OpenOffscreen(1280, 720);
  BuildBattle();
  engine.StepFrames(2);
  return r;
}

// Times drawing alone: the step that moves the poses on runs with the timer paused, so each timed
// draw shows a new moment without charging for animation.
void BM_Draw30FighterBattleFrame(benchmark::State& state) {
  eng::Log::SetMinLevel(eng::LogLevel::Error);
  eng::Engine engine(Headless());
  eng::Renderer& r = OpenBattle(engine);
  r.DrawFrame();  // rasterise once
  for (auto _ : state) {
    state.PauseTiming();
    engine.Step(1.f / 60);
    state.ResumeTiming();
    r.DrawFrame();
  }
  state.counters["fighters"] = 30;
}
BENCHMARK(BM_Draw30FighterBattleFrame)->Unit(benchmark::kMillisecond);

void BM_FirstBattleFrameRasterisingItsArt(benchmark::State& state) {
  eng::Log::SetMinLevel(eng::LogLevel::Error);
  eng::Engine engine(Headless());
  eng::Renderer& r = OpenBattle(engine);
  for (auto _ : state) {
    state.PauseTiming();
    r.GetPainter()->Art().Clear();
    state.ResumeTiming();
    r.DrawFrame();
  }
  // The cache was emptied before the last draw, so this counts what one frame put into it, not a
  // sum over iterations.
  state.counters["textures"] = static_cast<double>(r.GetPainter()->Art().CachedTextures());
}
BENCHMARK(BM_FirstBattleFrameRasterisingItsArt)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BootToFirstTitleFrameDrawn(benchmark::State& state) {
  eng::Log::SetMinLevel(eng::LogLevel::Error);
  for (auto _ : state) {
    state.PauseTiming();
    // The process id keeps two runs at once from sharing a directory; emptying it first gives each
    // iteration a boot without a saved profile.
    auto dir = std::filesystem::temp_directory_path() / ("bench-art-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // These are static and outlive the engine of the previous iteration, so they are put back
    // before each boot.
    GameManager::ResetProfile();
    GameManager::ResetRun();
    MenuController::directStage = -1;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    {
      eng::EngineConfig cfg = Headless();
      cfg.dataDir = dir;
      eng::Engine engine(cfg);
      auto& r = engine.Service<eng::Renderer>();
      r.OpenOffscreen(1280, 720);
      eng::SceneManager::LoadScene(eng::SceneManager::FirstScene());
      bool inMenu = false;
      // The scene name is read before the step, so after Menu becomes active one more step runs
      // and the title screen has had a frame before it is drawn. The limit of 3600 frames ends the
      // wait if Menu never comes.
      while (!inMenu && engine.Clock().frameCount < 60 * 60) {
        inMenu = eng::SceneManager::ActiveSceneName() == "Menu";
        engine.Step(engine.Config().fixedFrameDt);
      }
      r.DrawFrame();
      // Taken before the closing brace destroys the engine, so teardown is left out of the
      // reported time.
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      state.PauseTiming();
    }
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToFirstTitleFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The battle frame drawn `frames` times and nothing else, for a profiler (callgrind counts the same
// instructions however loaded the machine is): run it with two counts and divide the difference.
int ProfileFrames(int frames) {
  // The first draw also rasterises the art, so both counts should be at least 1 for that cost to
  // cancel out: runs of 100 and 300 differ by exactly 200 steps and draws.
  eng::Log::SetMinLevel(eng::LogLevel::Error);
  eng::Engine engine(Headless());
  eng::Renderer& r = OpenBattle(engine);
  for (int i = 0; i < frames; ++i) {
    engine.Step(1.f / 60);
    r.DrawFrame();
  }
  return 0;
}

// ---- gallery ----

eng::GameObject& Canvas() {
  eng::GameObject& c = eng::GameObject::Create("Canvas");
  c.SetUi(true);
  c.AddComponent<eng::Canvas>();
  return c;
}

// Anchors and pivot sit at the parent's lower left corner, so r gives the cell's own lower left
// corner and its size, with y growing upward. The sheets' layout sums rely on this.
eng::GameObject& Cell(eng::GameObject& parent, const std::string& name, eng::Rect r) {
  eng::GameObject& o = eng::GameObject::CreateUi(name, &parent);
  o.rect.anchorMin = o.rect.anchorMax = o.rect.pivot = {0, 0};
  o.rect.anchoredPosition = {r.x, r.y};
  o.rect.sizeDelta = {r.w, r.h};
  return o;
}

void Caption(eng::GameObject& parent, const std::string& text, eng::Rect r, float size = 16) {
  auto& t = Cell(parent, "Caption", r).AddComponent<eng::Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(eng::Color::Hex(0x1d1b26));
  t.layout.bestFit = true;
}

void Backdrop(eng::GameObject& canvas) {
  Cell(canvas, "Backdrop", {0, 0, 1280, 720}).AddComponent<eng::Image>().SetColor(eng::Color::Hex(0xe8ecf2));
}

// The step gives objects just created a frame to start and be laid out before the picture is
// taken. The path is printed only if the file was saved.
void Shoot(eng::Engine& engine, const std::filesystem::path& file) {
  engine.Step(1.f / 60);
  if (engine.Service<eng::Renderer>().SaveScreenshot(file)) std::cout << file.string() << "\n";
}

// Loops over a copy of the root list, so destroying objects cannot disturb the iteration. Cameras
// are roots too, so the next sheet that needs one must make its own.
void ClearScene(eng::Engine& engine) {
  for (eng::GameObject* o : std::vector<eng::GameObject*>(engine.ActiveScene().Roots())) engine.Destroy(*o);
  engine.Step(1.f / 60);
}

// One row per animation, six moments each.
void ContactSheet(eng::Engine& engine, const std::string& skeleton, const std::string& skin,
                  const std::filesystem::path& file) {
  auto data = eng::AnimationService::Get().Load(skeleton);
  if (!data) return;
  eng::GameObject& c = Canvas();
  Backdrop(c);
  const auto& anims = data->Animations();
  const int rows = std::max<int>(1, static_cast<int>(anims.size()));
  // At least one row is assumed above, so this never divides by zero. Up to four animations get
  // the full 170; five get 690 / 5 = 138 each.
  const float rowH = std::min(170.f, 690.f / rows);
  Caption(c, skeleton + (skin.empty() ? "" : " / " + skin), {0, 695, 1280, 24}, 20);
  // The second test matters when there are no animations: rows is still 1, but nothing may be
  // indexed.
  for (int a = 0; a < rows && a < static_cast<int>(anims.size()); ++a) {
    float y = 690 - rowH * (a + 1);
    Caption(c, anims[static_cast<size_t>(a)].name, {0, y, 150, rowH}, 18);
    for (int k = 0; k < 6; ++k) {
      eng::GameObject& cell = Cell(c, "Cell", {160 + k * 186.f, y + 4, 180, rowH - 8});
      auto& sk = cell.AddComponent<eng::SkeletonAnim>();
      sk.SetSkeletonData(skeleton);
      if (!skin.empty()) sk.SetSkin(skin);
      sk.SetAnimation(0, anims[static_cast<size_t>(a)].name, false);
      // Moments are spread evenly from start to end: a 2 s animation is sampled at 0, 0.4, 0.8 and
      // so on, each scaled by 0.999 so the last, 1.998, stays short of the end.
      sk.Advance(anims[static_cast<size_t>(a)].duration * k / 5.f * 0.999f);
      // Freezes the pose, so the step taken by Shoot doesn't move it.
      sk.SetTimeScale(0);
    }
  }
  Shoot(engine, file);
  ClearScene(engine);
}

void Skins(eng::Engine& engine, const std::string& skeleton, const std::filesystem::path& file) {
  auto data = eng::AnimationService::Get().Load(skeleton);
  if (!data) return;
  eng::GameObject& c = Canvas();
  Backdrop(c);
  const auto& skins = data->Skins();
  for (size_t i = 0; i < skins.size(); ++i) {
    float x = 10 + (i % 10) * 126.f, y = 370 - (i / 10) * 350.f;
    eng::GameObject& cell = Cell(c, "Cell", {x, y + 30, 120, 300});
    auto& sk = cell.AddComponent<eng::SkeletonAnim>();
    sk.SetSkeletonData(skeleton);
    sk.SetSkin(skins[i]);
    sk.SetTimeScale(0);
    Caption(c, skins[i], {x, y, 120, 26}, 14);
  }
  Shoot(engine, file);
  ClearScene(engine);
}

// Every catalog picture, 60 to a sheet: icons.png, icons_2.png, ...
void Icons(eng::Engine& engine, const std::filesystem::path& dir) {
  // Runs before the catalogue is read, so that any pictures it registers are listed too.
  MetaArt::EnsureArt();
  const auto paths = eng::SpriteRegistry::CatalogPaths();
  constexpr size_t kPerSheet = 60;
  for (size_t first = 0; first < paths.size(); first += kPerSheet) {
    eng::GameObject& c = Canvas();
    Backdrop(c);
    for (size_t k = 0; k < kPerSheet && first + k < paths.size(); ++k) {
      // Twelve columns by five rows: the last cell, k = 59, lands at x = 1165, y = 20. The caption
      // takes the bottom 20 units and the icon sits above it, centred in the 104 width.
      float x = 10 + (k % 12) * 105.f, y = 580 - (k / 12) * 140.f;
      auto& img = Cell(c, "Icon", {x + 16, y + 24, 72, 72}).AddComponent<eng::Image>();
      img.SetSprite(eng::SpriteRegistry::Find(paths[first + k]));
      Caption(c, paths[first + k], {x, y, 104, 20}, 11);
    }
    const size_t sheet = first / kPerSheet + 1;
    Shoot(engine, dir / (sheet == 1 ? std::string("icons.png") : "icons_" + std::to_string(sheet) + ".png"));
    ClearScene(engine);
  }
}

// The battle field's pieces at the battle's scale: both bases in their three states, the ledges of every land,
// the support plane with its box and the allied unit.
void World(eng::Engine& engine, const std::filesystem::path& file) {
  MakeCamera(4.5f);
  eng::Camera::Main()->backgroundColor = eng::Color::Hex(0xe8ecf2);
  auto picture = [](const std::string& path, eng::Vec2 at, eng::Vec2 size, bool flip = false) {
    eng::GameObject& o = eng::GameObject::Create(path);
    o.transform.SetPosition(at);
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.SetSprite(path);
    r.size = size;
    r.flipX = flip;
  };
  const char* states[] = {"intact", "damaged", "ruined"};
  for (int i = 0; i < 3; ++i) {
    picture(std::string("World/base_mine_") + states[i], {-7 + 2.5f * i, 2.6f}, {2.08f, 2.72f});
    picture(std::string("World/base_monster_") + states[i], {0.6f + 2.6f * i, 2.6f}, {2.32f, 2.64f});
  }
  const char* lands[] = {"forest", "kingdom", "ice", "desert", "oldtower", "gold"};
  for (int i = 0; i < 6; ++i) {
    // A ledge is a middle 1 unit wide with half-unit caps centred 0.75 to each side, so their
    // edges meet at 0.5. The right cap is the left one mirrored.
    const float x = -6.6f + 2.65f * i, y = -0.6f;
    picture(std::string("World/ledge_") + lands[i] + "_cap", {x - 0.75f, y}, {0.5f, 0.6f});
    picture(std::string("World/ledge_") + lands[i] + "_mid", {x, y}, {1, 0.6f});
    picture(std::string("World/ledge_") + lands[i] + "_cap", {x + 0.75f, y}, {0.5f, 0.6f}, true);
  }
  eng::Assets::Instantiate("UIGamePlay/PlaneSupport", eng::Vec2{-4, -4.4f});
  for (int i = 0; i < 3; ++i) {
    eng::GameObject& o = eng::GameObject::Create("Ally");
    o.transform.SetPosition({2.5f + 2 * i, -4.3f});
    auto& a = o.AddComponent<eng::SkeletonAnim>();
    a.SetSkeletonData("unit_ally");
    a.SetAnimation(0, i == 0 ? "stand" : i == 1 ? "walk" : "attack1", true);
    // Moves each pose 0.3 s into its animation before freezing it, so walk and attack are caught
    // in motion.
    a.Advance(0.3f);
    a.SetTimeScale(0);
  }
  Shoot(engine, file);
  ClearScene(engine);
}

// The effects built as sprites (shots, flashes, drops), each template placed in the world as the game spawns it.
void Effects(eng::Engine& engine, const std::filesystem::path& file) {
  MakeCamera(4.5f);  // 80 canvas units per world unit, the world's origin in the middle
  eng::GameObject& c = Canvas();
  const std::vector<std::string> templates = {
      "BulletPlayer/BulletGun1_0", "BulletPlayer/BulletGun2_1", "BulletPlayer/BulletGun3_2", "BulletPlayer/BulletGun1_3",
      "BulletPlayer/Eff_Gun_BulletGun1_0", "BulletPlayer/Eff_Gun_BulletGun3_2", "BulletPlayer/BulletGun4",
      "BulletPlayer/BulletGun5", "BulletOther/Bullet_Enemy2", "BulletOther/Bullet_Enemy8", "BulletOther/Bullet_Boss12",
      "BulletOther/Bullet_Boss14", "BulletOther/Bullet_Boss15", "BulletOther/BulletPet1", "BulletOther/BulletPet2",
      "BulletOther/BulletPet5", "UIGamePlay/BulletSpecial", "UIGamePlay/EffHitHero", "UIGamePlay/EffItemDrop",
      "UIGamePlay/Coin"};
  for (size_t i = 0; i < templates.size(); ++i) {
    const float col = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
    const eng::Vec2 at{-6.5f + 4 * col, 3.2f - 1.6f * row};
    const bool laser = templates[i].find("BulletGun4") != std::string::npos ||
                       templates[i].find("BulletGun5") != std::string::npos;
    if (eng::GameObject* o = eng::Assets::Instantiate(templates[i], laser ? at - eng::Vec2{1.4f, 0} : at)) {
      if (laser) o->transform.SetLocalScale({0.45f, 1});  // the beam runs far: shown shortened
      // Without gravity a shot or drop doesn't fall during the step Shoot takes.
      if (auto* body = o->GetComponent<eng::Body>()) body->SetGravityScale(0);
    }
    // Turns world units into canvas units, 80 to one from the centre: the caption lies 0.75 units
    // below its effect, so the top row at y = 3.2 is captioned at 360 + 80 * 2.45 = 556.
    Caption(c, templates[i], {40 + 320 * col, 360 + 80 * (at.y - 0.75f), 240, 18}, 13);
  }
  Shoot(engine, file);
  ClearScene(engine);
}

// One engine draws all the sheets in turn, so each helper must empty the scene before it returns;
// what it left would show in the next picture.
int Gallery(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  eng::Log::SetMinLevel(eng::LogLevel::Warning);
  eng::Engine engine(Headless());
  engine.Service<eng::Renderer>().OpenOffscreen(1280, 720);
  Icons(engine, dir);
  Effects(engine, dir / "effects.png");
  World(engine, dir / "world.png");
  for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::ContentDir() / "skeletons")) {
    std::string name = entry.path().stem().string();
    // Only .json files get a sheet; names beginning with rig_ and enemy_base itself are passed
    // over. For example, hero_gun.json becomes fighter_hero_gun.png.
    if (entry.path().extension() != ".json" || name.rfind("rig_", 0) == 0 || name == "enemy_base") continue;
    ContactSheet(engine, name, "", dir / ("fighter_" + name + ".png"));
  }
  Skins(engine, "hero_sword", dir / "skins_hero_sword.png");
  Skins(engine, "hero_gun", dir / "skins_hero_gun.png");
  for (const char* bg : {"bgForest", "bgKingdom", "bgIce", "bgDesert", "bgOldTower", "bgForestDefense",
                         "bgKingdomDefense", "bgIceDefense", "bgDesertDefense", "bgOldTowerDefense", "bgGold"}) {
    MakeCamera(4.5f);
    eng::GameObject& root = eng::GameObject::Create("pointBg");
    eng::Assets::Instantiate(std::string("UIGamePlay/") + bg, &root);
    Shoot(engine, dir / (std::string("background_") + bg + ".png"));
    ClearScene(engine);
  }
  return 0;
}

}  // namespace

// The program's own modes are looked for before the benchmark library sees the arguments, and the
// gallery wins if both are given. A flag counts only with a value after it; a frame count that
// isn't a number reads as 0, and a negative one is raised to 0.
int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--gallery") == 0) return Gallery(argv[i + 1]);
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--profile-frames") == 0) return ProfileFrames(std::max(0, std::atoi(argv[i + 1])));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
