/*
 * Turns the effect fields of a figure's JSON into an EffectLook and paints it. EffectDrawer::Draw
 * gets the look from LookOf, which calls Parse when its cache holds no current entry, then samples
 * the layers' keys and asks ParticleAt for the particles, handing the results to Picture. Layers
 * are painted first, in list order, and particles go on top. Parsing is tolerant: a bad field
 * falls back to its default, and an entry without art is dropped. The cache is a plain static map
 * without a lock, so drawing belongs on one thread.
 */
#include "engine/render/EffectDrawer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

#include "engine/anim/FigureStyle.h"
#include "engine/core/Log.h"
#include "engine/render/FigureDrawer.h"
#include "engine/render/Painter.h"

namespace eng {
namespace {

// A missing key, a value of another type or one that is infinite as a float gives the fallback.
// Results are therefore finite as long as the fallback is, which the casts to integers in Parse
// rely on.
float Number(const nlohmann::json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() && std::isfinite(it->get<float>()) ? it->get<float>() : fallback;
}

EffectLook::Tint TintOf(const std::string& where, const nlohmann::json& j) {
  if (!j.contains("tint")) return EffectLook::Tint::Art;
  // Comparing JSON of another type with a string is simply false, so a number or a list ends in
  // the warning as well.
  const auto& t = j["tint"];
  if (t == "body") return EffectLook::Tint::Body;
  if (t == "accent") return EffectLook::Tint::Accent;
  Log::Warn(where, ": \"tint\" must be \"body\" or \"accent\", not ", t.dump(), "; the art's own colours");
  return EffectLook::Tint::Art;
}

void ReadKeys(const std::string& where, const std::string& label, const nlohmann::json& j,
              std::initializer_list<std::pair<const char*, std::vector<RigKey>*>> channels) {
  // The pointers lead into the layer or spray being built and are used only during this call. A
  // channel missing from the JSON leaves its vector empty.
  for (auto& [name, keys] : channels)
    if (j.contains(name)) *keys = SkeletonRig::ParseKeys(where, label + " " + name, j[name]);
}

bool ReadArt(const std::string& where, const std::string& label, const nlohmann::json& j, std::string& out) {
  // The order of these tests matters: j is const, and operator[] on a const object requires that
  // the key exists.
  if (!j.is_object() || !j.contains("art") || !j["art"].is_string() || j["art"].get_ref<const std::string&>().empty()) {
    Log::Warn(where, ": ", label, " needs an \"art\" file; left out");
    return false;
  }
  out = j["art"].get<std::string>();
  return true;
}

// A value in [0, 1) for particle i of a spray: its own direction and speed, the same every frame.
float Hash(uint32_t seed, uint32_t i, uint32_t salt) {
  // Using i + 1 keeps the particle's term from vanishing for particle 0. The unsigned products
  // wrap around by definition, so the result is the same on each run.
  uint32_t h = seed * 2654435761u ^ (i + 1) * 2246822519u ^ salt * 3266489917u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
  return static_cast<float>(h & 0xffffff) / 16777216.f;
}

// Effects are read once per figure look (the skeleton and skin's merged fields, shared while it is used).
const EffectLook& LookOf(const FigureStyle& style, const std::string& where) {
  static const EffectLook kNone;
  if (!style.raw) return kNone;
  struct Entry {
    std::weak_ptr<const nlohmann::json> owner;
    EffectLook look;
  };
  static std::map<const nlohmann::json*, Entry> cache;
  auto it = cache.find(style.raw.get());
  // The address alone does not identify the JSON, since a freed object's address can be given to a
  // new one. In that case the weak owner has expired, locks to null and differs from style.raw, so
  // the look is parsed again.
  if (it != cache.end() && it->second.owner.lock() == style.raw) return it->second.look;
  if (cache.size() > 256) {  // figures come and go: forget the looks nobody holds any more
    // erase returns the following iterator, which keeps the loop valid. Looks still in use stay,
    // so the map can exceed 256 entries while that many are held.
    for (auto e = cache.begin(); e != cache.end();) e = e->second.owner.expired() ? cache.erase(e) : std::next(e);
  }
  // Map nodes do not move when others are added, so the returned reference stays good until this
  // entry is replaced or erased.
  Entry& e = cache[style.raw.get()];
  e.owner = style.raw;
  e.look = EffectLook::Parse(where, *style.raw);
  return e.look;
}

Color TintColour(EffectLook::Tint t, const FigureStyle& style) {
  switch (t) {
    case EffectLook::Tint::Body: return style.body;
    case EffectLook::Tint::Accent: return style.accent;
    case EffectLook::Tint::Art: break;
  }
  // White leaves the art's own colours unchanged when the state's tint is multiplied in.
  return Color::White();
}

void Picture(Painter& painter, const std::string& art, const Affine& m, const Rect& r, Color c) {
  if (c.a <= 0.002f) return;
  if (!painter.DrawArt(art, m, r, c)) painter.FillRect(r, m, Color{1, 0, 1, 0.6f * c.a});
}

}  // namespace

EffectLook EffectLook::Parse(const std::string& where, const nlohmann::json& figure) {
  EffectLook look;
  if (!figure.is_object()) return look;
  if (figure.contains("layers")) {
    const auto& list = figure["layers"];
    if (!list.is_array()) Log::Warn(where, ": \"layers\" must be a list; ignored");
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
      const std::string label = "layer " + std::to_string(i);
      Layer l;
      // The label counts entries of the JSON list, so log lines still point at the right one after
      // earlier entries were left out.
      if (!ReadArt(where, label, list[i], l.art)) continue;
      const auto& j = list[i];
      if (j.contains("rect")) {
        const auto& r = j["rect"];
        bool ok = r.is_array() && r.size() == 4;
        // Stops at the first bad number, and the default rectangle then stays in place.
        for (size_t k = 0; ok && k < 4; ++k) ok = r[k].is_number() && std::isfinite(r[k].get<float>());
        if (ok) l.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        else Log::Warn(where, ": ", label, " \"rect\" must be [x, y, w, h]; the whole figure");
      }
      l.tint = TintOf(where, j);
      ReadKeys(where, label, j,
               {{"scale", &l.scale}, {"scaleX", &l.scaleX}, {"scaleY", &l.scaleY}, {"alpha", &l.alpha},
                {"rotate", &l.rotate}, {"x", &l.x}, {"y", &l.y}});
      look.layers.push_back(std::move(l));
    }
  }
  if (figure.contains("particles")) {
    const auto& list = figure["particles"];
    if (!list.is_array()) Log::Warn(where, ": \"particles\" must be a list; ignored");
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
      const std::string label = "particles " + std::to_string(i);
      Particles p;
      if (!ReadArt(where, label, list[i], p.art)) continue;
      const auto& j = list[i];
      // Clamping comes before the cast because converting a float outside int's range is
      // undefined. A negative count becomes 0 and draws nothing.
      p.count = static_cast<int>(Clamp(Number(j, "count", 6), 0, 64));  // a typo must not draw thousands
      if (j.contains("from") && j["from"].is_array() && j["from"].size() == 2 && j["from"][0].is_number() &&
          j["from"][1].is_number())
        p.from = {j["from"][0].get<float>(), j["from"][1].get<float>()};
      p.angle = Number(j, "angle", p.angle);
      p.spread = Number(j, "spread", p.spread);
      p.speed = Number(j, "speed", p.speed);
      p.gravity = Number(j, "gravity", p.gravity);
      p.size = Number(j, "size", p.size);
      p.spin = Number(j, "spin", p.spin);
      // The limit of 1e6 is below 2^24, so whole seeds come through the float exactly; a fraction
      // is cut off.
      p.seed = static_cast<uint32_t>(Clamp(Number(j, "seed", 1), 0, 1e6f));
      p.tint = TintOf(where, j);
      ReadKeys(where, label, j, {{"alpha", &p.alpha}, {"scale", &p.scale}});
      look.particles.push_back(std::move(p));
    }
  }
  return look;
}

