/*
 * Checks that SDL events handed straight to WindowEvents::Handle come out as component notices, as
 * the engine's quit flag and as input state, using a headless engine. The probe appends to the
 * shared g_notices list, which the table test clears before each case and compares in order
 * afterwards. The input test feeds its events first, runs one Step and only then queries Input.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/WindowEvents.h"

using namespace eng;

namespace {
// Outlives the engine of a single case, so it has to be cleared before the next case creates its
// own engine and probe.
std::vector<std::string> g_notices;

// Turns the callbacks into strings, so that both their order and any repeats show up in one list
// comparison.
class LifecycleProbe : public Component {
 public:
  void OnApplicationPause(bool paused) override { g_notices.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { g_notices.push_back("quit"); }
};

// Zero-initialised, so the fields a case does not set, such as the window id, read as 0.
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event App(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

EngineConfig Headless() {
  EngineConfig c;
  c.headless = true;
  return c;
}
}  // namespace

TEST(WindowEvents, LifecycleEventsBecomePauseResumeAndQuitNotices) {
  const SDL_Event minimise = Window(SDL_WINDOWEVENT_MINIMIZED), restore = Window(SDL_WINDOWEVENT_RESTORED);
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> notices;
  } cases[] = {
      {"minimise and restore", {minimise, restore}, {"pause", "resume"}},
      {"one notice per change", {minimise, Window(SDL_WINDOWEVENT_HIDDEN), restore, Window(SDL_WINDOWEVENT_SHOWN)},
       {"pause", "resume"}},
      {"background and foreground", {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERBACKGROUND),
                                     App(SDL_APP_WILLENTERFOREGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
       {"pause", "resume"}},
      {"background then minimised", {App(SDL_APP_DIDENTERBACKGROUND), minimise, restore}, {"pause", "resume"}},
      {"focus changes do nothing", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
      {"restoring a window that was not minimised", {restore, Window(SDL_WINDOWEVENT_MAXIMIZED)}, {}},
      {"quit", {App(SDL_QUIT)}, {"quit"}},
      {"closing the window twice quits once", {Window(SDL_WINDOWEVENT_CLOSE), App(SDL_QUIT)}, {"quit"}},
  };
  // A new engine, probe and event handler per row keep a pause or quit in one row from leaking
  // into the next.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_notices.clear();
    Engine engine(Headless());
    GameObject::Create("probe").AddComponent<LifecycleProbe>();
    WindowEvents events(engine, engine.Service<Input>(), nullptr);
    for (auto& e : c.events) events.Handle(e);
    EXPECT_EQ(g_notices, c.notices);
    // The last expected notice decides the end state: {"pause", "resume"} ends neither paused nor
    // quitting, {"quit"} ends quitting. The empty() test comes first because back() on an empty
    // vector is undefined.
    bool quits = !c.notices.empty() && c.notices.back() == "quit";
    EXPECT_EQ(engine.QuitRequested(), quits);
    EXPECT_EQ(events.Paused(), !c.notices.empty() && c.notices.back() == "pause");
  }
}

TEST(WindowEvents, PointerAndKeysReachTheInputService) {
  Engine engine(Headless());
  Input& input = engine.Service<Input>();
  WindowEvents events(engine, input, nullptr);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 620;  // 100 up from the bottom of a 720-high window
  events.Handle(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  events.Handle(key);
  engine.Step(1.f / 60);
  // The left mouse button is expected to show up as finger 0.
  const Finger* f = input.FindFinger(0);
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->position.x, 100);
  EXPECT_FLOAT_EQ(f->position.y, 100);
  EXPECT_TRUE(input.KeyHeld("Space"));
}
