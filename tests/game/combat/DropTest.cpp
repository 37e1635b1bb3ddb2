/*
 * Runs the real drop templates in the small world of CombatFixture: coins, broken item pieces, the
 * flashes they leave, and damage numbers. Each test creates objects from a template, steps the
 * engine to just before and just after a moment of change, and checks what is still alive. These
 * objects destroy themselves, so tests hold them through eng::Ref and ask Alive before touching
 * one that may be gone. The waits add up within a test, so changing one shifts all the checks
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/CoinDrop.h"
#include "game/battle/combat/EffItemDrop.h"
#include "game/battle/combat/ItemDrop.h"
#include "game/battle/combat/TextBlood.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using eng::Vec2;

class DropTest : public CombatFixture {
 protected:
  // Uses EXPECT_NE because GoogleTest's ASSERT macros work only in functions that return void.
  eng::GameObject& Coin(Vec2 at) {
    eng::GameObject* coin = eng::Assets::Instantiate("UIGamePlay/Coin", at);
    EXPECT_NE(coin, nullptr);
    return *coin;
  }
};

TEST_F(DropTest, CoinsPayThreeOnArrivalAfterAPlatformContact) {
  Floor("Ledge", "Platform", {0, 2}, 4);
  Hero({6, 0});
  const int gold = GameManager::totalCoin;
  eng::Ref<eng::GameObject> coin(&Coin({0, 3}));
  // It falls onto the ledge, then flies at 10 m/s to 0.8 above the hero's feet (about 6.3 m away).
  ASSERT_TRUE(RunUntil(1, [&] { return coin->transform.Position().x > 0.2f; })) << "never left the ledge";
  // The flight is timed from the moment the coin has moved 0.2 sideways, so the length of the fall
  // doesn't enter the measurement.
  double leftAt = eng::Time::Now();
  EXPECT_EQ(GameManager::totalCoin, gold);  // nothing paid on landing
  ASSERT_TRUE(RunUntil(1.5f, [&] { return !Alive(coin); }));
  EXPECT_NEAR(eng::Time::Now() - leftAt, 6.3 / 10, 0.1);
  EXPECT_EQ(GameManager::totalCoin, gold + 3);
  // Comparing the whole journal also proves that the coin paid once and that no other event the
  // ear listens for was sent.
  EXPECT_EQ(ear->journal, std::vector<std::string>{"GetCoin:3"});
}

TEST_F(DropTest, ACoinThatNeverTouchesAPlatformIsNeverCollected) {
  Hero({3, 0});
  const int gold = GameManager::totalCoin;
  // The fixture's floor is tagged "Ground" and not "Platform", so landing on it must not start the
  // flight to the hero.
  eng::Ref<eng::GameObject> coin(&Coin({0, 3}));  // only the "Ground" below
  engine.StepSeconds(3);
  EXPECT_TRUE(Alive(coin));
  EXPECT_EQ(GameManager::totalCoin, gold);
  EXPECT_TRUE(ear->journal.empty());
}

TEST_F(DropTest, PiecesFadeOutByTheirRoll) {
  std::vector<eng::Ref<eng::GameObject>> pieces;
  for (int i = 0; i < 30; ++i) {
    eng::GameObject* p = eng::Assets::Instantiate("UIGamePlay/ItemDrop", Vec2{0, 1});
    ASSERT_NE(p, nullptr);
    ItemDrop* item = p->GetComponent<ItemDrop>();
    // Type and piece are set before the first frame, because the sprite checked below is chosen
    // from them. The modulo keeps both within the name table.
    item->type = i % ItemDrop::kTypes;
    item->index = i % ItemDrop::kPieces;
    pieces.emplace_back(p);
  }
  engine.StepFrames(2);
  int swelling = 0;
  for (auto& p : pieces) {
    // The roll sorts pieces into three bands: below 60 the collider stays on, from 60 to 84 it is
    // off, and from 85 up it is on and the piece also swells. A roll of 70, for instance, has to
    // show a disabled collider.
    ItemDrop* item = p->GetComponent<ItemDrop>();
    SCOPED_TRACE("roll " + std::to_string(item->random));
    const std::string sprite = "ItemDrop/" + ItemDrop::nameItem[item->type][item->index];
    EXPECT_EQ(p->GetComponent<eng::SpriteRenderer>()->GetSprite(), eng::SpriteRegistry::Find(sprite));
    // Only the low rolls keep the collider that lets them land.
    EXPECT_EQ(p->GetComponent<eng::BoxCollider>()->Enabled(), item->random < 60 || item->random >= 85);
    swelling += item->random >= 85;
  }
  // 41 fade steps of 0.05 s: the plain pieces are gone by about 2.05 s, the swelling ones 0.6 s later.
  engine.StepSeconds(1.9f);
  // About 1.93 s have passed, counting the two frames, so no piece may be gone yet. At 2.18 s only
  // swelling pieces may remain, and at 2.78 s none.
  for (auto& p : pieces) EXPECT_TRUE(Alive(p));
  engine.StepSeconds(0.25f);
  for (auto& p : pieces) {
    if (Alive(p)) {
      EXPECT_GE(p->GetComponent<ItemDrop>()->random, 85);
    }
  }
  engine.StepSeconds(0.6f);
  for (auto& p : pieces) EXPECT_FALSE(Alive(p));
  // Each swelling piece left a flash behind.
  EXPECT_EQ(static_cast<int>(eng::FindObjectsOfType<EffItemDrop>().size()), swelling);
}

TEST_F(DropTest, AFlashWaitsHalfASecondThenFades) {
  eng::GameObject* flash = eng::Assets::Instantiate("UIGamePlay/EffItemDrop", Vec2{0, 1});
  ASSERT_NE(flash, nullptr);
  eng::Ref<eng::GameObject> r(flash);
  auto* sprite = flash->GetComponent<eng::SpriteRenderer>();
  engine.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(sprite->Color().a, 1);
  // At 1.45 s the fade has run for 0.95 s, or about 19 of its 41 steps, so the alpha should be
  // near one half.
  engine.StepSeconds(1.0f);
  EXPECT_LT(sprite->Color().a, 0.6f);
  EXPECT_GT(sprite->Color().a, 0.3f);
  engine.StepSeconds(1.0f);  // 0.5 + 41 x 0.05 = 2.55 s
  EXPECT_TRUE(Alive(r));
  engine.StepSeconds(0.15f);
  EXPECT_FALSE(Alive(r));
}

TEST_F(DropTest, DamageNumbersReadMinusTheDamageAndLiveNineTenths) {
  for (const char* templ : {"UIGamePlay/textBloodEnemies", "UIGamePlay/textBloodEnemiesCrit", "UIGamePlay/textBlood"}) {
    SCOPED_TRACE(templ);
    // Zero is included because it still has to be shown, as "-0".
    for (int value : {0, 37}) {
      eng::GameObject* number = eng::Assets::Instantiate(templ, Vec2{1, 2});
      ASSERT_NE(number, nullptr);
      TextBlood* blood = number->GetComponent<TextBlood>();
      blood->SetValue(value);
      eng::Text* text = blood->textMeshBlood.Get();
      EXPECT_EQ(text->GetText(), "-" + std::to_string(value));
      eng::Ref<eng::GameObject> r(number);
      engine.StepSeconds(0.4f);  // popped up
      EXPECT_NEAR(r->transform.LocalScale().x, 1.2f, 0.05f);
      // This stops at 0.88 s, inside the 0.8 to 0.9 s fade, so the number is partly transparent
      // but still there. The last 0.1 s takes it past its end.
      engine.StepSeconds(0.48f);
      ASSERT_TRUE(Alive(r));
      EXPECT_GT(r->transform.Position().y, 2.7f);  // rising 0.8 to 1 in half a second
      EXPECT_LT(text->Color().a, 0.9f);            // and fading from 0.8 s
      engine.StepSeconds(0.1f);
      EXPECT_FALSE(Alive(r));
    }
  }
}

TEST_F(DropTest, AMergedNumberShowsTheTotalAndRisesAnewFromWhereItIs) {
  eng::GameObject* number = eng::Assets::Instantiate("UIGamePlay/textBloodEnemies", Vec2{1, 2});
  ASSERT_NE(number, nullptr);
  eng::Ref<eng::GameObject> r(number);
  TextBlood* blood = number->GetComponent<TextBlood>();
  blood->SetValue(115);
  engine.StepSeconds(0.7f);  // rising and about to fade
  eng::Text* text = blood->textMeshBlood.Get();
  float risen = r->transform.Position().y;
  // The caller passes the new total, not the amount to add: after 115, Merge(233) has to read -233
  // and not -348.
  blood->Merge(233);
  EXPECT_EQ(text->GetText(), "-233");
  EXPECT_EQ(blood->Value(), 233);
  EXPECT_FLOAT_EQ(text->Color().a, 1);
  // That is 1.2 s after creation, beyond the 0.9 s an unmerged number lives. The merged one lasts
  // between 0.5 and 0.8 s from the merge.
  engine.StepSeconds(0.5f);  // past the first number's end: the old tweens no longer remove it
  ASSERT_TRUE(Alive(r));
  EXPECT_GT(r->transform.Position().y, risen);
  engine.StepSeconds(0.3f);
  EXPECT_FALSE(Alive(r));
}

}  // namespace
