#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

// fontconfig's configuration parser loses a few hundred bytes the first time it runs (a fault of the library,
// not of ours). Sanitizer builds keep their leak check for our code by naming that one source.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace eng {
namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool Covers(FcPattern* font, char32_t ch) {
  FcCharSet* cs = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, ch);
}

std::optional<FontChoice> ChoiceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FontChoice c;
  c.file = reinterpret_cast<const char*>(file);
  FcChar8* fam = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &fam) == FcResultMatch && fam) c.family = reinterpret_cast<const char*>(fam);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(c.file, ec)) return std::nullopt;
  return c;
}

// fontconfig always answers a match with its best substitute; keep it only if it is the family asked for.
std::optional<FontChoice> MatchFamily(FcConfig* cfg, const std::string& family, char32_t mustCover) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* font = FcFontMatch(cfg, pat, &res);
  FcPatternDestroy(pat);
  std::optional<FontChoice> out;
  if (font) {
    auto c = ChoiceOf(font);
    if (c && Lower(c->family).find(Lower(family)) != std::string::npos && Covers(font, mustCover)) out = c;
    FcPatternDestroy(font);
  }
  return out;
}

// Any installed font covering the character (and, if given, the language), regular style first.
std::optional<FontChoice> AnyCovering(FcConfig* cfg, char32_t mustCover, const std::string& language) {
  FcPattern* pat = FcPatternCreate();
  FcCharSet* cs = FcCharSetCreate();
  FcCharSetAddChar(cs, mustCover);
  FcPatternAddCharSet(pat, FC_CHARSET, cs);
  if (!language.empty()) {
    FcLangSet* ls = FcLangSetCreate();
    FcLangSetAdd(ls, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddLangSet(pat, FC_LANG, ls);
    FcLangSetDestroy(ls);
  }
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_CHARSET, FC_WEIGHT, FC_SLANT, nullptr);
  FcFontSet* set = FcFontList(cfg, pat, os);
  std::optional<FontChoice> best;
  int bestScore = -1;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcPattern* f = set->fonts[i];
      if (!Covers(f, mustCover)) continue;
      int weight = 0, slant = 0;
      FcPatternGetInteger(f, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(f, FC_SLANT, 0, &slant);
      int score = (weight == FC_WEIGHT_REGULAR || weight == FC_WEIGHT_BOOK ? 2 : 0) + (slant == FC_SLANT_ROMAN ? 1 : 0);
      if (score <= bestScore) continue;
      if (auto c = ChoiceOf(f)) { best = c; bestScore = score; }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcCharSetDestroy(cs);
  FcPatternDestroy(pat);
  return best;
}
}  // namespace

FontLocator::FontLocator() { FcInit(); }

FontLocator::FontLocator(const std::vector<std::filesystem::path>& onlyDirectories) {
  FcInit();
  FcConfig* cfg = FcConfigCreate();
  for (auto& d : onlyDirectories)
    FcConfigAppFontAddDir(cfg, reinterpret_cast<const FcChar8*>(d.string().c_str()));
  config_ = cfg;
}

FontLocator::~FontLocator() {
  if (config_) FcConfigDestroy(static_cast<FcConfig*>(config_));
}

std::optional<FontChoice> FontLocator::Find(const std::vector<std::string>& families, char32_t mustCover,
                                            const std::string& language) const {
  FcConfig* cfg = static_cast<FcConfig*>(config_);
  for (auto& fam : families)
    if (auto c = MatchFamily(cfg, fam, mustCover)) return c;
  return AnyCovering(cfg, mustCover, language);
}

const std::vector<std::string>& FontLocator::LatinFamilies() {
  static const std::vector<std::string> f{"DejaVu Sans", "Noto Sans", "Liberation Sans"};
  return f;
}

const std::vector<std::string>& FontLocator::ThaiFamilies() {
  // Loma and Garuda also carry Latin glyphs, so a Thai line with numbers or English words renders whole.
  static const std::vector<std::string> f{"Loma", "Garuda", "Noto Sans Thai", "Waree", "Tlwg Typo"};
  return f;
}

}  // namespace eng
