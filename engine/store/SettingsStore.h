#pragma once
// The player's persistent settings and progress: a small typed key-value store kept in one SQLite file.
// Writes are buffered and land together on Commit, in one transaction, so a save is either whole or absent
// even if the process dies half-way. Not thread-safe: the game uses it from the main thread only.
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
  // Opens (or creates) dataDir/profile.db. A file that is not a readable settings database is moved aside
  // and replaced by a fresh one; an unusable directory leaves the store closed (IsOpen() false).
  explicit SettingsStore(std::filesystem::path dataDir);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  SettingsStore(SettingsStore&&) noexcept;
  SettingsStore& operator=(SettingsStore&&) noexcept;

  bool IsOpen() const;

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
  // pending (a later Commit retries them), the fault is logged and false is returned.
  bool Commit();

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
  bool LoadRows();
  const Entry* Lookup(const std::string& key) const;
  void Put(const std::string& key, Entry e);

  std::filesystem::path dataDir_;
  std::filesystem::path path_;
  std::unique_ptr<sqlite3, DbCloser> db_;
  std::map<std::string, Entry> saved_;                   // what the file holds
  std::map<std::string, std::optional<Entry>> pending_;  // nullopt = removal
};

}  // namespace eng
