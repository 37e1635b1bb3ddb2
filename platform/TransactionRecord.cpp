/*
 * Keeps confirmed purchases in an SQLite file, and in a list in memory when the file cannot be
 * used or a write fails. The constructor opens the file or sets a damaged one aside and starts
 * anew; after that a null db_ means memory only. The sign of an id tells where a transaction
 * lives, and Acknowledge chooses its path by it. Unacknowledged joins both, stored ones first.
 */
#include "platform/TransactionRecord.h"

#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace {

// Sound compares a file's columns with this list, so a column added here must be added there too,
// or existing records are set aside as damaged.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS transactions(id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL, "
    "acknowledged INTEGER NOT NULL DEFAULT 0)";

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Stmt Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Stmt(raw);
}

// A file that is there, not empty, and does not start like a database.
bool LooksForeign(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing or empty file is not foreign: SQLite makes a new database of it.
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0) return false;
  char magic[16] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(magic, sizeof magic);
  // The header is 16 bytes with its final zero, hence the explicit length. A shorter file yields
  // fewer bytes and so counts as foreign.
  return std::string(magic, static_cast<size_t>(in.gcount())) != std::string("SQLite format 3\0", 16);
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Sound database with our table (or none yet)?
bool Sound(sqlite3* db) {
  Stmt check = Prepare(db, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return false;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  // quick_check answers with the single row "ok" or with rows describing damage, so the first row
  // decides.
  if (!verdict || std::string(verdict) != "ok") return false;
  check.reset();
  Stmt info = Prepare(db, "SELECT name FROM pragma_table_info('transactions')");
  if (!info) return false;
  std::set<std::string> columns;
  int rc = 0;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
    columns.insert(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
  // Tells the end of the rows from an error partway, which would leave the column set incomplete.
  if (rc != SQLITE_DONE) return false;
  return columns.empty() || columns == std::set<std::string>{"id", "product", "acknowledged"};
}

}  // namespace

// sqlite3_close refuses while a statement is still open, so each Stmt has to be gone before db_ is
// reset.
void TransactionRecord::DbCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

TransactionRecord::TransactionRecord(const std::filesystem::path& dir) : path_(dir / kFileName) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Asked before Open, which creates the file.
  bool existed = std::filesystem::exists(path_, ec);
  if (Open()) {
    if (!existed) eng::Log::Info("TransactionRecord: no record yet at ", path_.string(), "; starting empty");
    return;
  }
  if (existed && std::filesystem::is_regular_file(path_, ec)) {
    std::filesystem::path aside = path_;
    aside += ".damaged-" + Timestamp();
    std::filesystem::rename(path_, aside, ec);
    // These side files belong to the old database; SQLite could apply a leftover journal to the
    // new file of the same name.
    for (const char* extra : {"-journal", "-wal", "-shm"}) {
      std::filesystem::path side = path_;
      side += extra;
      std::filesystem::remove(side, ec);
    }
    eng::Log::Error("TransactionRecord: ", path_.string(), " is not a readable record; set aside as ",
                    aside.filename().string(), ", starting empty");
    if (Open()) return;
  }
  eng::Log::Error("TransactionRecord: cannot keep a record at ", path_.string(),
                  "; purchases of this run are kept in memory only");
}

TransactionRecord::~TransactionRecord() = default;

bool TransactionRecord::Exec(const char* sql) {
  return db_ && sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool TransactionRecord::Open() {
  db_.reset();
  if (LooksForeign(path_)) return false;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Taken over before rc is checked, because SQLite usually returns a handle even when opening
  // fails, and that handle must be closed too.
  db_.reset(raw);
  if (rc != SQLITE_OK || !Sound(db_.get())) {
    db_.reset();
    return false;
  }
  // Waits up to two seconds for another connection's lock instead of failing at once.
  sqlite3_busy_timeout(db_.get(), 2000);
  // Every confirmation is on disk before the game hears of it.
  if (!Exec("PRAGMA synchronous=FULL") || !Exec(kCreate)) {
    db_.reset();
    return false;
  }
  return true;
}

StoreTransaction TransactionRecord::AddConfirmed(const std::string& product) {
  if (db_) {
    // acknowledged takes its default of 0. If any step fails, control falls through to the memory
    // list, so the caller gets a usable transaction either way.
    Stmt insert = Prepare(db_.get(), "INSERT INTO transactions(product) VALUES(?)");
    if (insert && sqlite3_bind_text(insert.get(), 1, product.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(insert.get()) == SQLITE_DONE)
      return {sqlite3_last_insert_rowid(db_.get()), product};
    eng::Log::Error("TransactionRecord: could not write the purchase of ", product, " (",
                    sqlite3_errmsg(db_.get()), "); kept in memory only");
  }
  StoreTransaction t{-(nextMemoryId_++), product};  // negative: never clashes with a stored id
  // Lives only as long as this object, so it is not handed over at the next start.
  memory_.push_back(t);
  return t;
}

void TransactionRecord::Acknowledge(int64_t id) {
  if (id < 0) {
    std::erase_if(memory_, [id](const StoreTransaction& t) { return t.id == id; });
    return;
  }
  if (!db_) return;
  Stmt update = Prepare(db_.get(), "UPDATE transactions SET acknowledged = 1 WHERE id = ?");
  // An update that matches no row also ends in SQLITE_DONE, so an unknown id passes without a log
  // line and a repeated one changes nothing.
  if (!update || sqlite3_bind_int64(update.get(), 1, id) != SQLITE_OK || sqlite3_step(update.get()) != SQLITE_DONE)
    eng::Log::Error("TransactionRecord: could not acknowledge transaction ", id, " (", sqlite3_errmsg(db_.get()),
                    "); it will be handed over again");
}

std::vector<StoreTransaction> TransactionRecord::Unacknowledged() const {
  std::vector<StoreTransaction> out;
  if (db_) {
    // Ids grow with each insert, so this is the order of confirmation.
    Stmt select = Prepare(db_.get(), "SELECT id, product FROM transactions WHERE acknowledged = 0 ORDER BY id");
    while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
      out.push_back({sqlite3_column_int64(select.get(), 0), p ? p : ""});
    }
  }
  out.insert(out.end(), memory_.begin(), memory_.end());
  return out;
}
