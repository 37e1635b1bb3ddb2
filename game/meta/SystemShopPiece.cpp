/*
 * Keeps six random piece offers in the profile, sells them for diamonds and replaces them on a
 * timer. On opening, OnStart shows the stored offers or draws new ones, then compares the saved
 * stamp with the device clock to see whether an hour has gone by, and starts the countdown.
 * RandomPiece writes the ids and clears the sold marks, and ShowPiece turns both into icons,
 * prices and buttons. Weapons, heroes and pets share one run of ids, which is split back into
 * kinds for icons and counters.
 */
#include "game/meta/SystemShopPiece.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/DateTimePack.h"
#include "game/core/GameManager.h"
#include "game/core/Placement.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"

namespace {
using G = GameManager;

constexpr int kWeapons = 10, kHeroes = 4, kPets = 5;
// Ids follow on from one another: hero h is 10 + h and pet p is 14 + p, so id 12 is hero 2 and id
// 18 the last pet. The starts must agree with the counts above, and moving them changes the
// meaning of ids already stored in profiles and of the price table's rows.
constexpr int kFirstHero = 10, kFirstPet = 14, kPieceIds = kFirstPet + kPets;  // ids 0..18
constexpr std::array<int, 2> kStarterWeapons = {0, 5};  // never sold: every player owns them

// Grows a short array with zeros up to i, so older or damaged profiles can be read and written
// alike. i must not be negative, and the reference holds until the array next grows.
int& Slot(std::vector<int>& v, int i) {
  if (static_cast<int>(v.size()) <= i) v.resize(static_cast<size_t>(i) + 1, 0);
  return v[static_cast<size_t>(i)];
}

// The single test for what may be sold: ids 0 to 18 except 0 and 5. Drawing weapons, checking
// stored offers, showing and buying all rely on it.
bool ValidOffer(int id) {
  return id >= 0 && id < kPieceIds && std::find(kStarterWeapons.begin(), kStarterWeapons.end(), id) == kStarterWeapons.end();
}
}  // namespace

void SystemShopPiece::InitParam(MainController* m, eng::GameObject* parent) {
  main = eng::Ref<MainController>(m);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemShopPiece::OpenFrom(const HubScreenParams& params) { InitParam(params.main.Get(), params.pointParent.Get()); }

// Icons are numbered from zero within their kind: id 12 gives icon_hero_2 and id 14 gives
// icon_pet_0.
std::string SystemShopPiece::IconPath(int id) {
  if (id >= 0 && id < kFirstHero) return "IconPiece/icon_weapon_" + std::to_string(id);
  if (id >= kFirstHero && id < kFirstPet) return "IconPiece/icon_hero_" + std::to_string(id - kFirstHero);
  if (id >= kFirstPet && id < kPieceIds) return "IconPiece/icon_pet_" + std::to_string(id - kFirstPet);
  return "";
}

// Wider than ValidOffer: the starter weapons, ids 0 and 5, are accepted here too.
bool SystemShopPiece::AddPiece(int id) {
  if (id >= 0 && id < kFirstHero) Slot(G::pieceWeapon, id) += 1;
  else if (id >= kFirstHero && id < kFirstPet) Slot(G::pieceHero, id - kFirstHero) += 1;
  else if (id >= kFirstPet && id < kPieceIds) Slot(G::piecePet, id - kFirstPet) += 1;
  else return false;
  return true;
}

void SystemShopPiece::OnStart() {
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::OutSine);
  bool storedSound = true;
  // One missing or invalid slot is enough to reject the whole stored set.
  for (int s = 0; s < kSlots; ++s)
    storedSound = storedSound && s < static_cast<int>(G::idPieceShop.size()) && ValidOffer(G::idPieceShop[static_cast<size_t>(s)]);
  if (G::checkPieceRefresh == 1 && storedSound) {
    ShowPiece();
  } else {
    if (G::checkPieceRefresh == 1) eng::Log::Warn("SystemShopPiece: the stored offers are not pieces on sale; drawn again");
    RandomPiece();
    G::checkPieceRefresh = 1;
  }

  Timenow = Device::Get().Now();
  std::optional<std::int64_t> now = DateTimePack::Pack(Timenow);
  std::optional<std::int64_t> last = DateTimePack::Parse(G::saveTimePieceShop);
  if (!now || !last) {
    // No readable stamp: start a fresh hour from now rather than guess.
    StampNow();
    timeCD = kHour;
  } else {
    const std::int64_t elapsed = DateTimePack::SecondsBetween(*last, *now);
    // The parts of the elapsed time, truncated toward zero like a time span's.
    const std::int64_t days = elapsed / 86400, hours = (elapsed / 3600) % 24;
    // An elapsed 4000 seconds splits into 1 hour, 6 minutes and 40 seconds, while 1500 seconds has
    // no hour part, just 25 minutes.
    const std::int64_t minutes = (elapsed / 60) % 60, seconds = elapsed % 60;
    // Days are tested as well because hours wraps at 24: after 24 hours and 10 minutes it is 0
    // again. However long the absence, one draw is made and the new hour starts now.
    if (hours > 0 || days > 0) {
      RandomPiece();
      timeCD = kHour;
      StampNow();
    } else {
      // A clock set back gives negative parts: no draw, and a countdown a little above the hour.
      timeCD = static_cast<int>(kHour - minutes * 60 - seconds);
    }
  }
  // Dropping a timer of the same name first keeps a single countdown running. timeCD has to be set
  // by now, since the timer counts it down.
  Cancel(kCountdownTimer);
  ScheduleRepeating(kCountdownTimer, 0, 1, [this] { CountDown(); });
}

