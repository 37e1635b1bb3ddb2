#pragma once
// The player's persistent settings and progress: a small typed key-value store kept in one SQLite file.
// Writes are buffered and land together on Commit, in one transaction, so a save is either whole or absent
// even if the process dies half-way. Not thread-safe: the game uses it from the main thread only.
//
// Damage found at any time (on open, while reading, on a commit) sets the file aside and writes what the
// store holds in memory, which is everything that could still be read, to a fresh file at once; Notice()
// then says so once, for the player.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace eng {

class SettingsStore {
 public:
  // How the profile could be opened.
  enum class State {
    Ready,        // read and write
    ReadOnly,     // read; every Commit fails (a read-only place, a read-only file)
    Locked,       // another program holds the file's lock past the wait; nothing was read
    Unavailable,  // the directory cannot hold a profile, or the file cannot be opened at all
  };

  // Opens (or creates) dataDir/profile.db. A file that is not a readable settings database is moved aside
  // and replaced by a fresh one; an unusable directory leaves the store closed (IsOpen() false).
  explicit SettingsStore(std::filesystem::path dataDir);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  SettingsStore(SettingsStore&&) noexcept;
  SettingsStore& operator=(SettingsStore&&) noexcept;

  bool IsOpen() const;  // Ready or ReadOnly: what the file holds was read
  State GetState() const { return state_; }
  // Why the state is not Ready, in one line ("" when it is).
  const std::string& Problem() const { return problem_; }
  // What the player should be told about the profile (set aside, saves off), once: empty after the first call.
  std::string TakeNotice();

  // Reads see pending (uncommitted) writes. An entry of another type reads as absent, and is logged.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  std::optional<int> FindInt(const std::string& key) const;
  std::optional<std::string> FindString(const std::string& key) const;
  std::optional<std::vector<int>> FindIntArray(const std::string& key) const;

  void SetInt(const std::string& key, int v);
  void SetString(const std::string& key, const std::string& v);
  // Stored as a string entry of comma-separated decimals ("1,0,0,0"; the empty array is "").
  void SetIntArray(const std::string& key, const std::vector<int>& v);
  bool Has(const std::string& key) const;
  void Remove(const std::string& key);

  // Writes every pending Set/Remove in one transaction. On failure nothing of it is written, the changes stay
  // pending (a later Commit retries them), the fault is logged and false is returned. Waits at most
  // kSaveWaitMs for another program's lock, so a save never holds up a frame for long.
  bool Commit();

  static constexpr int kOpenWaitMs = 2000;  // for a lock while opening (boot can wait; playing blind cannot)
  static constexpr int kSaveWaitMs = 100;

  std::vector<std::string> Keys() const;  // sorted, pending writes included
  const std::filesystem::path& FilePath() const;

  static std::filesystem::path DefaultDataDir();

 private:
  // How a row reads. Unknown covers rows whose stored type/value cannot be trusted (kept, never returned).
  enum class Kind { Int, String, Unknown };
  struct Entry {
    Kind kind = Kind::Unknown;
    int number = 0;
    std::string text;
  };
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };

  void Open();
  bool Connect(int flags, std::string& why, bool immutable = false);
  bool OpenReadOnly(std::string& why);
  void StartFresh(const std::string& why, bool salvage);
  void Recover(const std::string& why);
  int LoadRows();
  bool WritePending(std::string& damage);  // SQLITE_DONE, or the error code that stopped the scan (rows before it are kept)
  const Entry* Lookup(const std::string& key) const;
  void Put(const std::string& key, Entry e);

  std::filesystem::path dataDir_;
  std::filesystem::path path_;
  std::unique_ptr<sqlite3, DbCloser> db_;
  std::map<std::string, Entry> saved_;                   // what the file holds
  std::map<std::string, std::optional<Entry>> pending_;  // nullopt = removal
  State state_ = State::Unavailable;
  std::string problem_;
  std::string notice_;
  bool recovering_ = false;
  bool busyReported_ = false;
};

}  // namespace eng
