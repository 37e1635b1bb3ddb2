#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SlicedArt.h"
#include "engine/render/TurnedBlit.h"

namespace eng {
namespace {
// Infinity and NaN both become 0, and the rest is clamped before the cast, so a wild colour cannot
// wrap around: 0.5 gives 128 and 1.7 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp(std::isfinite(v) ? v : 0, 0, 1) * 255)); }
// Bound on pixel coordinates: a shape with a corner beyond it is dropped whole. It also caps the
// wrap width of text.
constexpr float kFarPixels = 1e6f;
constexpr float kMaxTextPixels = 512;

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Evaluated per vertex and blended between vertices by the renderer. A vertical gradient has color
// at the bottom edge and color2 at the top: with area.y 10 and height 20, a point at y 15 gets t =
// 0.25. A zero-sized area gives plain color instead of dividing by zero.
Color GradientAt(const Painter::Paint& p, Vec2 local) {
  if (p.gradient == SpriteGradient::None) return p.color;
  float t = p.gradient == SpriteGradient::Vertical ? (p.area.h != 0 ? (local.y - p.area.y) / p.area.h : 0)
                                                   : (p.area.w != 0 ? (local.x - p.area.x) / p.area.w : 0);
  return Color::Lerp(p.color, p.color2, Clamp(t, 0, 1));
}

// A deterministic value in [0, 1) per texel, for the noise pattern.
float Hash(int x, int y) {
  // Unsigned arithmetic, because its overflow wraps in a defined way where signed overflow would
  // not.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 16 bits reach at most 65535, so the result stays below 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65536.f;
}

// Grey level of a pattern texel (the sprite's colour multiplies it).
float PatternValue(SpritePattern p, int x, int y, int size) {
  // Eight tiles to a side, 16 texels each at size 128. A size below 8 would make this 0 and the
  // divisions below invalid.
  const int tile = size / 8;
  switch (p) {
    // Neighbouring tiles differ in the parity of their tile sum: texel (20, 5) lies in tile (1,
    // 0), sum 1, and is light; (5, 5) has sum 0 and is dark.
    case SpritePattern::Checker: return ((x / tile + y / tile) % 2) ? 1.f : 0.72f;
    case SpritePattern::Stripes: return (((x + y) / tile) % 2) ? 1.f : 0.7f;
    case SpritePattern::Dots: {
      // Offset from the tile's centre; the half texel makes the dot symmetric in an even-sized
      // tile. With 16-texel tiles the dot covers squared distances below 25.6, a radius of about 5
      // texels.
      float cx = (x % tile) - tile / 2.f + 0.5f, cy = (y % tile) - tile / 2.f + 0.5f;
      return cx * cx + cy * cy < tile * tile / 10.f ? 0.65f : 1.f;
    }
    // Halving the coordinates gives grains of 2 by 2 texels, with greys from 0.75 up to just under
    // 1.
    case SpritePattern::Noise: return 0.75f + 0.25f * Hash(x / 2, y / 2);
    case SpritePattern::None: break;
  }
  return 1;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer), art_(renderer) {}

// The pattern textures belong to the renderer, which is not destroyed here, so the renderer has to
// outlive the painter.
Painter::~Painter() {
  for (auto* t : patterns_)
    if (t) SDL_DestroyTexture(t);
}

void Painter::SetSurfaceTarget(SDL_Surface* target) {
  // An unsupported surface counts as no surface, which sends turned pictures down the polygon
  // path. The art library is asked to keep pixels just while a direct blit could use them.
  target_ = TurnedBlit::Supports(target) ? target : nullptr;
  art_.KeepPixels(target_ != nullptr);
}

void Painter::Begin(const View& view, Color background) {
  view_ = view;
  // A clip left over from earlier drawing would cut the background fill below.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect area{static_cast<int>(std::lround(view.offsetX)), static_cast<int>(std::lround(view.offsetY)),
                static_cast<int>(std::lround(View::kReferenceWidth * view.scale)),
                static_cast<int>(std::lround(View::kReferenceHeight * view.scale))};
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, &area);
  // Kept in pixels so DrawArt and Copy can cull and crop against the same rectangle the renderer
  // clips to.
  clip_ = area;
  // Untextured geometry takes its blend mode from the renderer, so translucent flat polygons
  // depend on this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::End() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  art_.EndFrame();
}

