#pragma once
// The store stand-in's own book of purchases, kept as the phone stores keep theirs: a small SQLite file
// ("store.db") beside the profile. A purchase the player confirmed is written here before the game hears of
// it, and stays "unacknowledged" until the game says it has saved the grant; whatever is still unacknowledged
// at the next start is handed to the game again. So a crash between the confirmation and the game's save
// loses nothing.
//
// A file that is not a readable record is set aside as store.db.damaged-<time> and the book starts empty
// (one log line); a directory that cannot hold the file leaves the book in memory only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

struct StoreTransaction {
  int64_t id = 0;        // the store's transaction number, unique within this record
  std::string product;   // product name
};

class TransactionRecord {
 public:
  static constexpr const char* kFileName = "store.db";

  // Opens (or creates) dir/store.db.
  explicit TransactionRecord(const std::filesystem::path& dir);
  ~TransactionRecord();
  TransactionRecord(const TransactionRecord&) = delete;
  TransactionRecord& operator=(const TransactionRecord&) = delete;

  // False when the book lives in memory only (the file could not be opened or created).
  bool IsOpen() const { return db_ != nullptr; }
  const std::filesystem::path& FilePath() const { return path_; }

  // Writes a confirmed purchase (synced before it returns) and hands back its transaction.
  StoreTransaction AddConfirmed(const std::string& product);
  // Marks a transaction as granted by the game; unknown or already acknowledged ids change nothing.
  void Acknowledge(int64_t id);
  // Confirmed transactions the game has not acknowledged, oldest first.
  std::vector<StoreTransaction> Unacknowledged() const;

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  bool Open();
  bool Exec(const char* sql);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, DbCloser> db_;
  // Used when there is no file, so a run still works (but keeps nothing past its end).
  std::vector<StoreTransaction> memory_;
  int64_t nextMemoryId_ = 1;
};
