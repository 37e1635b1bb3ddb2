// The four shipped term tables: same terms in every language, no blank lines, and every term the code names
// literally has its English text (a missing one would show its key on screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json Table(const std::string& language) {
  std::ifstream in(eng::Assets::ContentDir() / "lang" / (language + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

std::set<std::string> Keys(const nlohmann::json& table) {
  std::set<std::string> keys;
  for (const auto& [k, v] : table.items()) keys.insert(k);
  return keys;
}

TEST(TermTables, EveryLanguageHasEveryTerm) {
  nlohmann::json english = Table("English");
  ASSERT_TRUE(english.is_object());
  for (const char* language : {"Indonesia", "Thai", "Vietnamese"}) {
    nlohmann::json table = Table(language);
    ASSERT_TRUE(table.is_object()) << language;
    EXPECT_EQ(Keys(table), Keys(english)) << language;
    for (const auto& [term, text] : table.items()) {
      ASSERT_TRUE(text.is_string()) << language << " " << term;
      EXPECT_FALSE(text.get<std::string>().empty()) << language << " " << term;
    }
  }
}

TEST(TermTables, TermsNamedInTheCodeExist) {
  const std::set<std::string> english = Keys(Table("English"));
  const std::regex literal(R"re("((UIText|Notification|Quest|HeroandUnit)/[A-Za-z0-9_]+)")re");
  const fs::path source = GAME_SOURCE_DIR;
  for (const char* dir : {"game", "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string code = text.str();
      for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
        const std::string term = (*it)[1];
        if (term.back() == '_') continue;  // a prefix the code completes with an id
        EXPECT_TRUE(english.count(term)) << term << " (" << entry.path().lexically_relative(source).string() << ")";
      }
    }
  }
}

}  // namespace
