// The store stand-in: its script words, its transaction book (kept across runs, damaged files set aside),
// and the sheet's answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "platform/Device.h"
#include "platform/PurchaseService.h"
#include "platform/TransactionRecord.h"
#include "tests/support/GameTestBase.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test runs going on at the same time apart, and the counter does so for
// calls within one run. A leftover with the same name is cleared first. The caller removes the
// directory when done.
fs::path FreshDir(const std::string& tag) {
  static int n = 0;
  fs::path p = fs::temp_directory_path() / ("dh-store-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(StoreScriptWords, ParseOrRefuse) {
  std::string error;
  auto s = StoreScript::Parse("buy,confirm-after=2.5,no-prices", error);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->answer, StoreScript::Answer::Buy);
  EXPECT_FLOAT_EQ(s->confirmSeconds, 2.5f);
  EXPECT_FALSE(s->prices);
  EXPECT_TRUE(s->initialises);
  s = StoreScript::Parse("cancel,not-initialised,no-network,hang-after-confirm", error);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->answer, StoreScript::Answer::Cancel);
  EXPECT_FALSE(s->initialises);
  EXPECT_FALSE(s->network);
  EXPECT_EQ(s->hang, StoreScript::Hang::AfterConfirm);
  // An unknown word, a negative time, a time that is not a number and an unknown key each fail
  // with a message.
  for (const char* bad : {"bye", "confirm-after=-1", "confirm-after=x", "wait=3"}) {
    SCOPED_TRACE(bad);
    error.clear();
    EXPECT_FALSE(StoreScript::Parse(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(TransactionBook, KeepsUnacknowledgedPurchasesAcrossReopening) {
  fs::path dir = FreshDir("book");
  int64_t first = 0;
  {
    // The inner scope closes this book before the next one opens the same directory, so what the
    // second finds must have come from the disk.
    TransactionRecord book(dir);
    ASSERT_TRUE(book.IsOpen());
    first = book.AddConfirmed("80 Diamonds").id;
    book.AddConfirmed("Gold Package");
    book.Acknowledge(first);
    book.Acknowledge(first);  // twice changes nothing
    // An id that was never given out is ignored and must not disturb the open purchase.
    book.Acknowledge(999);
  }
  TransactionRecord again(dir);
  std::vector<StoreTransaction> open = again.Unacknowledged();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].product, "Gold Package");
  // Ids go on rising, so the second purchase did not take over the first one's number even though
  // that one was acknowledged.
  EXPECT_GT(open[0].id, first);
  fs::remove_all(dir);
}

TEST(TransactionBook, ADamagedFileIsSetAsideAndTheBookStartsEmpty) {
  // The first kind lacks the database header altogether. The second has a correct 16-byte header
  // followed by 7 bytes of rubbish, so a check of the header alone would let it through. The
  // length 23 is given because the string would otherwise end at the zero byte.
  const std::string kinds[] = {"this is no database at all, just some text", std::string("SQLite format 3\0garbage", 23)};
  for (const std::string& bytes : kinds) {
    fs::path dir = FreshDir("damaged");
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // the book opens it.
    std::ofstream(dir / TransactionRecord::kFileName, std::ios::binary) << bytes << std::string(4000, 'x');
    TransactionRecord book(dir);
    EXPECT_TRUE(book.IsOpen());
    EXPECT_TRUE(book.Unacknowledged().empty());
    book.AddConfirmed("80 Diamonds");
    EXPECT_EQ(book.Unacknowledged().size(), 1u);
    // Counts names that begin with the set-aside prefix. Exactly one means the damaged file was
    // kept under a new name instead of being deleted.
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir))
      aside += e.path().filename().string().rfind("store.db.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
    fs::remove_all(dir);
  }
}