bool Painter::DrawArt(const std::string& file, const Affine& toCanvas, const Rect& rect, Color tint, const Fill& fill,
                      bool silhouette) {
  Rect r = rect;
  // A negative size is turned into the same area with a positive one, without mirroring: x 10 with
  // w -4 becomes x 6 with w 4.
  if (r.w < 0) { r.x += r.w; r.w = -r.w; }
  if (r.h < 0) { r.y += r.h; r.h = -r.h; }
  if (r.w == 0 || r.h == 0) return true;
  // Where it lands, in pixels: nothing outside the drawing area is rasterised or drawn.
  Vec2 corner[4] = {view_.ToPixel(toCanvas.Apply({r.x, r.y})), view_.ToPixel(toCanvas.Apply({r.x + r.w, r.y})),
                    view_.ToPixel(toCanvas.Apply({r.x + r.w, r.y + r.h})), view_.ToPixel(toCanvas.Apply({r.x, r.y + r.h}))};
  float x0 = corner[0].x, x1 = x0, y0 = corner[0].y, y1 = y0;
  for (const Vec2& c : corner) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return true;
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  // This tests the bounding box, so a turned picture may pass although just its box, not the
  // picture, touches the drawing area.
  if (x1 <= clip_.x || y1 <= clip_.y || x0 >= clip_.x + clip_.w || y0 >= clip_.y + clip_.h) return true;
  // Rasterised at the size it lands on screen, so it stays sharp at every window size.
  Vec2 ex = toCanvas.ApplyVector({r.w, 0}), ey = toCanvas.ApplyVector({0, r.h});
  // Lengths of the mapped edges, so turning a picture does not change the size asked for: a width
  // mapped to (3, 4) at view scale 2 asks for 10 pixels.
  float pw = std::sqrt(ex.x * ex.x + ex.y * ex.y) * view_.scale, ph = std::sqrt(ey.x * ey.x + ey.y * ey.y) * view_.scale;
  if (!std::isfinite(pw) || !std::isfinite(ph)) return true;
  const ArtLibrary::Picture pic = art_.Find(file, pw, ph, silhouette);
  // Checked before the tint, so a missing file is reported even when the picture would be
  // invisible.
  if (!pic.texture) return false;
  if (tint.a <= 0) return true;
  // Upright and unmirrored (backgrounds, icons, most sprites): a plain copy of the part on screen.
  const bool square = std::fabs(toCanvas.b) < 1e-6f && std::fabs(toCanvas.c) < 1e-6f;
  // With no turn or mirroring, the bounding box found above is exactly the picture's destination.
  if (square && toCanvas.a > 0 && toCanvas.d > 0 && fill.method == FillMethod::None) {
    Copy(pic, {x0, y0, x1 - x0, y1 - y0}, tint);
    return true;
  }
  // Turned, into a software target: straight into its pixels, after what the renderer still holds. (A square
  // mirrored picture stays with the renderer, which copies it as its upright neighbours are copied, seams
  // matching.)
  if (target_ && pic.pixels && !square && fill.method == FillMethod::None) {
    SDL_RenderFlush(renderer_);
    // Corner 3 is the picture's top left on screen; the two differences are its top edge and its
    // left edge going down. If the blit declines, the polygon path below takes over.
    if (TurnedBlit::Draw(target_, clip_, pic.pixels, corner[3], corner[2] - corner[3], corner[0] - corner[3], ToSdl(tint)))
      return true;
  }
  Paint p;
  p.color = tint;
  // Texture coordinates are measured against the full rectangle, so a piece cut out by a partial
  // fill shows its own part of the picture rather than the whole picture squeezed into it.
  p.area = r;
  p.texture = pic.texture;
  if (fill.method == FillMethod::None) {
    FillPolygon(ShapeGeometry::Outline(SpriteShape::Rect, r), toCanvas, p);
  } else {
    for (auto& piece : ShapeGeometry::ApplyFill(ShapeGeometry::Outline(SpriteShape::Rect, r), r, fill))
      FillPolygon(piece, toCanvas, p);
  }
  return true;
}

