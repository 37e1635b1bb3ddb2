#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>
#include <algorithm>
#include <limits>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr const char* kFileName = "profile.db";
constexpr const char* kDirName = "defence-hero";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Result codes that mean "these bytes are not a usable database", as opposed to "cannot get at it right now"
// (locked, no permission, disk full): only the former justifies moving the file aside.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsReadOnly(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

Stmt Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Stmt(raw);
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string ColumnString(sqlite3_stmt* s, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  const int n = sqlite3_column_bytes(s, col);  // after column_text, so it counts the text form
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Looked at before SQLite opens the file: SQLite would otherwise start working on a journal lying beside a
// file that is not even a database, and that journal is part of what gets set aside.
bool HasDatabaseHeader(const std::filesystem::path& file) {
  std::error_code ec;
  // Not a plain file, or unreadable: passes here, so that SQLite reports why and the thing is left alone.
  if (!std::filesystem::is_regular_file(file, ec)) return true;
  if (std::filesystem::file_size(file, ec) == 0 && !ec) return true;  // SQLite's own empty database
  char magic[16] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return true;
  in.read(magic, sizeof magic);
  return std::string(magic, static_cast<size_t>(in.gcount())) == std::string("SQLite format 3\0", 16);
}

enum class Check { Ok, Damaged, Busy, Failed, NoTable };

Check Classify(int rc) {
  if (IsDamage(rc)) return Check::Damaged;
  if (IsBusy(rc)) return Check::Busy;
  return Check::Failed;
}

// Reads only: checks the file is a sound database whose prefs table (if any) has our columns. The full
// integrity check, not the quick one: a file can pass quick_check and still fail every later write. On a
// whole profile (a few dozen rows, a handful of pages) it takes well under a millisecond.
Check Validate(sqlite3* db, std::string& why) {
  int rc = 0;
  Stmt check = Prepare(db, "PRAGMA integrity_check(1)", rc);
  if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
    return Classify(sqlite3_extended_errcode(db));
  }
  if (std::string verdict = ColumnString(check.get(), 0); verdict != "ok") {
    why = "integrity check: " + verdict;
    return Check::Damaged;
  }
  check.reset();

  Stmt info = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs')", rc);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  std::set<std::string> columns;
  bool keyIsPrimary = false;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    std::string name = ColumnString(info.get(), 0);
    if (name == "key" && sqlite3_column_int(info.get(), 1) == 1) keyIsPrimary = true;
    columns.insert(std::move(name));
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db);
    return Classify(rc);
  }
  if (columns.empty()) return Check::NoTable;
  // A later version may add columns: the three we read are what matters.
  const bool ours = columns.contains("key") && columns.contains("type") && columns.contains("value");
  if (!ours || !keyIsPrimary) {
    why = "prefs table has an unexpected layout";
    return Check::Damaged;
  }
  return Check::Ok;
}

// WAL keeps the previous save readable until a commit is complete; FULL syncs each commit, so a save that
// reported success survives a power cut too (a purchase must not vanish).
bool Configure(sqlite3* db, std::string& why) {
  int rc = 0;
  Stmt mode = Prepare(db, "PRAGMA journal_mode=WAL", rc);
  if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
    return false;
  }
  if (ColumnString(mode.get(), 0) != "wal") {
    // Some file systems cannot share memory for WAL; the rollback journal is just as atomic, only slower.
    Log::Info("SettingsStore: WAL not available, using the rollback journal");
  }
  mode.reset();
  if (Exec(db, "PRAGMA synchronous=FULL") != SQLITE_OK || Exec(db, kCreateTable) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Moves a damaged file (and its journal) out of the way under a fresh name; the bytes are kept for inspection.
bool SetAside(const std::filesystem::path& file, std::filesystem::path& target) {
  const std::string base = file.string() + ".damaged-" + Timestamp();
  target = base;
  for (int n = 2; Exists(target) || Exists(target.string() + "-wal"); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) {
    Log::Error("SettingsStore: cannot move damaged ", file, " aside: ", ec.message());
    return false;
  }
  // A journal left beside the damaged file would otherwise be replayed into the new one.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::filesystem::path side = file.string() + suffix;
    if (Exists(side)) std::filesystem::rename(side, target.string() + suffix, ec);
  }
  std::filesystem::remove(file.string() + "-shm", ec);  // only an index into the WAL; rebuilt on open
  return true;
}

