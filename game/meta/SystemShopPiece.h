#pragma once
// The piece shop, an overlay of the hub: six single pieces for diamonds, drawn at random from the weapons
// (all but the two starter weapons), the heroes and the pets not yet owned; each can be bought once. The six
// are redrawn every hour by a countdown that runs while the screen is open and is caught up when it opens
// (from the device clock), or at once for 10 diamonds. Offers, sold-out marks and the moment of the last
// timed redraw live in the profile.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/HubScreen.h"
#include "platform/Device.h"

namespace eng {
class Image;
class Text;
}
class MainController;

class SystemShopPiece : public eng::Component, public HubScreen {
 public:
  static constexpr int kSlots = 6;
  static constexpr int kHour = 3600;
  static constexpr int kRefreshPrice = 10;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGoneX = -2000;
  static constexpr const char* kCountdownTimer = "pieceShopCountdown";

  // Diamonds by piece id: weapons 0-9, heroes 10-13, pets 14-18; 19-21 are never offered.
  std::array<int, 22> priceBuyPiece = {0, 1, 2, 5, 8, 0, 1, 2, 5, 8, 1, 2, 4, 6, 1, 2, 4, 6, 8, 4, 6, 8};

  LocalDateTime Timenow;  // the moment the screen opened
  int timeCD = kHour;     // seconds to the next timed redraw
  std::vector<int> listAll;  // candidates of the current draw

  // ---- set with the template ----
  eng::Ref<eng::GameObject> board;
  eng::Ref<eng::Text> textCoin, textGem, textTimeRefresh;
  std::array<eng::Ref<eng::Text>, kSlots> textPriceBuy;
  std::array<eng::Ref<eng::Image>, kSlots> ImagePiece;
  std::array<eng::Ref<eng::GameObject>, kSlots> ButtonBuy;
  // ---- given by the hub ----
  eng::Ref<MainController> main;
  eng::Ref<eng::GameObject> pointParent;

  void InitParam(MainController* main, eng::GameObject* pointParent);
  void OpenFrom(const HubScreenParams& params) override;

  void OnclickBuyPiece(int idBtn);
  void OnclickRefreshShop();
  void OnclickAddShopGem();
  void OnclickAddShopCoin();
  void OnclickClose();

  // Draws six offers into the profile (and shows them).
  void RandomPiece();
  void ShowPiece();
  // One second of the countdown.
  void CountDown();
  // The icon asset of a piece id ("" outside 0..18).
  static std::string IconPath(int id);
  // Adds one piece of that id to its profile counter; false for an id that is no piece.
  static bool AddPiece(int id);

  void OnStart() override;
  void Update() override;

 private:
  void StampNow();
  void ShowCountdown();
  bool closing_ = false;
};