void Painter::Copy(const ArtLibrary::Picture& pic, const Rect& dst, Color tint) {
  SDL_Texture* tex = pic.texture;
  const SDL_Color c = ToSdl(tint);
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255;
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  // An opaque, untinted picture replaces what is under it, so blending would cost time and change
  // nothing.
  if (pic.opaque && plain && c.a == 255) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  // Texels per screen pixel: a 200-texel picture over 100 pixels gives 2.
  const float sx = pic.width / dst.w, sy = pic.height / dst.h;
  if (std::lround(dst.w) == pic.width && std::lround(dst.h) == pic.height) {
    // Texel for pixel: placed on whole pixels and cut to the drawing area, the copy needs no scaling at all.
    SDL_Rect to{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), pic.width, pic.height};
    SDL_Rect vis;
    if (SDL_IntersectRect(&to, &clip_, &vis)) {
      // The source starts as far in as the clip cut off: a picture placed at x -30 with the clip
      // at 0 is read from texel column 30.
      SDL_Rect from{vis.x - to.x, vis.y - to.y, vis.w, vis.h};
      SDL_RenderCopy(renderer_, tex, &from, &vis);
    }
  } else {
    // Stretched: only the texels that cover the drawing area, so the renderer never scales what it then cuts.
    float vx0 = std::max(dst.x, static_cast<float>(clip_.x)), vy0 = std::max(dst.y, static_cast<float>(clip_.y));
    float vx1 = std::min(dst.x + dst.w, static_cast<float>(clip_.x + clip_.w));
    float vy1 = std::min(dst.y + dst.h, static_cast<float>(clip_.y + clip_.h));
    // Rounded outward so partly visible edge texels are kept. With 100 texels over 200 pixels from
    // x -51 and the clip at 0, 51 * 0.5 = 25.5 gives column 25.
    int u0 = std::clamp(static_cast<int>(std::floor((vx0 - dst.x) * sx)), 0, pic.width);
    int v0 = std::clamp(static_cast<int>(std::floor((vy0 - dst.y) * sy)), 0, pic.height);
    int u1 = std::clamp(static_cast<int>(std::ceil((vx1 - dst.x) * sx)), 0, pic.width);
    int v1 = std::clamp(static_cast<int>(std::ceil((vy1 - dst.y) * sy)), 0, pic.height);
    if (u1 > u0 && v1 > v0) {
      SDL_Rect from{u0, v0, u1 - u0, v1 - v0};
      // Mapped back from the whole texels chosen, so the picture keeps its scale and position.
      // Column 25 in that example lands at x -1, and the renderer's clip trims the extra pixel.
      SDL_FRect to{dst.x + u0 / sx, dst.y + v0 / sy, (u1 - u0) / sx, (v1 - v0) / sy};
      SDL_RenderCopyF(renderer_, tex, &from, &to);
    }
  }
  // The renderer took the colour with the copy; the polygon path expects a plain texture.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