std::string JoinInts(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(v[i]);
  }
  return s;
}

std::optional<std::vector<int>> ParseInts(const std::string& s) {
  std::vector<int> out;
  if (s.empty()) return out;
  const char* p = s.data();
  const char* end = s.data() + s.size();
  while (true) {
    int v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc() || next == p) return std::nullopt;
    out.push_back(v);
    if (next == end) return out;
    if (*next != ',') return std::nullopt;
    p = next + 1;
  }
}

}  // namespace

void SettingsStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SettingsStore::SettingsStore(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), path_(dataDir_ / kFileName) {
  Open();
}

SettingsStore::~SettingsStore() {
  if (!pending_.empty()) Log::Warn("SettingsStore: ", pending_.size(), " uncommitted change(s) to ", path_, " dropped");
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

bool SettingsStore::Connect(int flags, std::string& why, bool immutable) {
  std::string name = path_.string();
  if (immutable) {
    // A URI, so that the path's own '?', '#' and '%' must be escaped.
    std::string uri = "file:";
    for (char c : name) {
      if (c == '?' || c == '#' || c == '%') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        uri += '%';
        uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
        uri += kHex[static_cast<unsigned char>(c) & 0xf];
      } else {
        uri += c;
      }
    }
    name = uri + "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  db_.reset(raw);  // the handle exists even when opening failed, and must be closed
  if (rc != SQLITE_OK) {
    why = raw ? sqlite3_errmsg(raw) : "out of memory";
    db_.reset();
    return false;
  }
  // Before the first read: a file another program is writing must be waited for, not taken as unreadable.
  sqlite3_busy_timeout(db_.get(), kOpenWaitMs);
  return true;
}

// For a profile that can be read but not written here: plays on what it holds, with saves off. A WAL
// file in a read-only place cannot get its shared-memory index, so the last try reads it as immutable.
bool SettingsStore::OpenReadOnly(std::string& why) {
  for (bool immutable : {false, true}) {
    db_.reset();
    saved_.clear();
    if (!Connect(SQLITE_OPEN_READONLY, why, immutable)) continue;
    const Check check = Validate(db_.get(), why);
    if (check == Check::Ok && LoadRows() == SQLITE_DONE) return true;
    if (check == Check::NoTable) return true;
    if (why.empty()) why = sqlite3_errmsg(db_.get());
  }
  db_.reset();
  saved_.clear();
  return false;
}

void SettingsStore::Open() {
  std::error_code ec;
  if (dataDir_.empty()) {
    problem_ = "no data directory given";
    Log::Error("SettingsStore: ", problem_, "; settings will not be saved");
    return;
  }
  std::filesystem::create_directories(dataDir_, ec);
  if (!std::filesystem::is_directory(dataDir_, ec)) {
    problem_ = "cannot use data directory " + dataDir_.string();
    Log::Error("SettingsStore: cannot use data directory ", dataDir_, "; settings will not be saved");
    return;
  }

  if (!Exists(path_)) {
    StartFresh("", false);
    return;
  }
  if (std::filesystem::is_regular_file(path_, ec) && std::filesystem::file_size(path_, ec) == 0 && !ec) {
    Log::Warn("SettingsStore: ", path_, " is empty; starting a new profile");
    StartFresh("", false);
    return;
  }
  if (!HasDatabaseHeader(path_)) {
    Recover("not an SQLite file");
    return;
  }

  std::string why;
  Check check = Check::Failed;
  bool readOnly = false;
  if (Connect(SQLITE_OPEN_READWRITE, why)) {
    readOnly = sqlite3_db_readonly(db_.get(), "main") == 1;
    check = readOnly ? Check::Failed : Validate(db_.get(), why);
    if (check == Check::Ok || check == Check::NoTable) {
      if (!Configure(db_.get(), why)) {
        const int rc = sqlite3_extended_errcode(db_.get());
        check = Classify(rc);
        readOnly = IsReadOnly(rc);
      } else if (check == Check::Ok) {
        const int rc = LoadRows();
        if (rc != SQLITE_DONE) {
          why = sqlite3_errmsg(db_.get());
          check = Classify(rc);
        }
      }
    }
  } else {
    readOnly = true;  // e.g. a file without write permission in a place that cannot create one
  }
  // A file with a database header that SQLite opened but cannot make sense of ("unsupported file format",
  // a schema it cannot parse) is as lost to the game as a corrupt one: set aside, not a reason to refuse.
  if (check == Check::Failed && !readOnly && db_ && (sqlite3_extended_errcode(db_.get()) & 0xff) == SQLITE_ERROR) {
    check = Check::Damaged;
  }

  switch (check) {
    case Check::NoTable:
      Log::Warn("SettingsStore: ", path_, " has no prefs table; starting a new profile");
      [[fallthrough]];
    case Check::Ok:
      state_ = State::Ready;
      sqlite3_busy_timeout(db_.get(), kSaveWaitMs);
      return;
    case Check::Damaged:
      // Whatever rows can still be read go with the player to the fresh file.
      if (db_ && saved_.empty()) LoadRows();
      db_.reset();
      Recover(why);
      return;
    case Check::Busy:
      db_.reset();
      saved_.clear();
      state_ = State::Locked;
      problem_ = path_.string() + " is locked by another program (" + why + ")";
      Log::Error("SettingsStore: ", problem_);
      return;
    case Check::Failed:
      break;
  }
  std::string readWhy;
  if ((readOnly || IsReadOnly(db_ ? sqlite3_extended_errcode(db_.get()) : SQLITE_CANTOPEN)) &&
      OpenReadOnly(readWhy)) {
    state_ = State::ReadOnly;
    problem_ = path_.string() + " can be read but not written" + (why.empty() ? "" : " (" + why + ")");
    notice_ = "Your progress is loaded but cannot be saved here: changes in this session will be lost.";
    Log::Warn("SettingsStore: ", problem_, "; saves are off");
    return;
  }
  db_.reset();
  saved_.clear();
  problem_ = "cannot read " + path_.string() + ": " + (why.empty() ? readWhy : why);
  Log::Error("SettingsStore: ", problem_);
}

// A fresh file; with `salvage`, everything held in memory is written to it at once.
void SettingsStore::StartFresh(const std::string& why, bool salvage) {
  std::string err;
  if (!Connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, err) || !Configure(db_.get(), err)) {
    db_.reset();
    problem_ = "cannot create " + path_.string() + ": " + err;
    Log::Error("SettingsStore: ", problem_);
    return;
  }
  sqlite3_busy_timeout(db_.get(), kSaveWaitMs);
  state_ = State::Ready;
  if (!salvage) return;
  // Pending changes are newer than what was read; entries that could not be read are not carried over.
  for (auto& [key, entry] : saved_) {
    if (entry.kind != Kind::Unknown) pending_.try_emplace(key, std::move(entry));
  }
  saved_.clear();
  const size_t kept = std::count_if(pending_.begin(), pending_.end(), [](const auto& p) { return p.second.has_value(); });
  Log::Error("SettingsStore: ", why, "; ", kept, " readable entr", kept == 1 ? "y" : "ies", " written to a fresh file");
  recovering_ = true;
  Commit();
  recovering_ = false;
}

