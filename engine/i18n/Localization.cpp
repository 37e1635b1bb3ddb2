/*
 * Holds one table of terms per language and turns a term into display text. LoadDirectory reads a
 * folder's JSON files and stores each through SetTable, and SetLanguage picks the table in use.
 * Get tries the current language, then the fallback language, and at last returns the term itself,
 * so a caller still has something to show. Get and HasTerm both search through Find, so they agree
 * on what counts as translated.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

bool Localization::LoadDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error_code overloads, a failure to open or advance sets ec and ends the loop instead
  // of throwing. The check below then gives up before any file is parsed, even if some were
  // already collected.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) {
    Log::Error("Localization: cannot read ", dir, ": ", ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());  // a stable order keeps the log the same run to run

  int loaded = 0;
  for (const auto& file : files) {
    // The file name without its extension becomes the language key: de.json fills the table "de".
    const std::string language = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, a syntax error gives a discarded value, so one bad file is skipped and
    // the others still load.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
      Log::Error("Localization: ", file, " is not a JSON object of terms; skipped");
      continue;
    }
    std::map<std::string, std::string> terms;
    for (const auto& [term, text] : doc.items()) {
      if (text.is_string()) {
        terms.emplace(term, text.get<std::string>());
      } else {
        Log::Warn("Localization: ", language, " term '", term, "' is not a string; ignored");
      }
    }
    SetTable(language, std::move(terms));
    ++loaded;
  }
  if (loaded == 0) Log::Error("Localization: no language table found in ", dir);
  // True means at least one file was stored; others may have been skipped.
  return loaded > 0;
}

void Localization::SetTable(const std::string& language, std::map<std::string, std::string> terms) {
  // Replaces the whole table and does not merge: terms found only in the old one are gone.
  tables_[language] = std::move(terms);
}

bool Localization::SetLanguage(const std::string& language) {
  if (!tables_.contains(language)) {
    Log::Warn("Localization: no table for language '", language, "'; staying on ", current_);
    return false;
  }
  current_ = language;
  return true;
}

const std::string& Localization::CurrentLanguage() const { return current_; }

// The result points into the table, so it must not be kept across a SetTable for that language;
// Get returns a copy.
const std::string* Localization::Find(const std::string& language, const std::string& term) const {
  auto table = tables_.find(language);
  if (table == tables_.end()) return nullptr;
  auto it = table->second.find(term);
  // An empty cell is an untranslated line in the sheet, not a deliberately blank label.
  return it == table->second.end() || it->second.empty() ? nullptr : &it->second;
}

std::string Localization::Get(const std::string& term) const {
  if (const std::string* text = Find(current_, term)) return *text;
  // When the current language is itself the fallback, this look-up fails like the first and the
  // term is reported as missing.
  if (const std::string* text = Find(kFallbackLanguage, term)) {
    // The key holds language and term, so the same gap in two languages has two keys.
    Log::Once("Localization.untranslated." + current_ + "." + term, LogLevel::Info, "Localization: '", term,
              "' has no ", current_, " text; showing English");
    return *text;
  }
  Log::Once("Localization.missing." + term, LogLevel::Warning, "Localization: missing term '", term, "'");
  return term;
}

bool Localization::HasTerm(const std::string& term) const {
  // Also true when only the fallback language has the text.
  return Find(current_, term) || Find(kFallbackLanguage, term);
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables_) names.push_back(name);
  return names;
}

Localization& Localization::Global() {
  static Localization instance;
  return instance;
}

}  // namespace eng