// Computes the flight in closed form from p, i and t, without stepping. The salts 1 to 5 give
// slot, speed, size, spin direction and starting turn separate random values; changing one
// reshuffles existing effects.
EffectLook::Bit EffectLook::ParticleAt(const Particles& p, int i, float t, Vec2 figureSize) {
  const uint32_t n = static_cast<uint32_t>(i);
  // Spread evenly with a little jitter, so a small spray never bunches up on one side.
  const float slot = p.count > 1 ? (static_cast<float>(i) + Hash(p.seed, n, 1)) / static_cast<float>(p.count) : 0.5f;
  // With angle 90, spread 360 and count 6, particle 0 has a slot from 0 up to 1/6 and so flies
  // between -90 and -30 degrees. A lone particle has slot 0.5 and flies exactly along the angle.
  const float dir = (p.angle + p.spread * (slot - 0.5f)) * kDeg2Rad;
  // Gives 55% to 100% of the nominal speed, so the particles do not form a perfect ring.
  const float speed = p.speed * (0.55f + 0.45f * Hash(p.seed, n, 2)) * figureSize.y;
  Bit b;
  b.at = {p.from.x * figureSize.x + std::cos(dir) * speed * t,
          p.from.y * figureSize.y + std::sin(dir) * speed * t + 0.5f * p.gravity * figureSize.y * t * t};
  b.size = p.size * figureSize.y * (0.7f + 0.6f * Hash(p.seed, n, 3)) * SkeletonRig::Sample(p.scale, t, 1);
  b.degrees = p.spin * t * (Hash(p.seed, n, 4) < 0.5f ? -1.f : 1.f) + 360 * Hash(p.seed, n, 5);
  b.alpha = SkeletonRig::Sample(p.alpha, t, 1);
  return b;
}