// The file is damaged: set it aside and carry on in a fresh one with what memory holds.
void SettingsStore::Recover(const std::string& why) {
  db_.reset();
  state_ = State::Unavailable;
  std::filesystem::path aside;
  if (!SetAside(path_, aside)) {
    saved_.clear();
    problem_ = path_.string() + " is damaged and cannot be moved aside";
    return;
  }
  const bool anything = std::any_of(saved_.begin(), saved_.end(), [](const auto& e) { return e.second.kind != Kind::Unknown; }) ||
                        !pending_.empty();
  Log::Error("SettingsStore: ", path_, " is damaged (", why, "); moved to ", aside,
             anything ? "" : ", starting from defaults");
  notice_ = anything ? "Your saved game was damaged. It was repaired with everything that could be read."
                     : "Your saved game was damaged and could not be read. A new game was started.";
  StartFresh(path_.string() + " replaced", true);
}

std::string SettingsStore::TakeNotice() { return std::exchange(notice_, std::string()); }

int SettingsStore::LoadRows() {
  int rc = 0;
  Stmt rows = Prepare(db_.get(), "SELECT key, type, value FROM prefs", rc);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = ColumnString(rows.get(), 0);
    const std::string type = ColumnString(rows.get(), 1);
    const int valueType = sqlite3_column_type(rows.get(), 2);
    Entry e;
    if (type == "int" && valueType == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        e.kind = Kind::Int;
        e.number = static_cast<int>(v);
      }
    } else if (type == "string" && valueType != SQLITE_NULL) {
      e.kind = Kind::String;
      e.text = ColumnString(rows.get(), 2);
    }
    if (e.kind == Kind::Unknown) Log::Warn("SettingsStore: entry '", key, "' has an unreadable value; ignoring it");
    saved_[std::move(key)] = std::move(e);
  }
  return rc == SQLITE_DONE ? rc : sqlite3_extended_errcode(db_.get());
}

