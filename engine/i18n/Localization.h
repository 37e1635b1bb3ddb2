#pragma once
// Term tables per language and the current language. Text the player sees goes through Get(term), which
// falls back to English and, failing that, shows the term itself so a missing line is visible, not blank.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Localization {
 public:
  static constexpr const char* kFallbackLanguage = "English";

  // Loads every <Language>.json (a flat object of term -> text) in dir, replacing tables of the same name.
  // A file that is not such an object is logged and skipped. True if at least one table was loaded.
  bool LoadDirectory(const std::filesystem::path& dir);
  void SetTable(const std::string& language, std::map<std::string, std::string> terms);

  // An unknown language is logged and the current one stays.
  bool SetLanguage(const std::string& language);
  const std::string& CurrentLanguage() const;

  std::string Get(const std::string& term) const;
  bool HasTerm(const std::string& term) const;  // Get would find a text (in this language or English)
  std::vector<std::string> Languages() const;    // loaded tables, sorted

  static Localization& Global();

 private:
  const std::string* Find(const std::string& language, const std::string& term) const;

  std::map<std::string, std::map<std::string, std::string>> tables_;
  std::string current_ = kFallbackLanguage;
};

}  // namespace eng
