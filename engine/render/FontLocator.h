#pragma once
// Finds font files through fontconfig: the first installed family of a preference list that covers a sample
// character, else any installed font that covers it. A locator can be limited to given directories (an empty
// list means "no fonts at all"), which is how tests check the no-font path.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct FontChoice {
  std::filesystem::path file;
  std::string family;
};

class FontLocator {
 public:
  FontLocator();  // the system's font configuration
  explicit FontLocator(const std::vector<std::filesystem::path>& onlyDirectories);
  ~FontLocator();
  FontLocator(const FontLocator&) = delete;
  FontLocator& operator=(const FontLocator&) = delete;

  std::optional<FontChoice> Find(const std::vector<std::string>& families, char32_t mustCover,
                                 const std::string& language = "") const;

  // Families tried for each script, best first.
  static const std::vector<std::string>& LatinFamilies();
  static const std::vector<std::string>& ThaiFamilies();

 private:
  void* config_ = nullptr;  // FcConfig*; null = fontconfig's current configuration
};

}  // namespace eng
