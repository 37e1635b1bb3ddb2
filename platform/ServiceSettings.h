#pragma once
// Settings of the platform services that a publisher edits, not the game: the ad network's app key, the
// store and review links, the support e-mail, the maker's social page, and which phone platform the desktop
// stand-ins act as. They come from content/settings/services.json; a missing or malformed entry keeps the
// built-in value and is logged.
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class RuntimePlatform { Android, IPhone, Other };

struct ServiceSettings {
  std::string adAppKey = "desktop-test-key";
  // Links may hold {appId} (the application identifier from Device) or {appleAppId}.
  std::string androidStoreLink = "https://play.google.com/store/apps/details?id={appId}";
  std::string appleReviewLink = "https://apps.apple.com/app/id{appleAppId}?action=write-review";
  std::string appleAppId = "0";
  std::string supportEmail = "support@example.com";
  std::string socialAppLink = "fb://page/0";
  std::string socialWebLink = "https://www.facebook.com/";
  RuntimePlatform platform = RuntimePlatform::Android;

  // Timing of the desktop ad network (real seconds).
  float rewardedReadySeconds = 3;      // from start, and again after each video, until one is available
  float videoSeconds = 5;              // length of a test video's countdown
  float interstitialLoadSeconds = 1;   // from a load request to loaded (or failed)

  // The settings in use: loaded from "settings/services" on first use, or what a test put in.
  static const ServiceSettings& Get();
  static void Override(const ServiceSettings& settings);
  // Drops an override; the next Get reads the data file again.
  static void Reload();

  // Reads what the item holds on top of the built-in values. `source` names it in log lines.
  static ServiceSettings FromJson(const nlohmann::json& item, const std::string& source);

  std::string AndroidStoreUrl() const;  // app-details page of this application
  std::string AppleReviewUrl() const;   // write-review page
  std::string SupportMailUrl() const;   // "mailto:" + the support address
};