TEST(TransactionBook, AnUnusableDirectoryKeepsTheBookInMemory) {
  fs::path dir = FreshDir("blocked");
  fs::create_directories(dir / TransactionRecord::kFileName);  // a directory where the file should be
  TransactionRecord book(dir);
  // IsOpen tells whether the book has its file. Without one, adding and acknowledging still work,
  // but only for this object's lifetime.
  EXPECT_FALSE(book.IsOpen());
  StoreTransaction t = book.AddConfirmed("80 Diamonds");
  ASSERT_EQ(book.Unacknowledged().size(), 1u);
  book.Acknowledge(t.id);
  EXPECT_TRUE(book.Unacknowledged().empty());
  fs::remove_all(dir);
}

// Tests the store on the engine's frames, with the outcome of each purchase gathered by product
// name.
class PurchaseServiceTest : public EngineTestBase {
 protected:
  // Sets how the sheet will be answered and starts recording outcomes. Call it once in a test:
  // each call adds another pair of listeners, and a second pair would record every outcome twice.
  PurchaseService& Store(StoreScript::Answer answer) {
    PurchaseService& s = PurchaseService::Get();
    StoreScript script;
    script.answer = answer;
    s.SetScript(script);
    s.OnPurchaseCompleted.Add([this](const StoreTransaction& t) { completed_.push_back(t.product); });
    s.OnPurchaseFailed.Add([this](const std::string& p, const std::string&) { failed_.push_back(p); });
    return s;
  }
  const fs::path dir_ = dataDir_;
  std::vector<std::string> completed_, failed_;
};

TEST_F(PurchaseServiceTest, RefusesBeforeInitAndForUnknownNamesAndWhileASheetIsUp) {
  PurchaseService& s = Store(StoreScript::Answer::Person);
  // The product is known before Init, but its localized data arrives only with Init, and buying is
  // refused until then.
  EXPECT_FALSE(s.FindProduct("80 Diamonds")->hasLocalizedData);
  EXPECT_FALSE(s.Purchase("80 Diamonds"));
  s.Init();
  ASSERT_TRUE(s.FindProduct("80 Diamonds")->hasLocalizedData);
  EXPECT_EQ(s.FindProduct("80 Diamonds")->isoCurrencyCode, "USD");
  EXPECT_FALSE(s.FindProduct("Bogus"));
  EXPECT_FALSE(s.Purchase("Bogus"));
  EXPECT_TRUE(s.Purchase("80 Diamonds"));
  // A valid product is refused here only because the first sheet is still up.
  EXPECT_FALSE(s.Purchase("Gold Package"));
  engine_.StepFrames(5);
  EXPECT_TRUE(s.IsPurchasePending()) << "the sheet waits for a person";
  ASSERT_NE(eng::GameObject::Find("StoreCancel"), nullptr);
  // Cancelling reports a failure for the product on the sheet and books nothing. The refused calls
  // above reported no failure either, since the list holds just this one.
  s.Cancel();
  engine_.StepFrames(1);
  EXPECT_EQ(failed_, std::vector<std::string>{"80 Diamonds"});
  EXPECT_TRUE(completed_.empty());
  EXPECT_TRUE(s.Unacknowledged().empty());
}

TEST_F(PurchaseServiceTest, AConfirmationIsBookedBeforeItIsReported) {
  PurchaseService& s = Store(StoreScript::Answer::Buy);
  s.Init();
  size_t bookedWhenHeard = 0;
  // Reads the book from inside the callback. A count of 1 there shows that the purchase was
  // written before the game heard of it, so a game that stops while handing out the goods can
  // still find it at the next start.
  s.OnPurchaseCompleted.Add([&](const StoreTransaction&) { bookedWhenHeard = s.Unacknowledged().size(); });
  ASSERT_TRUE(s.Purchase("Hero Package"));
  engine_.StepFrames(2);
  EXPECT_EQ(completed_, std::vector<std::string>{"Hero Package"});
  EXPECT_EQ(bookedWhenHeard, 1u);
  // Finishing is the game's word that the goods were delivered; only then does the purchase leave
  // the open list.
  s.FinishTransaction(s.Unacknowledged().at(0).id);
  EXPECT_TRUE(s.Unacknowledged().empty());
}

}  // namespace