bool SettingsStore::IsOpen() const { return db_ != nullptr; }

const SettingsStore::Entry* SettingsStore::Lookup(const std::string& key) const {
  if (auto p = pending_.find(key); p != pending_.end()) return p->second ? &*p->second : nullptr;
  if (auto s = saved_.find(key); s != saved_.end()) return &s->second;
  return nullptr;
}

void SettingsStore::Put(const std::string& key, Entry e) { pending_[key] = std::move(e); }

std::optional<int> SettingsStore::FindInt(const std::string& key) const {
  const Entry* e = Lookup(key);
  if (!e) return std::nullopt;
  if (e->kind != Kind::Int) {
    // Once per key: the game may read the same setting every frame.
    Log::Once("SettingsStore.type." + key, LogLevel::Warning, "SettingsStore: '", key,
              "' is not an int entry; using the default");
    return std::nullopt;
  }
  return e->number;
}

std::optional<std::string> SettingsStore::FindString(const std::string& key) const {
  const Entry* e = Lookup(key);
  if (!e) return std::nullopt;
  if (e->kind != Kind::String) {
    Log::Once("SettingsStore.type." + key, LogLevel::Warning, "SettingsStore: '", key,
              "' is not a string entry; using the default");
    return std::nullopt;
  }
  return e->text;
}

