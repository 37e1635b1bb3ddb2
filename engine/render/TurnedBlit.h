#pragma once
// A picture turned, mirrored or sheared, drawn straight into a 32-bit ARGB surface (the offscreen target of the
// software renderer). The renderer's own textured triangles test and interpolate every pixel of the triangle's
// box in a general per-pixel path; here each row visits only the pixels inside the picture, walks the texture in
// fixed point and copies opaque texels as they are. Sampling is nearest texel, as the renderer's triangles do, so
// a part looks the same either way; blending is the renderer's "blend" mode with the colour multiplied in.
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace eng {

class TurnedBlit {
 public:
  // Whether Draw can write into / read from this surface (32-bit ARGB8888).
  static bool Supports(const SDL_Surface* s);
  // Draws src with its top-left texel corner at `origin` (pixels), its rows along `across` (the pixel vector
  // spanned by the texture's full width) and its columns along `down` (the full height), cut to clip.
  // False (nothing drawn) when a surface is unsupported or the map collapses or runs far off.
  static bool Draw(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, Vec2 origin, Vec2 across, Vec2 down,
                   SDL_Color tint);
};

}  // namespace eng
