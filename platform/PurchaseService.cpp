/*
 * Carries one purchase at a time from a request to a notice, with a sheet in between. Purchase
 * opens the sheet; a button, or the scripted countdown in OnAnimate, ends it through Confirm or
 * Fail, and Confirm writes to the transaction record before it raises the completion notice. They
 * share sheetProduct_: while it holds a name, a purchase is open. Init must have run before
 * Purchase accepts anything, and FinishTransaction must follow a completion, or a stored
 * transaction is handed over again at a later start.
 */
#include "platform/PurchaseService.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/ModalPanel.h"

namespace {

// The second read has to fail: it looks for a character left after the number, so "2.5" passes and
// "2.5s" does not. !(v >= 0) turns down NaN as well as negatives. On failure out keeps its value.
bool ParseSeconds(const std::string& text, float& out) {
  std::istringstream in(text);
  float v = 0;
  char extra = 0;
  if (!(in >> v) || (in >> extra) || !(v >= 0) || v > 600) return false;
  out = v;
  return true;
}

// A crash test's moment: say so where the test can see it, then wait to be killed.
[[noreturn]] void HangHere(const char* where) {
  eng::Log::Warn("PurchaseService: hanging ", where, " (GAME_STORE test aid); waiting to be killed");
  // Flushes every C output stream, since a killed process would lose what is still buffered.
  std::fflush(nullptr);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

std::optional<StoreScript> StoreScript::Parse(const std::string& words, std::string& error) {
  StoreScript s;
  std::istringstream in(words);
  std::string word;
  // Words apply from left to right and a later one wins, so "buy,cancel" cancels. Spaces are not
  // trimmed: "buy, cancel" fails on " cancel".
  while (std::getline(in, word, ',')) {
    if (word.empty()) continue;
    // For "confirm-after=2" eq is 13, so the name is the first 13 characters and the value starts
    // at 14.
    if (auto eq = word.find('='); eq != std::string::npos) {
      if (word.substr(0, eq) != "confirm-after") {
        error = "store script: unknown setting '" + word.substr(0, eq) + "'";
        return std::nullopt;
      }
      if (!ParseSeconds(word.substr(eq + 1), s.confirmSeconds)) {
        error = "store script: '" + word + "' needs a number of seconds in 0..600";
        return std::nullopt;
      }
      continue;
    }
    if (word == "buy") s.answer = Answer::Buy;
    else if (word == "cancel") s.answer = Answer::Cancel;
    else if (word == "fail") s.answer = Answer::Fail;
    else if (word == "person") s.answer = Answer::Person;
    else if (word == "not-initialised") s.initialises = false;
    else if (word == "no-prices") s.prices = false;
    else if (word == "no-network") s.network = false;
    else if (word == "hang-after-confirm") s.hang = Hang::AfterConfirm;
    else if (word == "hang-before-ack") s.hang = Hang::BeforeAcknowledge;
    else {
      error = "store script: unknown word '" + word +
              "' (buy, cancel, fail, person, not-initialised, no-prices, no-network, confirm-after=S, "
              "hang-after-confirm, hang-before-ack)";
      return std::nullopt;
    }
  }
  return s;
}

PurchaseService::PurchaseService(eng::Engine&) {
  LoadCatalogue();
  // A script with one bad word is dropped whole: the words before it have no effect either,
  // because SetScript is not reached.
  if (const char* words = std::getenv(kScriptVariable)) {
    std::string error;
    if (auto script = StoreScript::Parse(words, error)) SetScript(*script);
    else eng::Log::Error("PurchaseService: ", kScriptVariable, ": ", error, "; using the default script");
  }
}

PurchaseService::~PurchaseService() = default;

PurchaseService& PurchaseService::Get() { return eng::Engine::Get().Service<PurchaseService>(); }

void PurchaseService::SetScript(const StoreScript& script) {
  script_ = script;
  // Only the false case touches Device; a script with network true leaves reachability as it
  // stands.
  if (!script_.network) Device::Get().SetInternetReachable(false);
}

void PurchaseService::LoadCatalogue() {
  const nlohmann::json* item = eng::Assets::Data(kCatalogue);
  // The tests run in this order because contains and the index need an object. A missing item, a
  // wrong type and a missing key all end as null.
  const nlohmann::json* products = item && item->is_object() && item->contains("products") ? &(*item)["products"] : nullptr;
  if (!products || !products->is_array()) {
    eng::Log::Error("PurchaseService: ", kCatalogue, " has no product list; the store sells nothing");
    return;
  }
  for (const nlohmann::json& p : *products) {
    // value() gives a null JSON for a missing key, so a missing field and one of the wrong type
    // fail the same test. is_object comes first because value() throws on anything else. A bad
    // entry is skipped and the rest are still sold.
    if (!p.is_object() || !p.value("name", nlohmann::json()).is_string() || !p.value("price", nlohmann::json()).is_number() ||
        !p.value("currency", nlohmann::json()).is_string() || !p.value("priceText", nlohmann::json()).is_string()) {
      eng::Log::Warn("PurchaseService: ", kCatalogue, ": a product entry lacks name, price, currency or priceText; skipped");
      continue;
    }
    catalogue_.push_back({p["name"].get<std::string>(), p["priceText"].get<std::string>(), p["price"].get<double>(),
                          p["currency"].get<std::string>()});
  }
}

// The result points into catalogue_, which is filled only during construction, so it stays good
// for the life of the service. If two entries share a name, the first is found.
const PurchaseService::Listed* PurchaseService::Find(const std::string& name) const {
  for (const Listed& l : catalogue_)
    if (l.name == name) return &l;
  return nullptr;
}

// Opens the record on first use, so constructing the service creates no file. It lives in the
// folder of the Prefs file.
TransactionRecord& PurchaseService::Record() {
  if (!record_) record_ = std::make_unique<TransactionRecord>(eng::Engine::Get().Prefs().FilePath().parent_path());
  return *record_;
}

void PurchaseService::Init() {
  if (started_) return;
  // Set before the scripted failure is looked at, so a second Init cannot turn a failed start into
  // a good one.
  started_ = true;
  if (!script_.initialises) {
    eng::Log::Warn("PurchaseService: the store did not initialise (scripted)");
    return;
  }
  initialized_ = true;
  // A snapshot, delivered by OnAnimate. A purchase confirmed after this point is not in it and is
  // reported by Confirm alone, so it is not raised twice in one run.
  toReport_ = Record().Unacknowledged();
  eng::Log::Info("PurchaseService: initialised with ", catalogue_.size(), " products; ", toReport_.size(),
                 " unfinished transaction(s) to hand over");
}

std::optional<StoreProduct> PurchaseService::FindProduct(const std::string& name) const {
  const Listed* l = Find(name);
  if (!l) return std::nullopt;
  StoreProduct p;
  p.name = l->name;
  // The name is found even before Init; only the price fields wait for initialisation.
  if (initialized_ && script_.prices) {
    p.hasLocalizedData = true;
    p.localizedPriceString = l->priceText;
    p.localizedPrice = l->price;
    p.isoCurrencyCode = l->currency;
  }
  return p;
}

std::vector<std::string> PurchaseService::ProductNames() const {
  std::vector<std::string> names;
  for (const Listed& l : catalogue_) names.push_back(l.name);
  return names;
}

bool PurchaseService::Purchase(const std::string& name) {
  if (!initialized_) {
    eng::Log::Warn("PurchaseService: purchase of ", name, " before the store is initialised; refused");
    return false;
  }
  const Listed* product = Find(name);
  if (!product) {
    eng::Log::Warn("PurchaseService: the store sells no product named '", name, "'");
    return false;
  }
  if (IsPurchasePending()) {
    eng::Log::Warn("PurchaseService: the purchase of ", *sheetProduct_, " is still open; ", name, " refused");
    return false;
  }
  sheetProduct_ = name;
  // The countdown starts afresh for each sheet, and the frame number keeps OnAnimate from
  // answering in the frame that opened it.
  answerIn_ = script_.confirmSeconds;
  openedFrame_ = eng::Engine::Get().Clock().frameCount;
  eng::Log::Info("PurchaseService: store sheet for ", name, " (", product->priceText, ")");
  OpenSheet(*product);
  return true;
}

void PurchaseService::OpenSheet(const Listed& product) {
  // Five above the common panel order and five below the panel of ReviewPrompt.
  eng::GameObject& root = ModalPanel::OpenRoot("StoreSheet", {0, 0, 0, 0.6f}, ModalPanel::kSortingOrder + 5);
  eng::GameObject& box = ModalPanel::AddBox(root, "StoreBox", {640, 380}, eng::Color::Hex(0xf3efe6));
  ModalPanel::AddText(box, "StoreTitle", "Store (desktop test)", 26, {0, 150}, {580, 40}, eng::Color::Hex(0x6c7a89));
  ModalPanel::AddText(box, "StoreProduct", product.name, 40, {0, 85}, {580, 56}, eng::Color::Hex(0x1c232b))
      .layout.bold = true;
  ModalPanel::AddText(box, "StorePrice", product.priceText, 36, {0, 20}, {580, 50}, eng::Color::Hex(0x2f7fd1));
  ModalPanel::AddText(box, "StoreNote", "No money is charged on this machine.", 22, {0, -40}, {580, 34},
                      eng::Color::Hex(0x5a6570));
  ModalPanel::AddButton(box, "StoreBuy", "Buy", {-130, -120}, {220, 72}, eng::Color::Hex(0x2f9e44), [this] { Confirm(); });
  ModalPanel::AddButton(box, "StoreCancel", "Cancel", {130, -120}, {220, 72}, eng::Color::Hex(0x8a5a5a),
                        [this] { Cancel(); });
  sheet_ = eng::Ref<eng::GameObject>(&root);
}

// Emptying sheetProduct_ is what ends the pending state, so callers that still need the name copy
// it first.
void PurchaseService::CloseSheet() {
  if (sheet_) eng::Destroy(*sheet_);
  sheet_.Reset();
  sheetProduct_.reset();
}

void PurchaseService::Confirm() {
  if (!sheetProduct_) return;
  std::string product = *sheetProduct_;
  // Closing before the notice lets a handler start the next purchase at once, and makes a second
  // Confirm for the same sheet return at the check above.
  CloseSheet();
  StoreTransaction t = Record().AddConfirmed(product);
  eng::Log::Info("PurchaseService: purchase of ", product, " confirmed (transaction ", t.id, ")");
  // Stops between the write and the notice: the record then holds a purchase the game has not
  // heard of, which Init must pick up at the next start.
  if (script_.hang == StoreScript::Hang::AfterConfirm) HangHere("after the confirmation");
  OnPurchaseCompleted.Raise(t);
}

void PurchaseService::Cancel() { Fail("cancelled by the player"); }

// The shared end of a cancelled and a declined purchase. Nothing goes into the record, so there is
// nothing to acknowledge.
void PurchaseService::Fail(const std::string& reason) {
  if (!sheetProduct_) return;
  std::string product = *sheetProduct_;
  CloseSheet();
  eng::Log::Info("PurchaseService: purchase of ", product, " failed: ", reason);
  OnPurchaseFailed.Raise(product, reason);
}

void PurchaseService::FinishTransaction(int64_t transactionId) {
  // Here the game has had its notice but the record still lists the transaction, so the next start
  // reports it a second time.
  if (script_.hang == StoreScript::Hang::BeforeAcknowledge) HangHere("before the acknowledgement");
  Record().Acknowledge(transactionId);
}

// Does not open the record: until something else has done so, the answer is empty even if the file
// holds transactions.
std::vector<StoreTransaction> PurchaseService::Unacknowledged() const {
  return record_ ? record_->Unacknowledged() : std::vector<StoreTransaction>{};
}

void PurchaseService::OnAnimate(float, float unscaledDt) {
  if (!toReport_.empty()) {
    // The list is emptied before the first handler runs, so each entry is delivered once. The
    // clear is needed because a moved-from vector has no promised contents.
    std::vector<StoreTransaction> report = std::move(toReport_);
    toReport_.clear();
    for (const StoreTransaction& t : report) {
      eng::Log::Info("PurchaseService: handing over unfinished transaction ", t.id, " (", t.product, ")");
      OnPurchaseCompleted.Raise(t);
    }
  }
  if (!sheetProduct_ || script_.answer == StoreScript::Answer::Person) return;
  if (eng::Engine::Get().Clock().frameCount <= openedFrame_) return;  // the sheet is seen for a frame at least
  // Unscaled time keeps the countdown going while game time is slowed or stopped. With 1 second
  // and frames of 0.4 it runs 0.6, 0.2, -0.2 and answers on the third counted frame; with 0 it
  // answers on the first.
  answerIn_ -= unscaledDt;
  if (answerIn_ > 0) return;
  switch (script_.answer) {
    case StoreScript::Answer::Buy: Confirm(); break;
    case StoreScript::Answer::Cancel: Cancel(); break;
    case StoreScript::Answer::Fail: Fail("payment declined"); break;
    case StoreScript::Answer::Person: break;
  }
}