// The polygon must be convex, since it is split into a fan from its first corner. One corner out
// of range abandons the whole polygon before anything is submitted.
void Painter::FillPolygon(const Polygon& local, const Affine& toCanvas, const Paint& paint) {
  if (local.size() < 3) return;
  verts_.clear();
  for (Vec2 p : local) {
    Vec2 px = view_.ToPixel(toCanvas.Apply(p));
    // A broken transform (NaN, or a scale gone wild) would feed the rasteriser garbage: draw nothing instead.
    if (!std::isfinite(px.x) || !std::isfinite(px.y) || std::fabs(px.x) > kFarPixels || std::fabs(px.y) > kFarPixels)
      return;
    SDL_Vertex v;
    v.position = {px.x, px.y};
    v.color = ToSdl(GradientAt(paint, p));
    float u = paint.area.w != 0 ? (p.x - paint.area.x) / paint.area.w : 0;
    // Flipped because texture row 0 is the top while local y grows upward: the area's bottom edge
    // gets 1.
    float w = paint.area.h != 0 ? 1 - (p.y - paint.area.y) / paint.area.h : 0;
    v.tex_coord = {Clamp(u, 0, 1), Clamp(w, 0, 1)};
    verts_.push_back(v);
  }
  indices_.clear();
  // Five corners give the triangles (0,1,2), (0,2,3) and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, paint.texture, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::FillRect(const Rect& local, const Affine& toCanvas, Color color) {
  Paint p;
  p.color = color;
  p.area = local;
  FillPolygon(ShapeGeometry::Outline(SpriteShape::Rect, local), toCanvas, p);
}

// Built on first use and cached under the pattern's enum value. On failure the slot stays null, so
// the next call tries again, and the caller's polygon is filled without a texture.
SDL_Texture* Painter::PatternTexture(SpritePattern pattern) {
  size_t i = static_cast<size_t>(pattern);
  if (pattern == SpritePattern::None || i >= patterns_.size()) return nullptr;
  if (patterns_[i]) return patterns_[i];
  constexpr int kSize = 128;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Uint8 g = Channel(PatternValue(pattern, x, y, kSize));
      // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels
      // rather than by kSize.
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, g, g, g, 255);
    }
  patterns_[i] = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (patterns_[i]) SDL_SetTextureBlendMode(patterns_[i], SDL_BLENDMODE_BLEND);
  return patterns_[i];
}

void Painter::DrawSprite(const Sprite& s, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                         const Fill& fill) {
  if (tint.a <= 0 || rect.w == 0 || rect.h == 0) return;
  if (!s.art.empty()) {
    // Slicing applies just to unfilled sprites; with a partial fill the whole picture is stretched
    // and cut instead. The border is converted to local units: a slice of 12 at pixelToLocal 0.5
    // is 6 units wide.
    if (s.slice > 0 && fill.method == FillMethod::None) {
      if (SlicedArt::Draw(*this, s.art, s.nativeSize, s.slice, toCanvas, rect, s.slice * pixelToLocal, tint)) return;
    } else if (DrawArt(s.art, toCanvas, rect, tint, fill)) {
      return;
    }
    DrawStandIn(s, toCanvas, rect, pixelToLocal, tint, fill);
    return;
  }
  // Names without a slash fall through to the shape silently. The key holds the name, so a sprite
  // drawn every frame logs a single line.
  if (!s.name.empty() && s.name.find('/') != std::string::npos)
    Log::Once("art-none:" + s.name, LogLevel::Info, "art: no art for sprite '", s.name, "'; drawing its placeholder");
  DrawShape(s, toCanvas, rect, pixelToLocal, tint, fill);
}

void Painter::DrawStandIn(const Sprite& s, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                          const Fill& fill) {
  // The placeholder shape under a magenta checker: plainly missing art, never mistaken for a finished picture.
  DrawShape(s, toCanvas, rect, pixelToLocal, tint, fill);
  Paint p;
  // Multiplying by the tint makes the marker fade with its sprite: at tint alpha 0.5 its own alpha
  // falls to 0.275.
  p.color = Multiply(Color{1, 0, 1, 0.55f}, tint);
  p.area = rect;
  p.texture = PatternTexture(SpritePattern::Checker);
  FillPolygon(ShapeGeometry::Outline(SpriteShape::Rect, rect), toCanvas, p);
}

