#pragma once
// The game's side of the store, for the whole run (App::Iap): shows store prices, starts purchases and, when
// the store confirms one, grants what the product gives. The game sells ten products by name: five diamond
// amounts (the shop) and five one-time bundles (the bundle window).
//
// A grant is never lost and never given twice. Each confirmed transaction is granted, its number written into
// the profile together with the grant in one save, and only then acknowledged to the store; the store hands
// over every unacknowledged transaction again at the next start, and a number already in the profile is then
// only acknowledged. So a crash anywhere between the confirmation and the acknowledgement costs nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace eng {
class GameObject;
}
struct StoreTransaction;

class IapController : public Singleton<IapController> {
 public:
  // One row per product: what it grants and the price shown before the store has given its own.
  struct ProductInfo {
    const char* name;
    int gem;           // diamonds granted; 0 for a bundle
    int pack;          // bundle id granted; -1 for diamonds
    const char* price;  // configured price text
  };
  static constexpr std::array<ProductInfo, 10> kProducts = {{
      {"80 Diamonds", 80, -1, "$0.99"},
      {"400 Diamonds", 600, -1, "$4.99"},  // the larger amounts give more than their names say
      {"800 Diamonds", 1600, -1, "$9.99"},
      {"1600 Diamonds", 4000, -1, "$19.99"},
      {"4000 Diamonds", 11200, -1, "$49.99"},
      {"Diamond Package", 0, 0, "$1.99"},
      {"Gold Package", 0, 1, "$1.99"},
      {"Health Package", 0, 2, "$2.99"},
      {"Unit Package", 0, 3, "$4.99"},
      {"Hero Package", 0, 4, "$9.99"},
  }};
  static constexpr int kQuestBuy = 30;  // system quest counting purchases
  // Profile entry holding the numbers of the transactions already granted (the latest kGrantedKept).
  static constexpr const char* kGrantedKey = "iap_granted";
  static constexpr size_t kGrantedKept = 64;
  static constexpr const char* kNotInitialised = "The purchase of product has not been initialized.";

  std::vector<std::string> Products;  // the store's catalogue, read when this object is made

  // Called once at boot by App::Init: registers as App::Iap and, given a parent, moves under it.
  void Init(eng::GameObject* parent);

  void Buy(const std::string& productName);
  // The store's localised price text once the store has given it, else the configured text ("" for a name
  // the game does not sell).
  std::string GetPriceOfProduct(const std::string& productName) const;
  // The crossed-out price: ISO currency code immediately followed by (store price x multiplier); nullopt while
  // the store has not given localised data.
  std::optional<std::string> GetPriceOfProduct(const std::string& productName, float multiplier) const;
  static bool HasNetworkConnection();
  // A purchase is on the store's sheet; another Buy starts nothing until it ends.
  bool IsPurchasePending() const { return pending_.has_value(); }

  static const ProductInfo* Find(const std::string& productName);
  // What a confirmed purchase gives, applied to the profile; false for a name the game does not sell.
  static bool Grant(const std::string& productName);
  // What a bundle gives belongs to the bundle window (game/meta, above this folder); the boot wiring registers
  // it here. Without one a bundle grants nothing (logged).
  using BundleGrant = void (*)(int bundle);
  static void RegisterBundleGrant(BundleGrant grant) { grantBundle_ = grant; }

  // The store's notices.
  void OnPurchaseCompleted(const StoreTransaction& transaction);
  void OnPurchaseFailed(const std::string& productName, const std::string& reason);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline BundleGrant grantBundle_ = nullptr;
  std::optional<std::string> pending_;
  int completedSlot_ = 0, failedSlot_ = 0;
};
