/*
 * A single roll at start decides how the piece is pushed, whether its collider is switched, and
 * whether it swells before fading. All three outcomes end in changeColor, which reschedules itself
 * until the opacity falls below zero and then destroys the piece. The spawner has to set type and
 * index before OnStart, because the sprite is picked there.
 */
#include "game/battle/combat/ItemDrop.h"

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/combat/FadeSteps.h"

namespace {
constexpr int kLandBelow = 60;   // rolls 0-59 keep their collider and land on platforms
constexpr int kSwellFrom = 85;   // rolls 85-99 swell and flash before fading
constexpr float kSwellScale = 1.4f;
constexpr float kSwellSeconds = 0.6f;

std::array<std::array<std::string, ItemDrop::kPieces>, ItemDrop::kTypes> MakeNames() {
  std::array<std::array<std::string, ItemDrop::kPieces>, ItemDrop::kTypes> names;
  for (int t = 0; t < ItemDrop::kTypes; ++t)
    for (int i = 0; i < ItemDrop::kPieces; ++i) names[t][i] = std::to_string(t) + "_" + std::to_string(i);
  return names;
}
}  // namespace

const std::array<std::array<std::string, ItemDrop::kPieces>, ItemDrop::kTypes> ItemDrop::nameItem = MakeNames();

void ItemDrop::OnCreate() {
  body_ = GetComponent<eng::Body>();
  sprite_ = GetComponent<eng::SpriteRenderer>();
  collider_ = GetComponent<eng::BoxCollider>();
}

void ItemDrop::OnStart() {
  transform().SetRotation(static_cast<float>(eng::Random::Range(30, 300)));
  // An out-of-range kind or piece number only costs the sprite change: the piece keeps the
  // template's look and still flies and fades.
  if (type >= 0 && type < kTypes && index >= 0 && index < kPieces) {
    if (eng::SpriteRenderer* sr = sprite_.Get()) sr->SetSprite("ItemDrop/" + nameItem[type][index]);
  } else {
    eng::Log::Once("itemdrop:" + std::to_string(type) + "_" + std::to_string(index), eng::LogLevel::Warning,
                   "item piece ", type, "_", index, " has no sprite");
  }
  // Of the 100 possible rolls, 60 land, 25 fall through and 15 swell.
  random = eng::Random::Range(0, 100);
  if (random < kLandBelow) {
    // After scaling, the push is -140 to 140 sideways and 280 to 420 upward.
    Push(-0.4f, 0.4f, 0.8f, 1.2f, 350);
    if (eng::BoxCollider* c = collider_.Get()) c->SetEnabled(true);
    changeColor();
  } else if (random < kSwellFrom) {
    Push(-0.4f, 0.4f, 0.7f, 0.9f, 350);
    if (eng::BoxCollider* c = collider_.Get()) c->SetEnabled(false);  // falls through everything
    changeColor();
  } else {
    // Pushed mostly to the left, from -360 to 90, and hardly ever downward. The collider keeps the
    // template's setting, and fading waits for the swell, so the piece lasts about 2.6 s instead
    // of 2.
    Push(-0.4f, 0.1f, -0.01f, 0.4f, 900);
    eng::Tweens::Scale(gameObject(), kSwellScale, kSwellSeconds).OnComplete([this] { AfterSwell(); });
  }
}

void ItemDrop::Push(float minX, float maxX, float minY, float maxY, float scale) {
  float x = eng::Random::Range(minX, maxX);
  float y = eng::Random::Range(minY, maxY);
  if (eng::Body* b = body_.Get()) b->AddForce(eng::Vec2{x, y} * scale);
}

void ItemDrop::AfterSwell() {
  if (!Eff.empty()) eng::Assets::Instantiate(Eff, transform().Position());
  changeColor();
}

void ItemDrop::changeColor() {
  a = FadeSteps::Alpha(++steps_);
  // Queued before the end test, so the step that destroys the piece must cancel it.
  Schedule("changeColor", FadeSteps::kStepSeconds, [this] { changeColor(); });
  if (eng::SpriteRenderer* sr = sprite_.Get()) sr->SetColor({1, 1, 1, a});
  if (a < 0) {
    Cancel("changeColor");
    eng::Destroy(gameObject());
  }
}
