/*
 * Checks how Localization builds one table per language from a directory of JSON files and answers
 * look-ups by key. The fixture writes a mix of good and bad files into its data folder, and its
 * tests load them into a fresh object. A look-up tries the current language, then English, then
 * hands back the key itself. A LogCapture has to exist before the call whose messages a test
 * reads.
 */
#include "engine/i18n/Localization.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/GameTestBase.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class LocalizationTest : public GameTestBase {
 protected:
  // Thai has an empty cell and lacks Quit, Indonesia holds a number where text belongs, Vietnamese
  // is valid JSON but an array, and Broken ends after a comma.
  LocalizationTest() {
    Write("English.json", R"({"UIText/Main_UI_Gem": "Gems", "UIText/Play": "Play", "UIText/Quit": "Quit"})");
    Write("Thai.json", R"({"UIText/Main_UI_Gem": "เพชร", "UIText/Play": ""})");
    Write("Indonesia.json", R"({"UIText/Main_UI_Gem": "Permata", "UIText/Play": 5})");
    Write("Vietnamese.json", R"(["not", "an", "object"])");
    Write("Broken.json", R"({"UIText/Main_UI_Gem": "Gems",)");
    Write("readme.txt", "not a table");
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  // Set by its initialiser before the constructor body runs, which is why Write can already use it
  // there.
  const fs::path dir_ = dataDir_;
};

TEST_F(LocalizationTest, LoadsGoodTablesAndSkipsBadFiles) {
  Localization loc;
  LogCapture log;
  EXPECT_TRUE(loc.LoadDirectory(dir_));
  // Compared in order, so the names must come out sorted however the directory is read.
  EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "Indonesia", "Thai"}));
  EXPECT_TRUE(log.Contains("Broken.json")) << log.Text();
  EXPECT_TRUE(log.Contains("Vietnamese.json")) << log.Text();
  EXPECT_TRUE(log.Contains("UIText/Play")) << log.Text();  // the non-string cell of Indonesia
  EXPECT_FALSE(loc.SetLanguage("Vietnamese"));

  ASSERT_TRUE(loc.SetLanguage("Indonesia"));
  EXPECT_EQ(loc.Get("UIText/Main_UI_Gem"), "Permata");  // the rest of that file still loaded
}

TEST_F(LocalizationTest, SwitchesLanguageAndRefusesUnknownOnes) {
  Localization loc;
  ASSERT_TRUE(loc.LoadDirectory(dir_));
  EXPECT_EQ(loc.CurrentLanguage(), "English");
  EXPECT_EQ(loc.Get("UIText/Main_UI_Gem"), "Gems");

  ASSERT_TRUE(loc.SetLanguage("Thai"));
  EXPECT_EQ(loc.CurrentLanguage(), "Thai");
  EXPECT_EQ(loc.Get("UIText/Main_UI_Gem"), "เพชร");

  LogCapture log;
  EXPECT_FALSE(loc.SetLanguage("Klingon"));
  EXPECT_TRUE(log.Contains("Klingon")) << log.Text();
  // A refused switch leaves the earlier choice in place; it does not drop back to English.
  EXPECT_EQ(loc.CurrentLanguage(), "Thai");
}

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKey) {
  Localization loc;
  ASSERT_TRUE(loc.LoadDirectory(dir_));
  ASSERT_TRUE(loc.SetLanguage("Thai"));
  EXPECT_EQ(loc.Get("UIText/Quit"), "Quit");  // absent in Thai
  EXPECT_EQ(loc.Get("UIText/Play"), "Play");  // an empty Thai cell is untranslated, not blank
  EXPECT_TRUE(loc.HasTerm("UIText/Quit"));

  LogCapture log;
  EXPECT_FALSE(loc.HasTerm("UIText/Nowhere"));
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(loc.Get("UIText/Nowhere"), "UIText/Nowhere");
  // HasTerm and three look-ups of one key leave a single line between them, so text fetched each
  // frame does not flood the log. The next key still gets its own line.
  EXPECT_EQ(Count(log.Text(), "UIText/Nowhere"), 1u) << log.Text();
  loc.Get("UIText/Elsewhere");
  EXPECT_EQ(Count(log.Text(), "UIText/Elsewhere"), 1u) << log.Text();
}

TEST_F(LocalizationTest, CodeBuiltTablesAndReloadReplace) {
  Localization loc;
  loc.SetTable("English", {{"a", "A"}});
  EXPECT_EQ(loc.Get("a"), "A");
  // A second table for a language replaces the first whole; merging would leave "a" behind.
  loc.SetTable("English", {{"b", "B"}});
  EXPECT_FALSE(loc.HasTerm("a"));

  ASSERT_TRUE(loc.LoadDirectory(dir_));
  EXPECT_EQ(loc.Get("UIText/Play"), "Play");
  EXPECT_FALSE(loc.HasTerm("b"));  // the file's English replaced the built one
}

TEST(Localization, MissingDirectoryIsLoggedAndHarmless) {
  Localization loc;
  LogCapture log;
  EXPECT_FALSE(loc.LoadDirectory("/nonexistent/lang"));
  EXPECT_TRUE(log.Contains("/nonexistent/lang")) << log.Text();
  EXPECT_EQ(loc.CurrentLanguage(), "English");
  EXPECT_EQ(loc.Get("UIText/Play"), "UIText/Play");
}

}  // namespace
}  // namespace eng
