/*
 * Runs purchases from the button press to the acknowledgement. Buy hands a product to the store
 * and remembers it as pending; the store's notices come back through the handlers set in OnEnable
 * and clear it again. A confirmed transaction is checked against the list of granted numbers,
 * granted, recorded and saved, and only after a successful save is it finished with the store.
 * That order must hold, because the recorded number is what tells a repeated notice from a new
 * one.
 */
#include "game/services/IapController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/core/App.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "platform/Device.h"
#include "platform/NativeAlert.h"
#include "platform/PurchaseService.h"

namespace {

void Alert(const std::string& message) { NativeAlert::Get().Show(Device::Get().DisplayName(), message); }

// A profile without the entry yields an empty list, so the first purchase needs no special case.
std::vector<int> GrantedIds() {
  return eng::Engine::Get().Prefs().FindIntArray(IapController::kGrantedKey).value_or(std::vector<int>{});
}

// The default text form of a float: seven significant digits, so 1.99 x 3 reads "5.97" and not the
// float's "5.9700003".
std::string FloatText(float v) {
  // The longest results, such as -1.234567e+38, take 13 characters, so the buffer has room to
  // spare.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

}  // namespace

void IapController::Init(eng::GameObject* parent) {
  App::Iap = eng::Ref<IapController>(this);
  if (parent) gameObject().SetParent(parent, false);
}

void IapController::OnCreate() {
  // This override replaces the base version, so the Singleton's own step has to be called
  // explicitly.
  Singleton<IapController>::OnCreate();
  Products = PurchaseService::Get().ProductNames();
}

void IapController::OnStart() { PurchaseService::Get().Init(); }

void IapController::OnEnable() {
  PurchaseService& store = PurchaseService::Get();
  eng::Ref<IapController> self(this);
  completedSlot_ = store.OnPurchaseCompleted.Add([self](const StoreTransaction& t) {
    if (IapController* iap = self.Get()) iap->OnPurchaseCompleted(t);
  });
  failedSlot_ = store.OnPurchaseFailed.Add([self](const std::string& product, const std::string& reason) {
    if (IapController* iap = self.Get()) iap->OnPurchaseFailed(product, reason);
  });
}

void IapController::OnDisable() {
  // Unlike OnEnable, this allows for the purchase service being gone already.
  PurchaseService* store = eng::Engine::Get().FindService<PurchaseService>();
  if (!store) return;
  store->OnPurchaseCompleted.Remove(completedSlot_);
  store->OnPurchaseFailed.Remove(failedSlot_);
}

const IapController::ProductInfo* IapController::Find(const std::string& productName) {
  // Names must match exactly, including case. The pointer returned refers to the constant table,
  // so it stays valid and is not the caller's to free.
  for (const ProductInfo& p : kProducts)
    if (productName == p.name) return &p;
  return nullptr;
}

bool IapController::HasNetworkConnection() { return Device::Get().InternetReachable(); }

void IapController::Buy(const std::string& productName) {
  // The checks run from the outside in: connection, store, then open purchase. Only an
  // uninitialised store raises an alert; the other two refusals are just logged.
  if (!HasNetworkConnection()) {
    eng::Log::Info("IapController: no internet; the purchase of ", productName, " is not started");
    return;
  }
  PurchaseService& store = PurchaseService::Get();
  if (!store.IsInitialized()) {
    Alert(kNotInitialised);
    return;
  }
  if (pending_) {
    eng::Log::Info("IapController: the purchase of ", *pending_, " is still open; ", productName, " not started");
    return;
  }
  // Marked as pending only if the store accepts the request, so a refused one does not block the
  // next press.
  if (store.Purchase(productName)) pending_ = productName;
}

std::string IapController::GetPriceOfProduct(const std::string& productName) const {
  // A product the store knows but has no localised data for falls through to the configured price.
  if (auto p = PurchaseService::Get().FindProduct(productName); p && p->hasLocalizedData) return p->localizedPriceString;
  const ProductInfo* info = Find(productName);
  return info ? info->price : "";
}

std::optional<std::string> IapController::GetPriceOfProduct(const std::string& productName, float multiplier) const {
  auto p = PurchaseService::Get().FindProduct(productName);
  if (!p || !p->hasLocalizedData) return std::nullopt;
  // With code USD, a price of 1.99 and a multiplier of 3, the text is "USD5.97", with no space
  // between.
  return p->isoCurrencyCode + FloatText(static_cast<float>(p->localizedPrice) * multiplier);
}

bool IapController::Grant(const std::string& productName) {
  const ProductInfo* info = Find(productName);
  if (!info) return false;
  // The pack number decides the kind, and 0 is a real bundle, so the test is >= 0. "Gold Package"
  // calls the registered function with 1, while "400 Diamonds" adds 600 gems and counts one
  // purchase for the quest. Nothing is saved here; OnPurchaseCompleted does that.
  if (info->pack >= 0) {
    if (!grantBundle_) {
      eng::Log::Error("IapController: no bundle window in this build to grant ", productName);
      return false;
    }
    grantBundle_(info->pack);
  } else {
    GameManager::totalGem += info->gem;
    EventManager::TriggerEvent("MissionSystem", kQuestBuy, 1);
  }
  return true;
}

void IapController::OnPurchaseCompleted(const StoreTransaction& t) {
  // An empty pending_ equals no name, and a notice for another product leaves the open purchase
  // marked.
  if (pending_ == t.product) pending_.reset();
  PurchaseService& store = PurchaseService::Get();
  std::vector<int> granted = GrantedIds();
  const int id = static_cast<int>(t.id);
  if (std::find(granted.begin(), granted.end(), id) != granted.end()) {
    // Granted and saved in an earlier run that ended before the store heard back.
    eng::Log::Info("IapController: transaction ", t.id, " (", t.product, ") was already granted");
    store.FinishTransaction(t.id);
    return;
  }
  if (!Grant(t.product)) {
    eng::Log::Warn("IapController: the store confirmed '", t.product, "', which the game does not sell; no grant");
  } else {
    granted.push_back(id);
    // New numbers go on the end, so trimming removes the oldest: the 65th entry pushes out the
    // first.
    if (granted.size() > kGrantedKept) granted.erase(granted.begin(), granted.end() - static_cast<long>(kGrantedKept));
    eng::Engine::Get().Prefs().SetIntArray(kGrantedKey, granted);
    // The grant and its transaction number land in one commit; only then may the store forget it.
    if (!SaveGameController::SaveGame()) {
      eng::Log::Error("IapController: could not save the grant of ", t.product,
                      "; the store keeps the transaction until a later save succeeds");
      Alert("The purchase of product " + t.product + " has completed successfully.");
      // Leaving here skips FinishTransaction, so a grant that did not reach storage is not
      // acknowledged.
      return;
    }
  }
  store.FinishTransaction(t.id);
  Alert("The purchase of product " + t.product + " has completed successfully.");
}

void IapController::OnPurchaseFailed(const std::string& productName, const std::string& reason) {
  // Frees Buy for the next attempt, but only if the failure concerns the product that is pending.
  if (pending_ == productName) pending_.reset();
  eng::Log::Info("IapController: purchase of ", productName, " did not complete (", reason, ")");
}
