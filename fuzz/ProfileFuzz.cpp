// The profile loader against any file. The first byte picks what the rest is:
//   0: the raw bytes of profile.db;
//   1: rows for a sound prefs table, each "key\0type\0value\0" (a value of type "int" is taken as a
//      decimal number, which SQLite stores as an integer when it fits).
// Whatever the file, the store must come up usable, every loaded number must be in its legal range, and
// the following save must succeed and read back: a profile that loads but cannot be saved loses the
// player's progress for good.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/ProfileLimits.h"
#include "game/core/SaveGameController.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Dir() {
  static const fs::path dir = [] {
    // Memory-backed when the system has it: every input writes and syncs a database.
    fs::path root = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = root / ("profile-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void Clear() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Dir(), ec)) fs::remove_all(e.path(), ec);
}

void WriteRows(const std::string& rest) {
  sqlite3* db = nullptr;
  if (sqlite3_open((Dir() / "profile.db").c_str(), &db) != SQLITE_OK) std::abort();
  // One unsynced transaction: the file is only the input, and thousands of rows must not take seconds.
  sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &put, nullptr);
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= rest.size()) {
    size_t end = rest.find('\0', at);
    if (end == std::string::npos) end = rest.size();
    parts.push_back(rest.substr(at, end - at));
    at = end + 1;
  }
  for (size_t i = 0; i + 2 < parts.size(); i += 3) {
    sqlite3_reset(put);
    sqlite3_bind_text(put, 1, parts[i].data(), static_cast<int>(parts[i].size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put, 2, parts[i + 1].data(), static_cast<int>(parts[i + 1].size()), SQLITE_TRANSIENT);
    char* endp = nullptr;
    const long long n = std::strtoll(parts[i + 2].c_str(), &endp, 10);
    if (parts[i + 1] == "int" && !parts[i + 2].empty() && *endp == '\0') sqlite3_bind_int64(put, 3, n);
    else sqlite3_bind_text(put, 3, parts[i + 2].data(), static_cast<int>(parts[i + 2].size()), SQLITE_TRANSIENT);
    sqlite3_step(put);
  }
  sqlite3_finalize(put);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void CheckRanges() {
  eng::SettingsStore probe(Dir() / "probe");
  SaveGameController::SaveGame(probe);  // the members as entries, to read them by key
  for (const ProfileRange& r : ProfileLimits::Table()) {
    if (auto v = probe.FindInt(r.key)) {
      if (*v < r.lo || *v > r.hi) std::abort();
    } else if (auto a = probe.FindIntArray(r.key)) {
      for (int x : *a)
        if (x < r.lo || x > r.hi) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
  if (size == 0 || data[0] > 1) return -1;  // not a mode: kept out of the corpus
  eng::Log::ResetOnce();
  Clear();
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 0) {
    std::ofstream(Dir() / "profile.db", std::ios::binary) << rest;
  } else {
    WriteRows(rest);
  }

  GameManager::ResetProfile();
  {
    eng::SettingsStore store(Dir());
    if (store.GetState() != eng::SettingsStore::State::Ready) std::abort();
    SaveGameController::LoadGame(store);
    CheckRanges();
    GameManager::totalCoin = 4321;
    if (!SaveGameController::SaveGame(store)) std::abort();
  }
  eng::SettingsStore again(Dir());
  if (again.GetState() != eng::SettingsStore::State::Ready || again.GetInt("totalCoin") != 4321) std::abort();
  return 0;
}