void Painter::DrawShape(const Sprite& s, const Affine& toCanvas, const Rect& rect, float pixelToLocal, Color tint,
                        const Fill& fill) {
  // Flipped rectangles (negative size) are normalised; mirroring belongs in toCanvas.
  Rect r = rect;
  if (r.w < 0) { r.x += r.w; r.w = -r.w; }
  if (r.h < 0) { r.y += r.h; r.h = -r.h; }
  const float radius = s.cornerRadius * pixelToLocal;
  const float outline = s.outlineWidth * pixelToLocal;

  // The outline is a full shape painted first, not a ring, and the inset body then covers its
  // middle. A translucent body therefore lets the outline colour show through.
  if (outline > 0) {
    Paint edge;
    edge.color = Multiply(s.outlineColor, tint);
    edge.area = r;
    for (auto& piece : ShapeGeometry::ApplyFill(ShapeGeometry::Outline(s.shape, r, radius), r, fill))
      FillPolygon(piece, toCanvas, edge);
  }
  Rect inner = outline > 0 ? ShapeGeometry::Inset(r, outline) : r;
  Paint body;
  body.color = Multiply(s.color, tint);
  body.color2 = Multiply(s.color2, tint);
  body.gradient = s.gradient;
  body.area = inner;
  body.texture = PatternTexture(s.pattern);
  // The fill is cut against the outer rectangle so the outline and the body end on the same line.
  for (auto& piece : ShapeGeometry::ApplyFill(ShapeGeometry::Outline(s.shape, inner, std::max(0.f, radius - outline)), r, fill))
    FillPolygon(piece, toCanvas, body);

  if (!s.label.empty()) {
    TextLayout lay;
    // The label's size follows the shape's height and may shrink to 30 percent of it: height 100
    // with labelScale 0.5 starts at 50 and stops at 15.
    lay.fontSize = r.h * s.labelScale;
    lay.wrap = false;
    lay.bestFit = true;
    lay.minSize = lay.fontSize * 0.3f;
    lay.bold = true;
    DrawText(s.label, lay, toCanvas, inner, Multiply(s.labelColor, tint));
  }
}

void Painter::Textured(SDL_Texture* tex, const std::array<Vec2, 4>& c, Color color, bool flipU) {
  // Corners: bottom-left, bottom-right, top-right, top-left (canvas space).
  static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {1, 1, 0, 0};
  SDL_Vertex v[4];
  SDL_Color col = ToSdl(color);
  for (int i = 0; i < 4; ++i) {
    Vec2 px = view_.ToPixel(c[i]);
    if (!std::isfinite(px.x) || !std::isfinite(px.y) || std::fabs(px.x) > kFarPixels || std::fabs(px.y) > kFarPixels)
      return;
    v[i].position = {px.x, px.y};
    v[i].color = col;
    // Swapping the columns while the corners stay put cancels the mirroring of a flipped
    // transform.
    v[i].tex_coord = {flipU ? 1 - kU[i] : kU[i], kV[i]};
  }
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, kIdx, 6);
}

