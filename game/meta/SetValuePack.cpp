/*
 * Writes the two content lines of a bundle into their labels at start, joining localized names
 * with amounts that are literals here, so idPack must be set before OnStart runs.
 */
#include "game/meta/SetValuePack.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaUi.h"

namespace {

// Looked up at each call, so the text follows the language in use at that moment.
std::string T(const char* term) { return eng::Localization::Global().Get(term); }

constexpr const char* kGem = "UIText/Main_UI_Gem";
constexpr const char* kCoin = "UIText/Main_UI_Coin";
constexpr const char* kHealth = "UIText/Shop_HealthPotion";
constexpr const char* kMana = "UIText/Shop_ManaPotion";

}  // namespace

std::string SetValuePack::LineOne(int id) {
  switch (id) {
    case 0: return T(kGem) + " x300";
    case 1: return T(kCoin) + " x60000";
    case 2: return T(kHealth) + " x6";
    case 3: return T(kHealth) + " x2";
    case 4: return T(kCoin) + " x80000";  // the bundle grants 120000; the line has always said 80000
    default: return "";
  }
}

std::string SetValuePack::LineTwo(int id) {
  switch (id) {
    case 0: return T(kGem) + " x200";
    case 1: return T(kCoin) + " x20000";
    // Bundles 2 and 3 put two items into this one string, parted by a line break, so the label
    // needs room for two rows.
    case 2: return T(kMana) + " x6\n" + T("HeroandUnit/Name_PetHero2_3");
    case 3: return T(kCoin) + " x30000\n" + T("HeroandUnit/Name_PetHero2_4");
    case 4: return T("HeroandUnit/Name_Hero2_3");
    default: return "";
  }
}

void SetValuePack::OnStart() {
  // For an id outside 0 to 4 the labels keep their present text instead of being overwritten with
  // empty strings.
  if (idPack < 0 || idPack > 4) return;
  MetaUi::SetText(textDesOne, LineOne(idPack));
  MetaUi::SetText(textDesTwo, LineTwo(idPack));
}
