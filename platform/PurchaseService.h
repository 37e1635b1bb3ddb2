#pragma once
// The in-app purchase service. Its desktop stand-in sells from a catalogue in content/settings/store.json
// (name, price, currency, price text) and shows a modal store sheet ("StoreSheet": product, price, buttons
// "StoreBuy" and "StoreCancel") that a person answers with the mouse. Like the phone stores it keeps a book
// of transactions (TransactionRecord, beside the profile): a confirmed purchase is written there first, then
// reported, and reported again at every start until the game acknowledges it with FinishTransaction.
//
// Headless runs and tests script it (StoreScript, or GAME_STORE in the environment). Notices are raised on the
// main thread in the frame's animation phase.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "platform/TransactionRecord.h"

namespace eng {
class Engine;
}

struct StoreScript {
  enum class Answer { Person, Buy, Cancel, Fail };
  enum class Hang { None, AfterConfirm, BeforeAcknowledge };
  Answer answer = Answer::Person;  // Person: the sheet waits for the mouse (or a scripted tap)
  bool initialises = true;         // false: the service never becomes initialised
  bool prices = true;              // false: the store never provides localised product data
  bool network = true;             // false: the device reports no internet reachability
  float confirmSeconds = 0;        // how long a scripted answer takes (real seconds)
  // Test aids for crash tests: the process stops dead (and waits to be killed) right after a confirmation
  // is written, or right before an acknowledgement would be written.
  Hang hang = Hang::None;

  // Comma-separated words: buy | cancel | fail | person, not-initialised, no-prices, no-network,
  // confirm-after=S (seconds 0..600), hang-after-confirm, hang-before-ack. "" is the default script.
  // On a fault: nullopt and `error`.
  static std::optional<StoreScript> Parse(const std::string& words, std::string& error);
};

struct StoreProduct {
  std::string name;
  bool hasLocalizedData = false;     // price fields below are good only when true
  std::string localizedPriceString;  // "$0.99"
  double localizedPrice = 0;         // 0.99
  std::string isoCurrencyCode;       // "USD"
};

class PurchaseService : public eng::EngineService {
 public:
  static constexpr const char* kScriptVariable = "GAME_STORE";
  static constexpr const char* kCatalogue = "settings/store";

  explicit PurchaseService(eng::Engine& engine);
  ~PurchaseService() override;

  static PurchaseService& Get();

  void SetScript(const StoreScript& script);
  const StoreScript& Script() const { return script_; }

  // ---- what the game calls ----
  // Connects to the store: opens the transaction book, becomes initialised (unless scripted not to) and, in
  // the next animation phase, reports every confirmed transaction not yet acknowledged. Once per run.
  void Init();
  bool IsInitialized() const { return initialized_; }
  // The catalogue by name; nullopt for a name the store does not sell. Localised data only once initialised.
  std::optional<StoreProduct> FindProduct(const std::string& name) const;
  std::vector<std::string> ProductNames() const;
  // Shows the store sheet for the product. False (logged, nothing shown) when not initialised, when the name
  // is not in the catalogue, or while another purchase is on the sheet.
  bool Purchase(const std::string& name);
  bool IsPurchasePending() const { return sheetProduct_.has_value(); }
  // The game has saved the grant of that transaction; it is not reported again.
  void FinishTransaction(int64_t transactionId);
  // Unacknowledged transactions in the book (tests and diagnostics).
  std::vector<StoreTransaction> Unacknowledged() const;

  // ---- notices ----
  eng::Signal<const StoreTransaction&> OnPurchaseCompleted;
  eng::Signal<const std::string&, const std::string&> OnPurchaseFailed;  // product, reason

  // ---- the sheet ----
  // What "StoreBuy" / "StoreCancel" do; nothing when no sheet is up.
  void Confirm();
  void Cancel();

  void OnAnimate(float dt, float unscaledDt) override;

 private:
  struct Listed {
    std::string name;
    std::string priceText;
    double price = 0;
    std::string currency;
  };
  void LoadCatalogue();
  const Listed* Find(const std::string& name) const;
  void OpenSheet(const Listed& product);
  void CloseSheet();
  void Fail(const std::string& reason);
  TransactionRecord& Record();

  StoreScript script_;
  std::vector<Listed> catalogue_;
  bool initialized_ = false;
  bool started_ = false;
  std::unique_ptr<TransactionRecord> record_;
  std::vector<StoreTransaction> toReport_;  // reported in the next animation phase
  std::optional<std::string> sheetProduct_;
  float answerIn_ = 0;
  int64_t openedFrame_ = -1;
  eng::Ref<eng::GameObject> sheet_;
};
