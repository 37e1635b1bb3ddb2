#pragma once
// Everything that puts pixels on an SDL_Renderer: convex polygons with flat, gradient or pattern colour,
// sprites, and text. Callers give local coordinates plus the affine map to canvas units; the painter maps canvas
// units to pixels through the View. The window and the offscreen screenshot target share this code.
#include <SDL2/SDL_rect.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/View.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;


namespace eng {

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct TextLayout {
  float fontSize = 28;  // line height in local units
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;      // break lines at the rectangle's width
  bool bestFit = false;  // shrink (down to minSize) until the text fits the rectangle
  float minSize = 10;
  bool bold = false;
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts a frame: bars black, canvas area in `background`, drawing clipped to the canvas area.
  void Begin(const View& view, Color background);
  void End();
  const View& GetView() const { return view_; }
  TextRenderer& Text() { return text_; }
  ArtLibrary& Art() { return art_; }
  SDL_Renderer* Sdl() const { return renderer_; }
  // The surface a software renderer draws into (nullptr: none, or a GPU). With one, pictures that are turned or
  // mirrored are drawn straight into it (TurnedBlit), far cheaper than as the renderer's textured triangles.
  void SetSurfaceTarget(SDL_Surface* target);

  // A convex polygon in local coordinates.
  struct Paint {
    Color color = Color::White();
    Color color2 = Color::White();
    SpriteGradient gradient = SpriteGradient::None;
    Rect area;  // the gradient and the texture span this local rectangle
    SDL_Texture* texture = nullptr;
  };
  void FillPolygon(const Polygon& local, const Affine& toCanvas, const Paint& paint);
  void FillRect(const Rect& local, const Affine& toCanvas, Color color);

  // The sprite stretched over rect. pixelToLocal converts the sprite's pixel measures (corner radius, outline)
  // into rect's units.
  void DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                  const Fill& fill = {});
  // Returns the canvas rectangle of the text's visible pixels (empty when nothing was drawn), so layouts can
  // be checked against what shows.
  Rect DrawText(const std::string& text, const TextLayout& layout, const Affine& toCanvas, const Rect& rect,
                Color color);

  // An art file stretched over rect (local units), colour-multiplied by tint; false when the file cannot be
  // drawn (the caller draws a stand-in). silhouette: the picture's shape in the tint's colour (hit flashes).
  bool DrawArt(const std::string& file, const Affine& toCanvas, const Rect& rect, Color tint, const Fill& fill = {},
               bool silhouette = false);

  // Pixels per local unit under toCanvas (text is rendered at this resolution).
  float PixelsPerUnit(const Affine& toCanvas) const { return toCanvas.Scale() * view_.scale; }

 private:
  SDL_Texture* PatternTexture(SpritePattern p);
  void DrawShape(const Sprite& s, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                 const Fill& fill);
  void DrawStandIn(const Sprite& s, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                   const Fill& fill);
  void Textured(SDL_Texture* tex, const std::array<Vec2, 4>& canvasCorners, Color color, bool flipU);
  // An upright picture over dst (pixels).
  void Copy(const ArtLibrary::Picture& pic, const Rect& dst, Color tint);

  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
  View view_;
  SDL_Rect clip_{0, 0, 1280, 720};  // the canvas area, in pixels
  TextRenderer text_;
  ArtLibrary art_;
  std::array<SDL_Texture*, 5> patterns_{};
  std::vector<SDL_Vertex> verts_;  // scratch, kept between polygons to save allocations
  std::vector<int> indices_;
};

}  // namespace eng
