/*
 * Keeps a drawing target alive, either a window or an offscreen surface, and paints each frame
 * into it. Opening either kind first tears down the previous one, then builds the SDL renderer and
 * finally the painter, which holds textures of that renderer. OnRender decides whether a frame is
 * due and DrawFrame paints it: the world first, then the screen interface on top. Screenshots run
 * the same DrawFrame and save its pixels, so they depend on no earlier frame.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Painter.h"
#include "engine/render/SkeletonFigure.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Renderer::Renderer(Engine&) {}

Renderer::~Renderer() { Close(); }

void Renderer::Close() {
  // Teardown runs from dependant to owner: painter, SDL renderer, then the surface or window the
  // renderer draws into. Each handle is cleared as it goes, so calling this twice, or on a
  // half-opened target, does nothing extra.
  painter_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void Renderer::LoadFonts() {
  FontLocator locator;
  painter_->Text().LoadFonts(locator);
}

bool Renderer::FontsReady() const { return painter_ && painter_->Text().HasFonts(); }

bool Renderer::OpenWindow(const std::string& title, int width, int height, bool vsync) {
  // Opening again replaces the current target, whichever kind it was.
  Close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("render: cannot start SDL video: ", SDL_GetError());
    return false;
  }
  // Set only once the subsystem has started, so that Close pairs each successful start with
  // exactly one quit.
  videoStarted_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before the painter makes
  // any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 64),
                             std::max(height, 36), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error("render: cannot open a window: ", SDL_GetError());
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdl_ = SDL_CreateRenderer(window_, -1, flags);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);  // no GPU driver: still playable
  if (!sdl_) {
    Log::Error("render: cannot create a renderer: ", SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  // Records what the driver granted, not what was asked for: the software fallback above is
  // created without the vsync flag.
  if (SDL_GetRendererInfo(sdl_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  painter_ = std::make_unique<Painter>(sdl_);
  LoadFonts();
  return true;
}

bool Renderer::OpenOffscreen(int width, int height) {
  Close();
  // A surface needs at least one pixel each way, so zero or negative sizes become 1. The video
  // subsystem is not started on this path.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error("render: cannot create an offscreen surface: ", SDL_GetError());
    return false;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    Log::Error("render: cannot create the offscreen renderer: ", SDL_GetError());
    Close();
    return false;
  }
  painter_ = std::make_unique<Painter>(sdl_);
  painter_->SetSurfaceTarget(surface_);
  LoadFonts();
  return true;
}

View Renderer::CurrentView() const {
  // Without a target the view is fitted to the reference size, so callers can still convert
  // coordinates. With one, the size is in output pixels, which on a high-density display can
  // exceed the window's own size.
  int w = static_cast<int>(View::kReferenceWidth), h = static_cast<int>(View::kReferenceHeight);
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  return View::Fit(w, h);
}

void Renderer::ToggleFullscreen() {
  if (!window_) return;
  bool full = IsFullscreen();
  // Zero flags return to a normal window. The desktop variant covers the screen without changing
  // the display mode.
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warn("render: cannot switch fullscreen: ", SDL_GetError());
}

bool Renderer::IsFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Renderer::OnRender() {
  if (!sdl_) return;
  if (window_) {
    // A minimized window shows nothing, so the frame is neither drawn nor presented and the frame
    // count stays put.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
    DrawFrame();
    SDL_RenderPresent(sdl_);
  } else if (drawEveryFrame_) {
    DrawFrame();
  }
}

namespace {
// Something drawn in the world pass, ordered by sorting order, then by place in the hierarchy.
struct WorldItem {
  int order;
  size_t seq;
  // Exactly one of these three pointers is set per item; the paint loop picks the drawing call by
  // testing which.
  const SpriteRenderer* sprite = nullptr;
  const SkeletonAnim* figure = nullptr;
  const Canvas* canvas = nullptr;
};
}  // namespace

void Renderer::DrawWorld(Painter& painter) {
  Camera* cam = Camera::Main();
  // A scene without a main camera is still drawn, through the default mapping.
  const Affine worldToCanvas = cam ? cam->WorldToCanvas() : Camera::DefaultWorldToCanvas();
  Engine& e = Engine::Get();
  UiSystem* ui = e.FindService<UiSystem>();
  // The interface module keeps the canvases; the walk stops at each (the module draws what is below it) and
  // places the world-space ones among the sprites.
  std::vector<Canvas*> worldCanvases, screenCanvases;
  if (ui) {
    worldCanvases = ui->WorldCanvases();
    screenCanvases = ui->ScreenCanvases();
  }
  auto canvasOf = [](const std::vector<Canvas*>& list, const GameObject* o) -> Canvas* {
    for (Canvas* c : list)
      if (&c->gameObject() == o) return c;
    return nullptr;
  };
  // The walk uses an explicit stack in place of recursion. Roots and children are pushed in
  // reverse so that they pop in their natural order, parent before children.
  std::vector<WorldItem> items;
  std::vector<GameObject*> stack;
  // The stack is emptied for the active scene before the persistent one is pushed, so at equal
  // order persistent objects paint over the active scene's.
  for (Scene* s : {&e.ActiveScene(), &e.PersistentScene()}) {
    for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Skipping here drops the whole subtree, since children are pushed only at the end of the
      // loop. A disabled component, by contrast, hides just itself.
      if (o->IsDestroyed() || !o->ActiveSelf()) continue;
      if (Canvas* c = canvasOf(worldCanvases, o)) {
        items.push_back({c->sortingOrder, items.size(), nullptr, nullptr, c});
        continue;
      }
      // These are painted later by DrawScreen, above the whole world; walking into them would draw
      // their contents twice.
      if (canvasOf(screenCanvases, o)) continue;
      for (SpriteRenderer* r : o->GetComponents<SpriteRenderer>())
        if (r->Enabled()) items.push_back({r->sortingOrder, items.size(), r, nullptr, nullptr});
      // A figure takes its order from the sorting group lookup on its object, while sprites and
      // canvases carry their own.
      for (SkeletonAnim* a : o->GetComponents<SkeletonAnim>())
        if (a->Enabled()) items.push_back({SortingGroup::OrderFor(*o), items.size(), nullptr, a, nullptr});
      for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(*it);
    }
  }
  // Stability is what keeps hierarchy order among equals. Items walked as A(0), B(5), C(0) paint
  // as A, C, B, so C covers A and B covers both.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
  for (const WorldItem& it : items) {
    if (it.sprite) it.sprite->Paint(painter, worldToCanvas);
    else if (it.figure) SkeletonFigure::DrawInWorld(painter, *it.figure, worldToCanvas);
    else if (it.canvas) ui->DrawWorldCanvas(*it.canvas, painter);
  }
}

void Renderer::DrawFrame() {
  // Both are needed: the painter issues the calls, the SDL renderer receives them.
  if (!sdl_ || !painter_) return;
  Camera* cam = Camera::Main();
  painter_->Begin(CurrentView(), cam ? cam->backgroundColor : Camera::kDefaultBackground);
  DrawWorld(*painter_);
  if (UiSystem* ui = Engine::Get().FindService<UiSystem>()) ui->DrawScreen(*painter_);
  painter_->End();
  ++framesDrawn_;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  if (!sdl_ && !OpenOffscreen(static_cast<int>(View::kReferenceWidth), static_cast<int>(View::kReferenceHeight)))
    return false;
  // The frame is not presented, so a window's pixels can be read back below while they are still
  // in the back buffer.
  DrawFrame();
  SDL_RenderFlush(sdl_);  // drawing may be batched; the surface must hold the whole frame
  // Offscreen, the target surface already is the picture and is saved without a copy. Only the
  // window path allocates one, in `read`, and only that copy is freed here; surface_ stays owned
  // by the renderer.
  SDL_Surface* shot = surface_;
  SDL_Surface* read = nullptr;
  if (!surface_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      Log::Error("render: cannot read the window's pixels: ", SDL_GetError());
      if (read) SDL_FreeSurface(read);
      return false;
    }
    shot = read;
  }
  bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) Log::Error("render: cannot write screenshot '", file.string(), "': ", IMG_GetError());
  if (read) SDL_FreeSurface(read);
  return ok;
}

}  // namespace eng
