#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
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

enum class Status { Ok, Damaged, Failed };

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

// Reads only: checks the file is a sound database whose prefs table (if any) has our columns.
Status Validate(sqlite3* db, std::string& why) {
  int rc = 0;
  Stmt check = Prepare(db, "PRAGMA quick_check", rc);
  if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db);
    return IsDamage(rc) ? Status::Damaged : Status::Failed;
  }
  if (std::string verdict = ColumnString(check.get(), 0); verdict != "ok") {
    why = "integrity check: " + verdict;
    return Status::Damaged;
  }
  check.reset();

  Stmt info = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs')", rc);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return IsDamage(rc) ? Status::Damaged : Status::Failed;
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
    return IsDamage(rc) ? Status::Damaged : Status::Failed;
  }
  if (columns.empty()) return Status::Ok;  // no table yet (e.g. an empty file): it gets created
  if (columns != std::set<std::string>{"key", "type", "value"} || !keyIsPrimary) {
    why = "prefs table has an unexpected layout";
    return Status::Damaged;
  }
  return Status::Ok;
}

// WAL keeps the previous save readable until a commit is complete; FULL syncs each commit, so a save that
// reported success survives a power cut too (a purchase must not vanish).
bool Configure(sqlite3* db, std::string& why) {
  sqlite3_busy_timeout(db, 2000);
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

void SettingsStore::Open() {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (!std::filesystem::is_directory(dataDir_, ec)) {
    Log::Error("SettingsStore: cannot use data directory ", dataDir_, "; settings will not be saved");
    return;
  }

  const bool existed = Exists(path_);
  auto connect = [this](int flags, std::string& why) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, flags, nullptr);
    db_.reset(raw);  // the handle exists even when opening failed, and must be closed
    if (rc != SQLITE_OK) {
      why = raw ? sqlite3_errmsg(raw) : "out of memory";
      db_.reset();
      return false;
    }
    return true;
  };

  std::string why;
  if (existed) {
    Status status = Status::Damaged;
    if (!HasDatabaseHeader(path_)) {
      why = "not an SQLite file";
    } else if (!connect(SQLITE_OPEN_READWRITE, why)) {
      status = Status::Failed;
    } else {
      status = Validate(db_.get(), why);
      if (status == Status::Ok && !(Configure(db_.get(), why) && LoadRows())) {
        status = IsDamage(sqlite3_errcode(db_.get())) ? Status::Damaged : Status::Failed;
        if (why.empty()) why = sqlite3_errmsg(db_.get());
      }
    }
    if (status == Status::Ok) return;
    db_.reset();
    saved_.clear();
    if (status == Status::Failed) {
      Log::Error("SettingsStore: cannot read ", path_, ": ", why);
      return;
    }
    std::filesystem::path aside;
    if (!SetAside(path_, aside)) return;
    Log::Error("SettingsStore: ", path_, " is damaged (", why, "); moved to ", aside, ", starting from defaults");
  }

  if (!connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why) || !Configure(db_.get(), why)) {
    Log::Error("SettingsStore: cannot create ", path_, ": ", why);
    db_.reset();
  }
}

bool SettingsStore::LoadRows() {
  int rc = 0;
  Stmt rows = Prepare(db_.get(), "SELECT key, type, value FROM prefs", rc);
  if (rc != SQLITE_OK) return false;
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
  return rc == SQLITE_DONE;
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
  if (!db_) {
    Log::Error("SettingsStore: not saved, ", path_, " is not open");
    return false;
  }
  if (pending_.empty()) return true;

  sqlite3* db = db_.get();
  auto fail = [&](const char* stage) {
    Log::Error("SettingsStore: save to ", path_, " failed at ", stage, ": ", sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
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