bool EffectDrawer::Draw(Painter& painter, const Affine& toCanvas, const FigureStyle& style, const std::string& where,
                        const FigureState& state) {
  const EffectLook& look = LookOf(style, where);
  if (look.Empty()) return false;
  // The figure does have an effect look, so the answer is true even though nothing is painted;
  // false would bring up the caller's placeholder. The negated test also catches a NaN height.
  if (state.tint.a <= 0 || !(style.height > 0)) return true;
  const float t = Clamp(state.normalizedTime, 0, 1);
  // Without a usable width the effect is laid out in a square of the figure's height.
  const Vec2 size{style.width > 0 ? style.width : style.height, style.height};
  for (const EffectLook::Layer& l : look.layers) {
    Rect r{l.rect.x * size.x, l.rect.y * size.y, l.rect.w * size.x, l.rect.h * size.y};
    r.x += SkeletonRig::Sample(l.x, t, 0) * size.x;
    r.y += SkeletonRig::Sample(l.y, t, 0) * size.y;
    // Taken after the x and y offsets are added, so the layer turns and scales about its shifted
    // centre.
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float s = SkeletonRig::Sample(l.scale, t, 1);
    // Applied from right to left: the centre moves to the origin, then scaling, turning, moving
    // back and mapping to the canvas.
    const Affine m = toCanvas * Affine::Translate(c) * Affine::Rotation(SkeletonRig::Sample(l.rotate, t, 0)) *
                     Affine::Scaling({s * SkeletonRig::Sample(l.scaleX, t, 1), s * SkeletonRig::Sample(l.scaleY, t, 1)}) *
                     Affine::Translate({-c.x, -c.y});
    Color col = Multiply(TintColour(l.tint, style), state.tint);
    col.a *= Clamp(SkeletonRig::Sample(l.alpha, t, 1), 0, 1);
    Picture(painter, l.art, m, r, col);
  }
  for (const EffectLook::Particles& p : look.particles) {
    Color base = Multiply(TintColour(p.tint, style), state.tint);
    for (int i = 0; i < p.count; ++i) {
      EffectLook::Bit b = EffectLook::ParticleAt(p, i, t, size);
      // Skips a particle whose scale keys bring it to zero or below, and also a NaN size.
      if (!(b.size > 0)) continue;
      Color col = base;
      col.a *= Clamp(b.alpha, 0, 1);
      const Affine m = toCanvas * Affine::Translate(b.at) * Affine::Rotation(b.degrees);
      // The square is centred on the origin of m, so the particle spins about its own middle.
      Picture(painter, p.art, m, {-b.size / 2, -b.size / 2, b.size, b.size}, col);
    }
  }
  return true;
}

}  // namespace eng
