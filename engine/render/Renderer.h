#pragma once
// The drawing service. It owns one SDL_Renderer: on a desktop window (resizable, vsync, F11 fullscreen) or,
// in headless runs, a software renderer on an offscreen surface, so screenshots come from the same drawing code.
// A frame draws the world (sprites, skeleton figures and world-space canvases, by sorting order) seen through
// the main camera, then the screen-space canvases. Without a target (plain headless runs) it does nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/core/Math.h"
#include "engine/render/View.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Engine;
class Painter;

class Renderer : public EngineService {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Opens the desktop window (needs a video driver). False, logged, on failure.
  bool OpenWindow(const std::string& title, int width, int height, bool vsync = true);
  // Makes an offscreen target of that many pixels (no display needed). False, logged, on failure.
  bool OpenOffscreen(int width, int height);
  bool HasTarget() const { return sdl_ != nullptr; }
  bool Windowed() const { return window_ != nullptr; }
  bool FontsReady() const;
  bool VsyncActive() const { return vsync_; }

  // Offscreen: draw in every frame's render phase too (by default it draws only for screenshots).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }

  void OnRender() override;
  // Draws the current state into the target, without presenting it.
  void DrawFrame();
  // Draws the current state and writes it as a PNG of the target's size. Headless runs get an offscreen
  // target of the reference size on first use. False, logged, if it could not be written.
  bool SaveScreenshot(const std::filesystem::path& file);

  void ToggleFullscreen();
  bool IsFullscreen() const;
  View CurrentView() const;

  Painter* GetPainter() { return painter_.get(); }
  SDL_Window* Window() const { return window_; }
  int64_t FramesDrawn() const { return framesDrawn_; }

 private:
  void LoadFonts();
  void DrawWorld(Painter& painter);
  void Close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  std::unique_ptr<Painter> painter_;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool drawEveryFrame_ = false;
  int64_t framesDrawn_ = 0;
};

}  // namespace eng
