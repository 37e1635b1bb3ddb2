// The combat family's templates: enemy shots, impact and attack bursts, item pieces, the coin and the damage
// numbers. Values come from CombatLook. A piece's picture is drawn art per enemy kind, found through the art
// catalog as "ItemDrop/<kind>_<piece>" (content/art/pieces).
#include <memory>
#include <string>

#include "content/templates/combat/CombatArt.h"
#include "content/templates/combat/CombatLook.h"
#include "engine/core/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/BulletEnemyController.h"
#include "game/battle/combat/CoinDrop.h"
#include "game/battle/combat/EffItemDrop.h"
#include "game/battle/combat/ItemDrop.h"
#include "game/battle/combat/TextBlood.h"

namespace combat_templates {
namespace {

using namespace CombatLook;

// One row size feeds both the trigger and the picture, so what is seen is what hits. For
// Bullet_Boss14 a force of 400 on mass 1.0 gives 400 x 0.02 / 1.0 = 8 m/s, or 4.8 m in 0.6 s.
void BuildEnemyShot(eng::GameObject& root, const ShotRow& row) {
  CombatArt::ProjectileBody(root, row.mass, row.size);
  CombatArt::Picture(root, "Art", row.art, row.artNative, row.size, CombatArt::kShot);
  BulletEnemyController& bullet = root.AddComponent<BulletEnemyController>();
  bullet.isExplode = row.isExplode;
  bullet.distanceExplode = row.distanceExplode;
  bullet.isDestroy = row.isDestroy;
  // A row without an impact, such as Bullet_Boss15, keeps the controller's own default for Eff.
  if (row.impact) bullet.Eff = row.impact;
}

// The piece's box is solid, unlike the coin's trigger, so it can come to rest on a platform. The
// renderer gets a size and an order but no sprite here, because the picture depends on the enemy
// kind.
void BuildPiece(eng::GameObject& root) {
  CombatArt::ApplyCollisionRules();
  root.SetLayer(eng::Layers::Item);
  eng::Body& body = root.AddComponent<eng::Body>();
  body.SetMass(kPiece.mass);
  body.SetGravityScale(kPiece.gravityScale);
  // Rotation stays free so that a thrown piece can tumble.
  body.SetFixedRotation(false);
  root.AddComponent<eng::BoxCollider>().SetSize(kPiece.size);
  eng::SpriteRenderer& sprite = root.AddComponent<eng::SpriteRenderer>();
  sprite.size = kPiece.size;
  sprite.sortingOrder = CombatArt::kDrop;
  // This is a template path, and it must match the one BuildFlash is registered under below.
  root.AddComponent<ItemDrop>().Eff = "UIGamePlay/EffItemDrop";
}

void BuildFlash(eng::GameObject& root) {
  eng::SpriteRenderer& sprite = root.AddComponent<eng::SpriteRenderer>();
  sprite.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art("effects/spark.svg", {64, 64})));
  sprite.SetColor(kFlashColor);
  sprite.size = kFlashSize;
  sprite.sortingOrder = CombatArt::kEffect;
  root.AddComponent<EffItemDrop>();
}

void BuildCoin(eng::GameObject& root) {
  CombatArt::ApplyCollisionRules();
  root.SetLayer(eng::Layers::Item);
  eng::Body& body = root.AddComponent<eng::Body>();
  body.SetMass(kCoin.mass);
  body.SetGravityScale(kCoin.gravityScale);
  eng::BoxCollider& box = root.AddComponent<eng::BoxCollider>();
  box.SetSize(kCoin.size);
  box.SetTrigger(true);  // it lands by its first platform contact, then flies; it never rests on anything
  eng::SpriteRenderer& sprite = root.AddComponent<eng::SpriteRenderer>();
  sprite.SetSprite(std::make_shared<const eng::Sprite>(eng::SpriteRegistry::Art(kCoin.art, {64, 64})));
  sprite.size = kCoin.size;
  sprite.sortingOrder = CombatArt::kDrop;
  root.AddComponent<CoinDrop>();
}

// A number on its own small world canvas; the root's scale is what the number's pop animates.
void BuildNumber(eng::GameObject& root, const NumberRow& row) {
  eng::GameObject& canvasObj = eng::GameObject::Create("Canvas", &root);
  // Canvas units shrink to world units here: the 260 x 80 box becomes 2.6 x 0.8, and a font size
  // of 44 becomes 0.44. The scale sits on this child, leaving the root's own scale free.
  canvasObj.transform.SetLocalScale(kNumberScale);
  canvasObj.rect.sizeDelta = kNumberBox;
  eng::Canvas& canvas = canvasObj.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::Canvas::Mode::WorldSpace;
  canvas.sortingOrder = CombatArt::kNumber;
  eng::GameObject& back = eng::GameObject::CreateUi("textShadow", &canvasObj);
  back.rect.Stretch();
  // The dark copy sits 3 units right and 3 down, 0.03 in world units. It must keep the label's
  // font size, weight and wrapping, or the two would no longer line up.
  back.rect.anchoredPosition = {3, -3};
  eng::Text& shadow = back.AddComponent<eng::Text>();
  shadow.SetColor(Color::Hex(0x141a21, 0.7f));
  shadow.layout.fontSize = row.fontSize;
  shadow.layout.bold = true;
  shadow.layout.wrap = false;
  eng::GameObject& label = eng::GameObject::CreateUi("textMeshBlood", &canvasObj);
  label.rect.Stretch();
  eng::Text& text = label.AddComponent<eng::Text>();
  text.SetColor(row.color);
  text.layout.fontSize = row.fontSize;
  text.layout.bold = true;
  text.layout.wrap = false;
  TextBlood& blood = root.AddComponent<TextBlood>();
  // TextBlood gets both texts, since neither has any content yet and the shadow has to show the
  // same number as the label.
  blood.textMeshBlood = text;
  blood.textShadow = shadow;
}

// Registration happens in the constructor, so defining one object of this type is enough to make
// the templates available by path. The lambdas keep references to their rows after the loops end;
// that works because the tables are constants with static storage. A row copied into a local
// variable would leave them dangling.
struct Registrar {
  Registrar() {
    // Shot rows hold a bare name, so Bullet_Enemy2 becomes "BulletOther/Bullet_Enemy2". Burst and
    // number rows already carry their full path.
    for (const ShotRow& row : kEnemyShots)
      eng::Assets::RegisterTemplate(std::string("BulletOther/") + row.name,
                                    [&row](eng::GameObject& root) { BuildEnemyShot(root, row); });
    for (const BurstRow& row : kBursts)
      eng::Assets::RegisterTemplate(row.path, [&row](eng::GameObject& root) {
        // Each burst removes itself when its animation ends, and it draws at the default kEffect
        // order, above the shots.
        CombatArt::Burst(root, row.skeleton, true);
      });
    eng::Assets::RegisterTemplate("UIGamePlay/ItemDrop", BuildPiece);
    eng::Assets::RegisterTemplate("UIGamePlay/EffItemDrop", BuildFlash);
    eng::Assets::RegisterTemplate("UIGamePlay/Coin", BuildCoin);
    for (const NumberRow& row : kNumbers)
      eng::Assets::RegisterTemplate(row.path, [&row](eng::GameObject& root) { BuildNumber(root, row); });
  }
};
// Constructed during static initialisation, so the registry has to accept templates that early.
const Registrar kRegistrar;

}  // namespace
}  // namespace combat_templates
