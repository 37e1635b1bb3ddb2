#pragma once
// Rewarded-video placement names. Screens pass one of these to AdsController::ShowRewardedAd; the ad network
// uses it only for its own reporting.
class Placement {
 public:
  static constexpr const char* QUEST_REWARD = "quest_x2";
  static constexpr const char* SHOP_GEM = "shop_gem";
  static constexpr const char* SHOP_GOLD = "shop_gold";
  static constexpr const char* NEED_GEM = "need_gem";
  static constexpr const char* NEED_GOLD = "need_gold";
  static constexpr const char* DAILY_REWARD = "daily_reward";
  static constexpr const char* GIFT_REWARD = "main_gift";
  static constexpr const char* GIFT_REWARD_X2 = "main_gift_x2";
  static constexpr const char* STAR_REWARD = "star_reward";
  // The two win-screen offers report under each other's names; the dashboards were set up that way, so
  // the swap stays.
  static constexpr const char* PLAY_WIN_GEM_X3 = "win_gold";
  static constexpr const char* PLAY_WIN_GOLD_X3 = "win_gem";
  static constexpr const char* FLY_REWARD = "fly_reward";
};
