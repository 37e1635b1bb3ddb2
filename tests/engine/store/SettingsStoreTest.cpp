/*
 * Exercises SettingsStore against real SQLite files in a directory taken from the test base, often
 * by writing through one store, letting it go out of scope and reading back through a new one. The
 * fixture's raw SQL and byte helpers play the part of other programs and of damage, and LogCapture
 * checks that the store reports what it did. Other tests hold a foreign lock, drop privileges in a
 * forked child, or kill a saving child to see what survives. ProfileLock and the choice of default
 * directory are covered as well.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/ProfileLock.h"
#include "tests/support/GameTestBase.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Every helper works on dir_, so a test can look at or change the files both while a store is open
// and after it has closed.
class SettingsStoreTest : public GameTestBase {
 protected:

  // Runs SQL on the file directly, the way another tool (or an older build) would see it.
  void RawExec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "profile.db").c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // err stays null when the SQL succeeds, so it needs the check before streaming; sqlite3_free
    // accepts null.
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
  }

  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      // The "-wal" companion of a set-aside file is skipped, so one damaged profile counts as one
      // entry.
      if (name.starts_with("profile.db.damaged-") && !name.ends_with("-wal")) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
  // empty string, not as an error.
  static std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
  // are on file before a store opens it.
  static void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Copied from the base when the fixture is constructed; a later change to dataDir_ would not
  // show here.
  const fs::path dir_ = dataDir_;
};

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopen) {
  const std::vector<std::pair<std::string, int>> ints = {{"zero", 0}, {"neg", -1}, {"min", INT_MIN}, {"max", INT_MAX}};
  // The explicit length 3 keeps the embedded NUL; built from the literal alone, the string would
  // end after "a".
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""}, {"thai", "ภาษาไทย"}, {"sql", "it's; DROP TABLE prefs; --"}, {"nul", std::string("a\0b", 3)}};
  const std::vector<std::pair<std::string, std::vector<int>>> arrays = {
      {"arrEmpty", {}}, {"arrStars", {1, 0, 0, 0}}, {"arrWide", {-7, INT_MAX, INT_MIN}}};
  {
    SettingsStore store(dir_);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(store.FilePath(), dir_ / "profile.db");
    for (const auto& [k, v] : ints) store.SetInt(k, v);
    for (const auto& [k, v] : strings) store.SetString(k, v);
    for (const auto& [k, v] : arrays) store.SetIntArray(k, v);
    ASSERT_TRUE(store.Commit());
  }
  SettingsStore store(dir_);
  ASSERT_TRUE(store.IsOpen());
  for (const auto& [k, v] : ints) EXPECT_EQ(store.FindInt(k), v) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(store.FindString(k), v) << k;
  for (const auto& [k, v] : arrays) EXPECT_EQ(store.FindIntArray(k), v) << k;
  // The three lists use distinct keys, so the store has to hold 4 + 4 + 3 = 11 entries; a repeated
  // name would break this sum.
  EXPECT_EQ(store.Keys().size(), ints.size() + strings.size() + arrays.size());
  EXPECT_EQ(store.GetInt("absent", 42), 42);
  EXPECT_EQ(store.GetString("absent", "dflt"), "dflt");
  EXPECT_FALSE(store.FindIntArray("absent"));
}

TEST_F(SettingsStoreTest, OddKeysAreStoredVerbatim) {
  // These include quoting, an empty key, a NUL in the middle (10 characters counted explicitly),
  // non-ASCII text, a very long key and one that looks like an SQL parameter.
  const std::vector<std::string> keys = {"'; DROP TABLE prefs; --", "\"quoted\"", "", std::string("nul\0inside", 10),
                                         "ключ", std::string(10000, 'k'), "?1"};
  {
    SettingsStore store(dir_);
    // Values run from 1 to 7, one per key, so two keys confused with each other, or one cut at its
    // NUL, would give a wrong number or a short key count.
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
    ASSERT_TRUE(store.Commit());
  }
  SettingsStore store(dir_);
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.FindInt(keys[i]), static_cast<int>(i) + 1) << i;
  EXPECT_EQ(store.Keys().size(), keys.size());
}

TEST_F(SettingsStoreTest, WritesAreBufferedUntilCommit) {
  {
    SettingsStore store(dir_);
    store.SetInt("kept", 1);
    store.SetInt("gone", 2);
    ASSERT_TRUE(store.Commit());

    store.SetInt("kept", 10);
    store.Remove("gone");
    store.SetString("fresh", "x");
    EXPECT_EQ(store.GetInt("kept"), 10);  // reads see pending writes
    EXPECT_FALSE(store.Has("gone"));
    // The pending state is merged into the list: "gone" is left out although the file still has
    // it, and "fresh" is included although the file does not. The expected order is sorted by key.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"fresh", "kept"}));
  }  // dropped without Commit
  {
    SettingsStore store(dir_);
    // A new store sees only the first commit, since the set, the removal and the new key were
    // dropped with the previous object.
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_EQ(store.GetInt("gone"), 2);
    EXPECT_FALSE(store.Has("fresh"));

    store.Remove("gone");
    store.SetInt("kept", 10);
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.Has("gone")) << "a committed removal stays removed in the same run";
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(store.Commit());  // nothing pending is still a successful save
  }
  SettingsStore store(dir_);
  EXPECT_EQ(store.GetInt("kept"), 10);
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"kept"});
}

// Other tools read this file; its layout is part of the contract.
TEST_F(SettingsStoreTest, FileLayoutIsTheDocumentedTable) {
  {
    SettingsStore store(dir_);
    store.SetInt("level", 7);
    store.SetString("name", "Bob");
    store.SetIntArray("stars", {1, 0, 0, 0});
    store.SetIntArray("none", {});
    ASSERT_TRUE(store.Commit());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "profile.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // SQLite keeps the text of the CREATE statement, so even a change of spacing or column order in
  // the store's schema fails this comparison.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name='prefs'", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
  // Statements have to be finalized before the connection closes, because sqlite3_close refuses
  // while one is still open.
  sqlite3_finalize(s);

  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key", -1, &s, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string row;
    // Joins the four columns with a bar after each. The empty array is stored as empty text and
    // not as NULL, which gives "none|string|text||"; a NULL would come back as a null pointer,
    // which std::string cannot take.
    for (int c = 0; c < 4; ++c) row += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, c))) + "|";
    rows.push_back(row);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  // Arrays have no type of their own: {1, 0, 0, 0} is stored as the string "1,0,0,0".
  EXPECT_EQ(rows, (std::vector<std::string>{"level|int|integer|7|", "name|string|text|Bob|", "none|string|text||",
                                            "stars|string|text|1,0,0,0|"}));
}

TEST_F(SettingsStoreTest, WrongTypeReadsAsAbsentAndIsLogged) {
  struct Case {
    const char* key;
    // Left unscoped so that a value converts to int for std::to_string in the trace message.
    enum { AsInt, AsString, AsArray } read;
  };
  // Covers two kinds of mismatch: a type tag that does not fit the read, such as "num" read as a
  // string, and a matching tag whose value cannot be used. For example, 99999999999 in "overflow"
  // is above INT_MAX (2147483647), and so is the 1099511627776 of "bigInt". The array form is
  // strict, so "1, 2" with a space and "+1" are refused too.
  const std::vector<Case> cases = {
      {"str", Case::AsInt},        {"num", Case::AsString},    {"num", Case::AsArray},     {"letters", Case::AsArray},
      {"gap", Case::AsArray},      {"trailing", Case::AsArray}, {"spaced", Case::AsArray},  {"overflow", Case::AsArray},
      {"plus", Case::AsArray},     {"foreignType", Case::AsInt}, {"foreignType", Case::AsString},
      {"bigInt", Case::AsInt},     {"textInInt", Case::AsInt},  {"nullString", Case::AsString},
  };
  {
    SettingsStore store(dir_);
    store.SetString("str", "12");
    store.SetInt("num", 5);
    store.SetString("letters", "1,x,3");
    store.SetString("gap", "1,,2");
    store.SetString("trailing", "1,2,");
    store.SetString("spaced", "1, 2");
    store.SetString("overflow", "1,99999999999");
    store.SetString("plus", "+1");
    ASSERT_TRUE(store.Commit());
  }
  // Rows no build of ours writes, as another tool might leave them.
  RawExec("INSERT INTO prefs VALUES('foreignType','float',1.5), ('bigInt','int',1099511627776),"
          "('textInInt','int','12'), ('nullString','string',NULL)");

  // Opened after the raw insert, so the odd rows are present when the store reads the file. The
  // value column has no declared type, so SQLite keeps '12' as text and does not turn it into an
  // integer.
  SettingsStore store(dir_);
  for (const Case& c : cases) {
    // One capture per read, so that each refused read is checked for a message naming its own key,
    // including the second reads of "num" and "foreignType".
    LogCapture log;
    SCOPED_TRACE(std::string(c.key) + " read " + std::to_string(c.read));
    switch (c.read) {
      case Case::AsInt:
        EXPECT_EQ(store.GetInt(c.key, -3), -3);
        EXPECT_FALSE(store.FindInt(c.key));
        break;
      case Case::AsString:
        EXPECT_EQ(store.GetString(c.key, "d"), "d");
        break;
      case Case::AsArray:
        EXPECT_FALSE(store.FindIntArray(c.key));
        break;
    }
    EXPECT_TRUE(log.Contains(c.key)) << log.Text();
    // Has reports that the entry exists, whatever its type, so a caller cannot use it to tell
    // whether a read will succeed.
    EXPECT_TRUE(store.Has(c.key));
  }
  // Overwriting a bad entry makes it readable again.
  store.SetInt("bigInt", 3);
  EXPECT_EQ(store.GetInt("bigInt"), 3);
}

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideAndTheStoreStartsFresh) {
  std::string realDb;
  {
    SettingsStore store(dir_);
    // 300 values of 100 characters make at least 30000 bytes, so both cutting the file in half and
    // keeping only 4096 bytes lose real data.
    for (int i = 0; i < 300; ++i) store.SetString(std::to_string(i) + "k", std::string(100, 'x'));
    ASSERT_TRUE(store.Commit());
  }
  // Read after the store's scope has ended, so the copy is taken from a closed profile.
  realDb = ReadBytes(dir_ / "profile.db");
  ASSERT_GT(realDb.size(), 8192u);

  const std::vector<std::pair<std::string, std::string>> damages = {
      {"garbage", std::string(5000, '\x5a')},
      {"text file", "player=1\nlevel=3\n"},
      {"truncated header", realDb.substr(0, 40)},
      {"truncated body", realDb.substr(0, realDb.size() / 2)},
      {"header only", realDb.substr(0, 4096)},
  };
  // Names of the files set aside so far. They stay in the directory between rounds, so round n has
  // to find n of them and exactly one that is not in this set.
  std::set<std::string> seen;
  for (const auto& [what, bytes] : damages) {
    SCOPED_TRACE(what);
    WriteBytes(dir_ / "profile.db", bytes);
    LogCapture log;
    {
      // The inner scope closes the replacement before the next line reopens it, so "after" has to
      // come from the file and not from memory.
      SettingsStore store(dir_);
      EXPECT_TRUE(log.Contains("damaged")) << log.Text();
      ASSERT_TRUE(store.IsOpen());
      EXPECT_TRUE(store.Keys().empty());
      store.SetInt("after", 1);
      EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(SettingsStore(dir_).GetInt("after"), 1);

    // Set aside byte for byte, under a new name each time (same second -> counter).
    std::vector<std::string> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), seen.size() + 1);
    std::string fresh;
    // The name carries a time or counter that the test cannot predict, so the new file is found as
    // the one not seen before.
    for (const auto& name : damaged) if (!seen.contains(name)) fresh = name;
    seen.insert(fresh);
    EXPECT_EQ(ReadBytes(dir_ / fresh), bytes);
    EXPECT_TRUE(log.Contains(fresh)) << log.Text();
  }
}

// The file is a valid database, but its prefs table has other columns, and that is treated like
// damage: moved away, not altered or dropped.
TEST_F(SettingsStoreTest, ForeignPrefsTableIsSetAside) {
  RawExec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00')");
  // Taken before the store opens the file. The later comparison therefore also fails if the store
  // changes the file, for instance its journal mode, before deciding that it is not its own.
  const std::string before = ReadBytes(dir_ / "profile.db");
  LogCapture log;
  SettingsStore store(dir_);
  ASSERT_TRUE(store.IsOpen());
  EXPECT_TRUE(log.Contains("damaged")) << log.Text();
  ASSERT_EQ(DamagedFiles().size(), 1u);
  EXPECT_EQ(ReadBytes(dir_ / DamagedFiles()[0]), before);
  store.SetInt("x", 1);
  EXPECT_TRUE(store.Commit());
}

// A journal left by the damaged file belongs to it: it must not be replayed into, or deleted by, the new file.
TEST_F(SettingsStoreTest, JournalBesideADamagedFileIsSetAsideWithIt) {
  // Any recognisable text will do, since the test only checks that these bytes end up beside the
  // damaged file under the matching name.
  const std::string wal = "-wal of the damaged file";
  WriteBytes(dir_ / "profile.db", "garbage garbage garbage");
  WriteBytes(dir_ / "profile.db-wal", wal);
  {
    SettingsStore store(dir_);
    ASSERT_TRUE(store.IsOpen());
    ASSERT_EQ(DamagedFiles().size(), 1u);
    // The pair keeps SQLite's naming, database name plus "-wal", so the journal still belongs to
    // the file it was moved with.
    EXPECT_EQ(ReadBytes(dir_ / (DamagedFiles()[0] + "-wal")), wal);
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(SettingsStore(dir_).GetInt("x"), 1);
}

TEST_F(SettingsStoreTest, FailedCommitWritesNothingAndKeepsChangesPending) {
  {
    SettingsStore store(dir_);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Commit());
  }
  // Makes the second write of the next save fail, after the first one already went in.
  RawExec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'zz' BEGIN SELECT RAISE(ABORT, 'no'); END");
  {
    SettingsStore store(dir_);
    store.SetInt("a", 2);
    store.SetInt("zz", 3);
    LogCapture log;
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(log.Contains("failed")) << log.Text();
    EXPECT_EQ(store.GetInt("a"), 2);  // still pending, not lost
    EXPECT_EQ(SettingsStore(dir_).GetInt("a"), 1);  // and none of the save reached the file

    // Replaces the pending insert of "zz", so the trigger no longer fires and the still pending a
    // = 2 can be saved.
    store.Remove("zz");
    EXPECT_TRUE(store.Commit());  // the retry carries the kept change
  }
  EXPECT_EQ(SettingsStore(dir_).GetInt("a"), 2);
}

TEST_F(SettingsStoreTest, UnusableDirectoryLeavesStoreClosedWithoutCrashing) {
  // A directory cannot be created below a regular file, and this holds for root too, where
  // permission bits would not stop the store.
  WriteBytes(dir_ / "file", "not a directory");
  LogCapture log;
  SettingsStore store(dir_ / "file" / "sub");
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(log.Contains("data directory")) << log.Text();
  EXPECT_EQ(store.GetInt("level", 4), 4);
  store.SetInt("level", 5);
  EXPECT_EQ(store.GetInt("level", 4), 5);  // the session still plays on its own changes
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(log.Contains("not saved")) << log.Text();
}

// Only bytes that are not a database are set aside; something the store merely cannot open stays as it is.
TEST_F(SettingsStoreTest, UnopenableFileIsLeftAlone) {
  // A directory under the profile's name makes the open itself fail, so there are no bytes to
  // judge as damaged.
  fs::create_directory(dir_ / "profile.db");
  LogCapture log;
  SettingsStore store(dir_);
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(log.Contains("profile.db")) << log.Text();
  EXPECT_TRUE(fs::is_directory(dir_ / "profile.db"));
  EXPECT_TRUE(DamagedFiles().empty());
  EXPECT_FALSE(store.Commit());
}

// Damage that a quick look misses: the store must not load the file and then fail every save for good.
TEST_F(SettingsStoreTest, DamageFoundAtOpenIsRepairedWithEverythingReadable) {
  // GAME_SOURCE_DIR comes from the build, so the fixtures are found whatever the working directory
  // is.
  const fs::path fixtures = fs::path(GAME_SOURCE_DIR) / "tests/fixtures/profiles";
  struct Case {
    const char* file;
    size_t skip;  // the fuzz inputs carry a mode byte before the file
  };
  const std::vector<Case> cases = {{"malformed-passes-quick-check.db", 0},
                                   {"fuzz-save-fails-1.bin", 1},
                                   {"fuzz-save-fails-2.bin", 1},
                                   {"fuzz-save-fails-3.bin", 1},
                                   {"fuzz-unsupported-format.bin", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Starts from an empty directory each round, which is why exactly one damaged file is expected
    // below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string bytes = ReadBytes(fixtures / c.file);
    ASSERT_GT(bytes.size(), c.skip);
    WriteBytes(dir_ / "profile.db", bytes.substr(c.skip));
    std::vector<std::string> keys;
    {
      LogCapture log;
      SettingsStore store(dir_);
      EXPECT_EQ(store.GetState(), SettingsStore::State::Ready);
      EXPECT_TRUE(log.Contains("damaged")) << log.Text();
      EXPECT_EQ(DamagedFiles().size(), 1u);
      EXPECT_FALSE(store.TakeNotice().empty());
      EXPECT_TRUE(store.TakeNotice().empty());  // told once
      // Taken before "after" is added, so the list holds just what the repair recovered; the
      // reopened store must still have each of these keys.
      keys = store.Keys();
      store.SetInt("after", 7);
      EXPECT_TRUE(store.Commit()) << log.Text();
    }
    // A skip of 0 marks the one plain profile, whose number of rows is known. For the others,
    // whatever could be recovered is accepted.
    if (c.skip == 0) {
      EXPECT_EQ(keys.size(), 32u);  // every row of the profile could still be read
    }
    LogCapture log;
    // A second open without a damage message shows that the repair left a sound file, not one that
    // is repaired on each start.
    SettingsStore again(dir_);
    EXPECT_FALSE(log.Contains("damaged")) << log.Text();
    EXPECT_EQ(again.GetInt("after"), 7);
    for (const std::string& k : keys) EXPECT_TRUE(again.Has(k)) << k;
  }
}

// Damage that only shows once the game is running: the next save moves to a fresh file with what memory holds.
TEST_F(SettingsStoreTest, DamageFoundWhileSavingMovesToAFreshFileAtOnce) {
  SettingsStore store(dir_);
  // 200 values of 200 characters are 40000 bytes, far more than the 16384 bytes overwritten below,
  // so the table reaches well into the scribbled area.
  for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), std::string(200, 'v'));
  ASSERT_TRUE(store.Commit());
  {
    // Another program scribbles over the table's pages behind the store's back.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "profile.db").c_str(), &db), SQLITE_OK);
    // Moves any logged pages into the main file and empties the log. Otherwise intact copies in
    // the log could be read in place of the junk.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Opening for both reading and writing keeps the rest of the file; a plain output stream would
    // truncate it.
    std::fstream f(dir_ / "profile.db", std::ios::in | std::ios::out | std::ios::binary);
    // Leaves the first 4096 bytes, with the file header, intact and overwrites bytes 4096 to
    // 20479, so the file still looks like a database at its start.
    f.seekp(4096);
    const std::string junk(4096 * 4, '\x33');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  // One pending change and one pending removal: the fresh file has to contain memory with both
  // applied, so "level" appears and "k0" does not come back from the old data.
  store.SetInt("level", 9);
  store.Remove("k0");
  LogCapture log;
  EXPECT_TRUE(store.Commit()) << log.Text();
  EXPECT_TRUE(log.Contains("damaged")) << log.Text();
  EXPECT_FALSE(store.TakeNotice().empty());
  EXPECT_EQ(DamagedFiles().size(), 1u);
  // The same object must go on saving to the new file, without being reopened.
  store.SetInt("later", 1);
  EXPECT_TRUE(store.Commit());

  SettingsStore again(dir_);
  EXPECT_EQ(again.GetInt("level"), 9);
  EXPECT_EQ(again.GetInt("later"), 1);
  EXPECT_FALSE(again.Has("k0"));
  EXPECT_EQ(again.GetString("k199"), std::string(200, 'v'));
}

TEST_F(SettingsStoreTest, EmptyOrTablelessFileIsANewProfileWithOneLineWhy) {
  // The second field is the part of the log message expected for that case. Neither is damage:
  // SQLite treats a zero-byte file as an empty database, and the other one only lacks the table.
  const std::vector<std::pair<std::string, std::string>> cases = {{"empty", "is empty"},
                                                                   {"no table", "no prefs table"}};
  for (const auto& [what, line] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (what == "empty") WriteBytes(dir_ / "profile.db", "");
    else RawExec("CREATE TABLE other(x)");
    LogCapture log;
    SettingsStore store(dir_);
    EXPECT_TRUE(log.Contains(line)) << log.Text();
    EXPECT_TRUE(DamagedFiles().empty());
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Commit());
  }
}

// A later version may add a column: the file is still ours.
TEST_F(SettingsStoreTest, ExtraColumnsInPrefsAreIgnored) {
  RawExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, since INTEGER DEFAULT 0);"
          "INSERT INTO prefs(key, type, value, since) VALUES('level', 'int', 4, 3)");
  LogCapture log;
  {
    SettingsStore store(dir_);
    EXPECT_EQ(store.GetInt("level"), 4);
    // With four columns in the table, a write that relied on column positions with only three
    // values would be rejected, so this save shows that the store's SQL copes with the extra one.
    store.SetInt("level", 5);
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_FALSE(log.Contains("damaged")) << log.Text();
  EXPECT_TRUE(DamagedFiles().empty());
  EXPECT_EQ(SettingsStore(dir_).GetInt("level"), 5);
}

// Runs `body` in a child process as a user that the file modes apply to (the tests may run as root),
// and returns its exit status.
int AsUnprivileged(const std::function<int()>& body) {
  // The change of user stays in the child, so the test process keeps its rights.
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. 90 means the
    // switch failed, apart from the small codes that the body returns.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    // _exit ends the child without running the test runner's exit handlers or flushing its copied
    // output buffers a second time.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // 99 stands for a child that ended by a signal and so has no exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(SettingsStoreTest, ReadablePofileInAReadOnlyPlaceLoadsWithSavesOff) {
  {
    SettingsStore store(dir_);
    store.SetInt("level", 12);
    ASSERT_TRUE(store.Commit());
  }
  // Write permission is removed from the directory as well as the file, since SQLite also needs to
  // create journal files beside the database.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir_ / "profile.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // A failed expectation in the child would not reach the parent's results, so each step has its
  // own number, and the status says which one went wrong.
  const int status = AsUnprivileged([this] {
    SettingsStore store(dir_);
    if (store.GetState() != SettingsStore::State::ReadOnly) return 1;
    if (store.GetInt("level") != 12) return 2;
    if (store.TakeNotice().empty()) return 3;
    store.SetInt("level", 13);
    if (store.Commit()) return 4;
    return 0;
  });
  // Restored before the checks, so that the reopen below works on a writable profile again.
  fs::permissions(dir_, fs::perms::owner_all);
  fs::permissions(dir_ / "profile.db", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(SettingsStore(dir_).GetInt("level"), 12);
  EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(SettingsStoreTest, FileLockedByAnotherProgramAtOpenIsReportedNotReplaced) {
  // With a rollback journal an exclusive transaction shuts out readers too; in WAL mode they could
  // still read, and the store would not find the file locked.
  RawExec("PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
          "INSERT INTO prefs VALUES('level', 'int', 8)");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "profile.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    SettingsStore store(dir_);
    EXPECT_EQ(store.GetState(), SettingsStore::State::Locked);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_NE(store.Problem().find("locked"), std::string::npos) << store.Problem();
    EXPECT_TRUE(DamagedFiles().empty());
  }
  // Once the lock is gone, the same file opens with its old value 8, so being locked out has cost
  // no data.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SettingsStore(dir_).GetInt("level"), 8);
}

// A save waits only briefly for another program's lock, and keeps its changes for the next save.
TEST_F(SettingsStoreTest, SaveDuringAForeignLockReturnsQuicklyAndRetriesLater) {
  SettingsStore store(dir_);
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Commit());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "profile.db").c_str(), &other), SQLITE_OK);
  // An immediate transaction takes the write lock without changing anything, which is enough to
  // make the store's commit fail.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.SetInt("level", 2);
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store.Commit());
  // Two failed saves in a row must fit in one second together, so a wait of half a second or more
  // per attempt would not pass.
  EXPECT_FALSE(store.Commit());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_TRUE(log.Contains("locked")) << log.Text();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // No value is set again here: the 2 that reaches the file is the change kept from the failed
  // attempts.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(SettingsStore(dir_).GetInt("level"), 2);
}

TEST_F(SettingsStoreTest, ProfileLockKeepsASecondGameOff) {
  // Held in an optional so that reset() can release the lock in the middle of the test.
  std::optional<ProfileLock> first(std::in_place, dir_);
  EXPECT_TRUE(first->Acquired());
  {
    // Both locks live in this process, so the lock has to conflict even between two objects of one
    // process, and the reported holder is the test's own pid.
    ProfileLock second(dir_);
    EXPECT_FALSE(second.Acquired());
    EXPECT_EQ(second.HolderPid(), static_cast<long>(getpid()));
  }
  first.reset();
  EXPECT_TRUE(ProfileLock(dir_).Acquired());
  // A place where no lock file can be made holds nothing that could be lost.
  EXPECT_TRUE(ProfileLock(dir_ / "missing" / "dir").Acquired());
}

TEST(SettingsStoreDefaultDir, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;  // nullptr = unset
    const char* home;
    const char* expected;
  };
  // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME; only an
  // absolute path is used.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/defence-hero"},
      {nullptr, "/home/p", "/home/p/.local/share/defence-hero"},
      {"", "/home/p", "/home/p/.local/share/defence-hero"},
      {"relative/dir", "/home/p", "/home/p/.local/share/defence-hero"},
  };
  // Copies the text, because the pointer from getenv may no longer be valid after setenv. nullopt
  // keeps "unset" distinct from "set but empty", so the old state can be restored exactly.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto oldXdg = saved("XDG_DATA_HOME");
  const auto oldHome = saved("HOME");
  for (const Case& c : cases) {
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(SettingsStore::DefaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  if (oldXdg) setenv("XDG_DATA_HOME", oldXdg->c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (oldHome) setenv("HOME", oldHome->c_str(), 1); else unsetenv("HOME");
}

// Every entry of one save carries the save's number, so a torn save shows up as mixed numbers.
void WriteSave(SettingsStore& store, int n) {
  // Together the loops write 12 + 10 + 10 = 32 entries, the count that ReadSave expects; change
  // both together.
  for (int k = 0; k < 12; ++k) store.SetInt("int" + std::to_string(k), n);
  for (int k = 0; k < 10; ++k) store.SetString("str" + std::to_string(k), "save " + std::to_string(n));
  for (int k = 0; k < 10; ++k) store.SetIntArray("arr" + std::to_string(k), {n, n, n, n});
}

// Returns the save number every entry agrees on, or -1 (with failures) if they disagree.
int ReadSave(const SettingsStore& store) {
  const int n = store.GetInt("int0", -1);
  // The count catches missing keys that the loops would pass: without any int entries, n and each
  // fallback would all be -1 and agree.
  bool whole = store.Keys().size() == 32;
  for (int k = 0; k < 12; ++k) whole = whole && store.GetInt("int" + std::to_string(k), -1) == n;
  for (int k = 0; k < 10; ++k) whole = whole && store.GetString("str" + std::to_string(k)) == "save " + std::to_string(n);
  for (int k = 0; k < 10; ++k) whole = whole && store.FindIntArray("arr" + std::to_string(k)) == std::vector<int>(4, n);
  EXPECT_TRUE(whole) << "torn save around number " << n;
  return whole ? n : -1;
}

TEST_F(SettingsStoreTest, ProcessKilledMidSaveLeavesAWholeSave) {
  {
    SettingsStore store(dir_);
    WriteSave(store, 0);
    ASSERT_TRUE(store.Commit());
  }
  // Random on each run and shown with any failure, so the same sequence of delays can be tried
  // again, although the timing of the processes still varies.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // On a loaded machine a saver may not reach its first commit within the usual window; each kill that finds no
  // new save widens the window, so the test always ends up killing savers in the middle of real saves.
  int maxDelayUs = 15000;
  // Doubling from 15000 gives 30000, 60000, 120000 and then 200000, where the cap cuts off 240000.
  constexpr int kMaxDelayUs = 200000;

  int last = 0;
  // Does 20 kills, and up to 60 as long as no new save has been seen. The counter hides the kill
  // function inside the loop, hence the :: on the call.
  for (int kill = 0; kill < 20 || (last == 0 && kill < 60); ++kill) {
    std::uniform_int_distribution<int> delayUs(500, maxDelayUs);
    // No store is open in the parent at this point, since the one below ends with each round; an
    // SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Saves as fast as it can until killed; only _exit, never back into the test runner.
      SettingsStore store(dir_);
      if (!store.IsOpen()) _exit(2);
      // Continues from the number on file, so save numbers only rise from one child to the next
      // and the parent can compare them with last.
      for (int n = store.GetInt("int0") + 1;; ++n) {
        WriteSave(store, n);
        if (!store.Commit()) _exit(3);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the parent
    // opens the profile.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that left through _exit(2) or _exit(3) could not open or save, which is a failure of
    // its own and not a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "saver stopped by itself, exit " << WEXITSTATUS(status);

    SettingsStore store(dir_);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(DamagedFiles().empty());
    const int n = ReadSave(store);
    // The child starts at last + 1, so finding last again only means that it was killed before its
    // first commit; a lower number means that an earlier save vanished.
    ASSERT_GE(n, last) << "a committed save was lost";
    if (n == last) maxDelayUs = std::min(maxDelayUs * 2, kMaxDelayUs);
    last = n;
  }
  EXPECT_GT(last, 0) << "the saver never completed a save, so nothing was tested";
}

}  // namespace
}  // namespace eng