void SystemShopPiece::StampNow() { G::saveTimePieceShop = DateTimePack::ToText(Device::Get().Now()); }

void SystemShopPiece::CountDown() {
  timeCD -= 1;
  // Stamping along with the reset keeps the profile in step with timeCD, so reopening the screen
  // resumes this same hour.
  if (timeCD <= 0) {
    StampNow();
    timeCD = kHour;
    RandomPiece();
  }
  ShowCountdown();
}

void SystemShopPiece::ShowCountdown() {
  char buf[16];
  // Whole hours are taken out of the minutes: 2100 shows 35:00, 3599 shows 59:59, and a full 3600
  // shows 00:00.
  std::snprintf(buf, sizeof buf, " %02d:%02d", timeCD / 60 - (timeCD / 3600) * 60, timeCD % 60);
  MetaUi::SetText(textTimeRefresh, buf);
}

void SystemShopPiece::RandomPiece() {
  listAll.clear();
  for (int w = 0; w < kWeapons; ++w)
    if (ValidOffer(w)) listAll.push_back(w);
  for (int h = 0; h < kHeroes; ++h) listAll.push_back(kFirstHero + h);
  // A pet beyond the end of levelPet counts as not owned. Even with all the pets owned, 8 weapons
  // and 4 heroes remain, enough for six offers.
  for (int p = 0; p < kPets; ++p)
    if (static_cast<size_t>(p) >= G::levelPet.size() || G::levelPet[static_cast<size_t>(p)] == 0)
      listAll.push_back(kFirstPet + p);
  // Picks are erased from a copy, so the six offers differ from one another while listAll keeps
  // the full set of candidates.
  std::vector<int> left = listAll;
  for (int s = 0; s < kSlots && !left.empty(); ++s) {
    // pick indexes left directly, so this relies on Range leaving out its upper end.
    size_t pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(left.size())));
    Slot(G::idPieceShop, s) = left[pick];
    Slot(G::soldOutPieceShop, s) = 0;
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  ShowPiece();
}

void SystemShopPiece::ShowPiece() {
  for (int s = 0; s < kSlots; ++s) {
    const size_t i = static_cast<size_t>(s);
    // A slot the profile lacks becomes -1, which yields an empty icon path, an empty price and no
    // button.
    int id = s < static_cast<int>(G::idPieceShop.size()) ? G::idPieceShop[i] : -1;
    if (eng::Image* icon = ImagePiece[i].Get()) {
      icon->SetSprite(IconPath(id));
      icon->SetNativeSize();
    }
    MetaUi::SetText(textPriceBuy[i], ValidOffer(id) ? std::to_string(priceBuyPiece[static_cast<size_t>(id)]) : "");
    // A sold piece keeps its icon and price on show; just the buy button goes.
    bool soldOut = s < static_cast<int>(G::soldOutPieceShop.size()) && G::soldOutPieceShop[i] == 1;
    MetaUi::SetActive(ButtonBuy[i], !soldOut && ValidOffer(id));
  }
}

void SystemShopPiece::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

void SystemShopPiece::OnclickBuyPiece(int idBtn) {
  AudioController::ButtonClick();
  if (idBtn < 0 || idBtn >= kSlots || idBtn >= static_cast<int>(G::idPieceShop.size())) return;
  const size_t slot = static_cast<size_t>(idBtn);
  const int id = G::idPieceShop[slot];
  // Each offer sells once; an id that is no piece on sale (a damaged profile) sells nothing.
  if (!ValidOffer(id) || Slot(G::soldOutPieceShop, idBtn) == 1) return;
  // ValidOffer has already bounded id, so the lookup stays inside the table. Id 12, for instance,
  // costs 4 diamonds and adds one to pieceHero[2].
  const int price = priceBuyPiece[static_cast<size_t>(id)];
  if (G::totalGem < price) {
    G::ShowNotEnough(Placement::NEED_GEM, 0, pointParent);
    return;
  }
  G::totalGem -= price;
  AddPiece(id);
  // The mark is in the profile, so the slot stays sold when the screen is reopened, until the next
  // draw clears it.
  Slot(G::soldOutPieceShop, idBtn) = 1;
  MetaUi::SetActive(ButtonBuy[slot], false);
}

void SystemShopPiece::OnclickRefreshShop() {
  AudioController::ButtonClick();
  if (G::totalGem < kRefreshPrice) {
    G::ShowNotEnough(Placement::NEED_GEM, 0, pointParent);
    return;
  }
  // A paid redraw leaves timeCD and the stamp alone, so the timed one still comes when it was due.
  G::totalGem -= kRefreshPrice;
  RandomPiece();
}

void SystemShopPiece::OnclickAddShopGem() {
  if (MainController* m = main.Get()) m->OnclickAddShopGem();
}

void SystemShopPiece::OnclickAddShopCoin() {
  if (MainController* m = main.Get()) m->OnclickAddShopCoin();
}

void SystemShopPiece::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  MetaUi::CloseWindow(gameObject(), board.Get(), [](eng::GameObject& panel) {
    return MetaUi::SlideX(panel, kGoneX, kSlideSeconds, eng::Ease::Linear);
  });
}
