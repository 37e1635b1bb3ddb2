// The piece shop over the hub: what a draw may offer, buying once, the hourly redraw caught up from the
// device clock (also a clock set back), the countdown, and the paid redraw.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/DateTimePack.h"
#include "game/meta/SystemShopPiece.h"
#include "tests/game/meta/ShopFixture.h"

namespace {

// The tests drive the piece shop through two inputs, the stored profile and the pinned device
// clock. LastRedraw and StoredOffers must run before the shop opens, because opening decides
// whether to keep the stored offers or draw new ones. Piece ids map to three counters: 1 to 9 are
// weapons, 10 to 13 heroes and 14 to 18 pets. Each offer has a slot whose sold mark lasts until
// the next redraw.
class PieceShopTest : public ShopFixture {
 protected:
  static constexpr LocalDateTime kNow{2026, 2, 9, 10, 0, 0};  // the fixture's pinned clock
  // The last timed redraw `secondsAgo` before now (negative: in the future).
  static void LastRedraw(int64_t secondsAgo) {
    // The packed time counts in ticks, so seconds are scaled before subtracting. A negative
    // argument adds time and puts the stamp in the future.
    int64_t packed = *DateTimePack::Pack(kNow) - secondsAgo * DateTimePack::kTicksPerSecond;
    G::saveTimePieceShop = std::to_string(packed);
  }
  // Also clears the sold marks, so a test that needs sold slots must set them after this call.
  static void StoredOffers(std::vector<int> ids) {
    G::checkPieceRefresh = 1;
    G::idPieceShop = std::move(ids);
    G::soldOutPieceShop = std::vector<int>(6, 0);
  }
  SystemShopPiece& OpenPieces() { return Open<SystemShopPiece>(&MainController::OnclickShopPiece); }
};

TEST_F(PieceShopTest, DrawsSixDifferentPiecesNeverTheStarterWeaponsNorOwnedPets) {
  OpenHub();
  SystemShopPiece& s = OpenPieces();
  // There are 12 weapon and hero pieces plus one for each pet not owned, so the candidates number
  // 17, 14 and 12.
  for (int owned : {0, 3, 5}) {
    SCOPED_TRACE(std::to_string(owned) + " pets owned");
    G::levelPet = std::vector<int>(5, 0);
    for (int p = 0; p < owned; ++p) G::levelPet[static_cast<size_t>(p)] = 1;
    std::set<int> seen;
    // With six of at most 17 candidates in each draw, 60 draws make it practically certain that
    // every candidate turns up.
    for (int draw = 0; draw < 60; ++draw) {
      s.RandomPiece();
      EXPECT_EQ(s.listAll.size(), static_cast<size_t>(12 + 5 - owned));
      std::set<int> offer(G::idPieceShop.begin(), G::idPieceShop.end());
      ASSERT_EQ(offer.size(), 6u) << "six, none twice";
      for (int id : offer) {
        EXPECT_NE(id, 0);
        EXPECT_NE(id, 5);
        EXPECT_TRUE(id >= 1 && id <= 18) << id;
        // Pet pieces start at id 14, so id 18 belongs to pet 4.
        if (id >= 14) {
          EXPECT_EQ(G::levelPet[static_cast<size_t>(id - 14)], 0) << "pet " << id - 14 << " is owned";
        }
      }
      seen.insert(offer.begin(), offer.end());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(12 + 5 - owned)) << "every candidate comes up";
  }
}

TEST_F(PieceShopTest, EachOfferSellsOnceForItsPriceAndStaysSoldAcrossOpenings) {
  // One minute is well within the hour, so opening must not replace the offers set below.
  LastRedraw(60);
  StoredOffers({1, 9, 13, 18, 6, 10});
  G::totalGem = 20;
  OpenHub();
  SystemShopPiece& s = OpenPieces();
  EXPECT_EQ(G::idPieceShop, (std::vector<int>{1, 9, 13, 18, 6, 10})) << "stored offers are shown, not redrawn";
  EXPECT_EQ(TextOf(s.textPriceBuy[1]), "8");
  EXPECT_EQ(s.ImagePiece[3]->GetSprite().get(), eng::SpriteRegistry::Find("IconPiece/icon_pet_4").get());

  struct Case { int slot; int gemAfter; std::vector<int>* counter; size_t index; };
  // The prices are 8, 6 and 1, taking 20 diamonds to 12, 6 and 5. Hero ids are offset by 10, so id
  // 13 adds to pieceHero[3] and id 10 to pieceHero[0].
  const Case cases[] = {{1, 12, &G::pieceWeapon, 9}, {2, 6, &G::pieceHero, 3}, {5, 5, &G::pieceHero, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    const int before = (*c.counter)[c.index];
    ASSERT_TRUE(Click("ButtonBuy" + std::to_string(c.slot)));
    EXPECT_EQ(G::totalGem, c.gemAfter);
    EXPECT_EQ((*c.counter)[c.index], before + 1);
    EXPECT_EQ(G::soldOutPieceShop[static_cast<size_t>(c.slot)], 1);
    EXPECT_FALSE(s.ButtonBuy[static_cast<size_t>(c.slot)]->ActiveSelf());
    // The button is hidden after the sale, so the handler is called directly; it must see the sold
    // mark and charge nothing.
    s.OnclickBuyPiece(c.slot);  // a second press on a sold slot
    EXPECT_EQ(G::totalGem, c.gemAfter);
  }
  ASSERT_TRUE(Click("ButtonBuy3"));  // pet 4 costs 8, 5 left
  EXPECT_EQ(G::totalGem, 5);
  EXPECT_EQ(G::piecePet[4], 0);
  ASSERT_NE(NotEnough(), nullptr);
  EXPECT_EQ(NotEnough()->m_PlacementId, "need_gem");
  EXPECT_EQ(NotEnough()->gameObject().Parent(), Hub().pointMid2.Get());

  s.OnclickClose();
  engine_.StepSeconds(0.5f);
  // A new window has to rebuild its buttons from the sold marks in the profile, so slot 1 stays
  // off while the unsold slot 0 is on.
  SystemShopPiece& again = OpenPieces();
  EXPECT_FALSE(again.ButtonBuy[1]->ActiveSelf());
  EXPECT_TRUE(again.ButtonBuy[0]->ActiveSelf());
}

TEST_F(PieceShopTest, OpeningCatchesUpTheHourlyRedrawFromTheDeviceClock) {
  struct Case {
    const char* name;
    int64_t secondsAgo;
    bool redraw;
    const char* shown;  // the countdown right after opening
  };
  // Opening takes the first countdown step at once: 30 s left shows as 00:29, and a fresh hour as
  // 59:59. With the clock set back 9010 s, 3600 + 9010 = 12610 s remain, or 3:30:10. One step
  // later the label, which leaves out the hours, reads 30:09.
  const Case cases[] = {
      {"59 min 30 s ago", 59 * 60 + 30, false, " 00:29"},
      {"61 min ago", 61 * 60, true, " 59:59"},
      {"two days ago", 2 * 86400 + 5, true, " 59:59"},
      {"clock set back 2 h 30 min 10 s", -(2 * 3600 + 30 * 60 + 10), false, " 30:09"},
  };
  OpenHub();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LastRedraw(c.secondsAgo);
    const std::string stamp = G::saveTimePieceShop;
    StoredOffers({1, 2, 3, 4, 6, 7});
    // One sold mark serves as the probe, since a redraw clears it and showing the stored offers
    // keeps it.
    G::soldOutPieceShop[0] = 1;
    SystemShopPiece& s = OpenPieces();
    EXPECT_EQ(TextOf(s.textTimeRefresh), c.shown);
    EXPECT_EQ(G::soldOutPieceShop[0] == 0, c.redraw);
    EXPECT_EQ(G::saveTimePieceShop == stamp, !c.redraw);
    if (c.redraw) {
      // The new stamp is the current time, not the old one plus an hour, so after two days away
      // there is one redraw and then a full hour to wait.
      EXPECT_EQ(G::saveTimePieceShop, DateTimePack::ToText(kNow));
    }
    s.OnclickClose();
    engine_.StepSeconds(0.5f);
  }
}

TEST_F(PieceShopTest, TheCountdownRedrawsWhenItRunsOutWhileOpen) {
  LastRedraw(3600 - 2);  // 2 s left; the first step at opening leaves 1
  StoredOffers({1, 2, 3, 4, 6, 7});
  G::soldOutPieceShop = std::vector<int>(6, 1);
  OpenHub();
  SystemShopPiece& s = OpenPieces();
  EXPECT_EQ(s.timeCD, 1);
  // The pinned clock does not follow the engine's steps, so it is moved by hand. 3598 s plus 2 s
  // makes the full hour since the last redraw.
  Device::Get().AdvanceClock(2);
  // Just over one second gives a single countdown step, from 1 to 0, which redraws and starts
  // again at 3600.
  engine_.StepSeconds(1.05f);
  EXPECT_EQ(s.timeCD, 3600);
  EXPECT_EQ(G::soldOutPieceShop, std::vector<int>(6, 0));
  EXPECT_EQ(TextOf(s.textTimeRefresh), " 00:00") << "3600 s shows the minutes within the hour";
  engine_.StepSeconds(1);
  EXPECT_EQ(TextOf(s.textTimeRefresh), " 59:59");
}

TEST_F(PieceShopTest, APaidRedrawCostsTenDiamondsClearsSoldMarksAndKeepsTheCountdown) {
  LastRedraw(600);
  StoredOffers({1, 2, 3, 4, 6, 7});
  G::soldOutPieceShop = std::vector<int>(6, 1);
  G::totalGem = 15;
  OpenHub();
  SystemShopPiece& s = OpenPieces();
  const int countdown = s.timeCD;
  const std::string stamp = G::saveTimePieceShop;
  // 15 diamonds pay for one redraw at 10 and leave 5, too few for the second press below.
  ASSERT_TRUE(Click("btnRefreshShop"));
  EXPECT_EQ(G::totalGem, 5);
  EXPECT_EQ(G::soldOutPieceShop, std::vector<int>(6, 0));
  for (auto& b : s.ButtonBuy) EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(s.timeCD, countdown);
  // The paid redraw leaves the time stamp alone, so it does not put off the next free one.
  EXPECT_EQ(G::saveTimePieceShop, stamp);

  std::vector<int> offer = G::idPieceShop;
  ASSERT_TRUE(Click("btnRefreshShop"));
  EXPECT_EQ(G::totalGem, 5);
  // A refused redraw must leave the current offers exactly as they were.
  EXPECT_EQ(G::idPieceShop, offer);
  EXPECT_NE(NotEnough(), nullptr);
}

TEST_F(PieceShopTest, StoredOffersThatAreNoPiecesOnSaleAreDrawnAgain) {
  // A recent stamp rules out the hourly redraw, so only the bad ids 44 and -1 can be the reason
  // for new offers.
  LastRedraw(60);
  StoredOffers({1, 2, 44, 4, 6, -1});  // a damaged profile
  OpenHub();
  SystemShopPiece& s = OpenPieces();
  for (int id : G::idPieceShop) EXPECT_TRUE(id >= 1 && id <= 18 && id != 5) << id;
  G::totalGem = 100;
  // The shop has slots 0 to 5, and a slot number outside them must be ignored without taking any
  // diamonds.
  s.OnclickBuyPiece(9);  // no such slot
  EXPECT_EQ(G::totalGem, 100);
}

}  // namespace