Rect Painter::DrawText(const std::string& str, const TextLayout& lay, const Affine& toCanvas, const Rect& rect,
                       Color color) {
  // Written as a negated comparison so that a NaN font size is rejected too.
  if (str.empty() || color.a <= 0 || !(lay.fontSize > 0) || !std::isfinite(rect.w) || !std::isfinite(rect.h)) return {};
  const float ppu = PixelsPerUnit(toCanvas);
  if (!(ppu > 0) || !std::isfinite(ppu)) return {};
  auto pixels = [ppu](float size) { return static_cast<int>(std::lround(Clamp(size * ppu, 1, kMaxTextPixels))); };
  // Rounded down so a wrapped line is not allowed past the rectangle; 0 is passed when wrapping is
  // off.
  const int wrapPx = lay.wrap ? static_cast<int>(Clamp(std::floor(std::fabs(rect.w) * ppu), 0, kFarPixels)) : 0;
  float size = lay.fontSize;
  const TextRenderer::Image* img = text_.Render(str, pixels(size), lay.bold, wrapPx, lay.align);
  if (!img) return {};
  if (lay.bestFit) {
    // Shrink by the overflow ratio a few times: line breaks move as the size changes, so one step may not do.
    const float minSize = std::min(lay.minSize, lay.fontSize);
    for (int i = 0; i < 6 && size > minSize; ++i) {
      // Image pixels are divided by ppu to compare in local units: 300 pixels at ppu 2 are 150
      // units, and in a rectangle 100 wide the factor is 0.667, taking size 30 to 20.
      float fx = img->width / ppu > std::fabs(rect.w) ? std::fabs(rect.w) / (img->width / ppu) : 1;
      float fy = img->height / ppu > std::fabs(rect.h) ? std::fabs(rect.h) / (img->height / ppu) : 1;
      float f = std::min(fx, fy);
      if (f >= 1) break;
      // Each step shrinks by at least 3 percent unless minSize stops it, so a tiny overflow cannot
      // stall on sizes that round to the same pixel height: a factor of 0.99 at size 20 gives
      // 19.4, not 19.8.
      size = std::max(minSize, size * std::min(f, 0.97f));
      const TextRenderer::Image* next = text_.Render(str, pixels(size), lay.bold, wrapPx, lay.align);
      if (!next) break;
      img = next;
    }
  }
  const float w = img->width / ppu, h = img->height / ppu;
  // Centred text wider than the rectangle sticks out equally on both sides.
  float x = lay.align == TextAlign::Left ? rect.x : lay.align == TextAlign::Right ? rect.x + rect.w - w : rect.x + (rect.w - w) / 2;
  float y = lay.valign == TextVAlign::Bottom ? rect.y : lay.valign == TextVAlign::Top ? rect.y + rect.h - h : rect.y + (rect.h - h) / 2;
  std::array<Vec2, 4> corners{toCanvas.Apply({x, y}), toCanvas.Apply({x + w, y}), toCanvas.Apply({x + w, y + h}),
                              toCanvas.Apply({x, y + h})};
  // Unrotated text lands on whole pixels so it stays crisp.
  if (std::fabs(toCanvas.b) < 1e-5f && std::fabs(toCanvas.c) < 1e-5f && !toCanvas.Mirrored()) {
    Vec2 tl = view_.ToPixel(corners[3]);
    Vec2 shift{std::round(tl.x) - tl.x, std::round(tl.y) - tl.y};
    // Back to canvas units, with y negated because pixel rows grow downward. A top left at (10.3,
    // 20.6) needs (-0.3, 0.4) pixels, which at scale 2 is (-0.15, -0.2). Moving the four corners
    // alike leaves the size unchanged.
    Vec2 canvasShift{shift.x / view_.scale, -shift.y / view_.scale};
    for (auto& c : corners) c += canvasShift;
  }
  // A mirrored frame (a flipped fighter's label) would show mirror writing; keep text readable.
  Textured(img->texture, corners, color, toCanvas.Mirrored());
  // What shows: the ink inside the texture (its rows count down from the top).
  const float ix = x + img->ink.x / ppu, iw = img->ink.w / ppu, ih = img->ink.h / ppu;
  // Measured up from the image's bottom: for a 40-pixel image at ppu 2 with ink in rows 6 to 30,
  // this is y + 20 - 15 = y + 5.
  const float iy = y + h - (img->ink.y + img->ink.h) / ppu;
  const std::array<Vec2, 4> ink{toCanvas.Apply({ix, iy}), toCanvas.Apply({ix + iw, iy}),
                                toCanvas.Apply({ix + iw, iy + ih}), toCanvas.Apply({ix, iy + ih})};
  // Under a turned transform the ink's corners no longer line up with the axes, so the result is
  // the upright box around the four of them.
  Vec2 lo = ink[0], hi = ink[0];
  for (const Vec2& c : ink) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