std::optional<std::vector<int>> SettingsStore::FindIntArray(const std::string& key) const {
  std::optional<std::string> text = FindString(key);
  if (!text) return std::nullopt;
  std::optional<std::vector<int>> values = ParseInts(*text);
  if (!values) {
    Log::Once("SettingsStore.array." + key, LogLevel::Warning, "SettingsStore: '", key,
              "' is not a list of integers; using the default");
  }
  return values;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  return FindInt(key).value_or(defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return FindString(key).value_or(defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int v) { Put(key, Entry{Kind::Int, v, {}}); }

void SettingsStore::SetString(const std::string& key, const std::string& v) { Put(key, Entry{Kind::String, 0, v}); }

void SettingsStore::SetIntArray(const std::string& key, const std::vector<int>& v) {
  Put(key, Entry{Kind::String, 0, JoinInts(v)});
}

bool SettingsStore::Has(const std::string& key) const { return Lookup(key) != nullptr; }

void SettingsStore::Remove(const std::string& key) { pending_[key] = std::nullopt; }

bool SettingsStore::Commit() {
  if (state_ == State::ReadOnly) {
    Log::Once("SettingsStore.readonly." + path_.string(), LogLevel::Warning, "SettingsStore: not saved, ", path_,
              " is read-only here; saves are off for this session");
    return false;
  }
  if (!db_) {
    Log::Error("SettingsStore: not saved, ", path_, " is not open");
    return false;
  }
  if (pending_.empty()) return true;
  std::string damage;
  if (WritePending(damage)) return true;
  if (damage.empty() || recovering_) return false;
  // Later saves would fail the same way for good: move on to a fresh file now, with everything held.
  Recover("found while saving: " + damage);
  return state_ == State::Ready && pending_.empty();
}

// One transaction with every pending change. The statements are gone when it returns, so the connection
// can be closed right after (a damaged file is closed before it is moved).
bool SettingsStore::WritePending(std::string& damage) {
  sqlite3* db = db_.get();
  auto fail = [&](const char* stage) {
    const int rc = sqlite3_extended_errcode(db);
    const std::string why = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    if (IsDamage(rc)) {
      damage = why;
      return false;
    }
    if (IsBusy(rc)) {
      // Kept pending and retried on the next save; said once per stretch of failures, not once per frame.
      if (!busyReported_) {
        Log::Warn("SettingsStore: ", path_, " is locked by another program; the save waits for the next try");
      }
      busyReported_ = true;
      return false;
    }
    Log::Error("SettingsStore: save to ", path_, " failed at ", stage, ": ", why);
    return false;
  };

  int rc = 0;
  Stmt upsert = Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", rc);
  if (rc != SQLITE_OK) return fail("prepare");
  Stmt erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1", rc);
  if (rc != SQLITE_OK) return fail("prepare");
  // IMMEDIATE takes the write lock up front, so the save cannot fail half-way for want of it.
  if (Exec(db, "BEGIN IMMEDIATE") != SQLITE_OK) return fail("begin");

  for (const auto& [key, entry] : pending_) {
    sqlite3_stmt* s = entry ? upsert.get() : erase.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // Keys and values are always bound, never spliced into the SQL text.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (entry) {
      if (entry->kind == Kind::Int) {
        sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, entry->number);
      } else {
        sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, entry->text.data(), static_cast<int>(entry->text.size()), SQLITE_STATIC);
      }
    }
    if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
  }
  if (Exec(db, "COMMIT") != SQLITE_OK) return fail("commit");
  busyReported_ = false;

  for (auto& [key, entry] : pending_) {
    if (entry) saved_[key] = std::move(*entry);
    else saved_.erase(key);
  }
  pending_.clear();
  return true;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  auto s = saved_.begin();
  auto p = pending_.begin();
  // Merge of two sorted maps; a pending removal hides the saved key.
  while (s != saved_.end() || p != pending_.end()) {
    if (p == pending_.end() || (s != saved_.end() && s->first < p->first)) {
      keys.push_back((s++)->first);
    } else {
      if (s != saved_.end() && s->first == p->first) ++s;
      if (p->second) keys.push_back(p->first);
      ++p;
    }
  }
  return keys;
}

const std::filesystem::path& SettingsStore::FilePath() const { return path_; }

std::filesystem::path SettingsStore::DefaultDataDir() {
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / kDirName;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / kDirName;
  }
  std::error_code ec;
  return std::filesystem::current_path(ec) / kDirName;
}

}  // namespace eng
