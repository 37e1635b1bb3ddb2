/*
 * Keeps one settings value for the whole process, filled by the first Get and held until Override
 * replaces it or Reload empties it. FromJson lays the valid entries of an item over the built-in
 * values, so a bad entry costs only itself. The URL methods fill in placeholders at each call and
 * leave the stored links unchanged.
 */
#include "platform/ServiceSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace {

// An empty optional means not loaded yet. Being local to the function, it is constructed on first
// use, whatever the order of static initialisation.
std::optional<ServiceSettings>& Current() {
  static std::optional<ServiceSettings> current;
  return current;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "aa" in "ba" gives "baa" and resumes at 3. what must not be empty.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// out must hold the default on entry; it is both the fallback and the value named in the warning.
void ReadString(const nlohmann::json& item, const char* key, std::string& out, const std::string& source) {
  auto it = item.find(key);
  if (it == item.end()) {
    eng::Log::Warn("ServiceSettings: ", source, " has no \"", key, "\"; using \"", out, "\"");
  } else if (!it->is_string()) {
    eng::Log::Warn("ServiceSettings: ", source, " \"", key, "\" is not a string; using \"", out, "\"");
  } else {
    out = it->get<std::string>();
  }
}

void ReadSeconds(const nlohmann::json& item, const char* key, float& out, const std::string& source) {
  auto it = item.find(key);
  if (it == item.end()) return;  // stand-in timing is optional
  // is_number comes first because get throws on other types. Both ends are allowed: 600 passes,
  // 600.5 keeps the default.
  if (!it->is_number() || !(it->get<double>() >= 0) || it->get<double>() > 600) {
    eng::Log::Warn("ServiceSettings: ", source, " \"", key, "\" is not a number of seconds in 0..600; using ", out);
    return;
  }
  out = it->get<float>();
}

}  // namespace

// The reference points into the shared value, so it must not be kept across Reload.
const ServiceSettings& ServiceSettings::Get() {
  auto& current = Current();
  if (!current) {
    const nlohmann::json* item = eng::Assets::Data("settings/services");
    if (item) {
      current = FromJson(*item, "settings/services");
    } else {
      eng::Log::Warn("ServiceSettings: settings/services is missing; using built-in test values");
      // Storing the defaults makes a missing file warn once instead of at every Get.
      current = ServiceSettings{};
    }
  }
  return *current;
}

void ServiceSettings::Override(const ServiceSettings& settings) { Current() = settings; }

void ServiceSettings::Reload() { Current().reset(); }

ServiceSettings ServiceSettings::FromJson(const nlohmann::json& item, const std::string& source) {
  ServiceSettings s;
  if (!item.is_object()) {
    eng::Log::Error("ServiceSettings: ", source, " is not a JSON object; using built-in test values");
    return s;
  }
  ReadString(item, "adAppKey", s.adAppKey, source);
  ReadString(item, "androidStoreLink", s.androidStoreLink, source);
  ReadString(item, "appleReviewLink", s.appleReviewLink, source);
  ReadString(item, "appleAppId", s.appleAppId, source);
  ReadString(item, "supportEmail", s.supportEmail, source);
  ReadString(item, "socialAppLink", s.socialAppLink, source);
  ReadString(item, "socialWebLink", s.socialWebLink, source);

  // A missing key keeps "Android", but an unknown word gives Other, and case counts: "iPhone" is
  // Other.
  std::string platform = "Android";
  ReadString(item, "platform", platform, source);
  if (platform == "Android") s.platform = RuntimePlatform::Android;
  else if (platform == "IPhone") s.platform = RuntimePlatform::IPhone;
  else s.platform = RuntimePlatform::Other;

  if (auto it = item.find("desktopAds"); it != item.end() && it->is_object()) {
    ReadSeconds(*it, "rewardedReadySeconds", s.rewardedReadySeconds, source);
    ReadSeconds(*it, "videoSeconds", s.videoSeconds, source);
    ReadSeconds(*it, "interstitialLoadSeconds", s.interstitialLoadSeconds, source);
  }
  return s;
}

// With the built-in link and the id com.example.game the result ends in "id=com.example.game".
std::string ServiceSettings::AndroidStoreUrl() const {
  std::string url = androidStoreLink;
  ReplaceAll(url, "{appId}", Device::Get().ApplicationId());
  return url;
}

std::string ServiceSettings::AppleReviewUrl() const {
  std::string url = appleReviewLink;
  ReplaceAll(url, "{appleAppId}", appleAppId);
  return url;
}

std::string ServiceSettings::SupportMailUrl() const { return "mailto:" + supportEmail; }
