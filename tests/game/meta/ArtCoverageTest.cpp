// Every sprite the content registers or the art catalog names: the families that have been drawn must have a
// readable art file; the others are listed (new screens bring placeholder names before their art exists).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <set>
#include <string>
#include <vector>

#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/SpriteRegistry.h"
#include "game/battle/combat/ItemDrop.h"
#include "tests/support/GameTestBase.h"

namespace {

// Sprite path prefixes whose art is drawn: a name here without art is a fault.
const std::vector<std::string> kDrawnFamilies = {"UIMain/icon_", "UIMain/portrait_", "IconSkill/", "IconPiece/",
                                                 "UISelectMap/", "World/", "UIFrame/", "UIHud/", "ItemDrop/"};

bool Drawn(const std::string& path) {
  for (const auto& f : kDrawnFamilies)
    if (path.rfind(f, 0) == 0) return true;
  return false;
}

class ArtCoverageTest : public EngineTestBase {};

TEST_F(ArtCoverageTest, EverySpriteOfADrawnFamilyHasReadableArt) {
  MetaArt::EnsureArt();
  // Templates register their sprites when they are first built: build each once, so the walk sees them all
  // whichever tests ran before.
  eng::GameObject& scratch = eng::GameObject::Create("scratch");
  for (const std::string& path : eng::Assets::TemplatePaths()) eng::Assets::Instantiate(path, &scratch);
  eng::Destroy(scratch);
  engine_.StepFrames(1);
  std::vector<std::string> paths = eng::SpriteRegistry::Paths();
  for (const auto& p : eng::SpriteRegistry::CatalogPaths()) paths.push_back(p);
  std::vector<std::string> notYetDrawn;
  int checked = 0;
  for (const std::string& path : paths) {
    std::string file = eng::SpriteRegistry::ArtFor(path);
    if (file.empty()) {
      EXPECT_FALSE(Drawn(path)) << "'" << path << "' belongs to a drawn family but has no art";
      if (!Drawn(path)) notYetDrawn.push_back(path);
      continue;
    }
    SDL_Surface* s = eng::ArtLibrary::Rasterise(file, 64, 64);
    EXPECT_NE(s, nullptr) << "'" << path << "': art file '" << file << "' does not rasterise";
    if (s) SDL_FreeSurface(s);
    ++checked;
  }
  EXPECT_GE(checked, 40);  // the icon families alone are more than this
  std::string list;
  for (const auto& p : notYetDrawn) list += "  " + p + "\n";
  if (!list.empty()) std::cout << "sprites still drawn as placeholder shapes:\n" << list;
}

// Names the battle only looks up, or registers once its HUD is built: the walk above cannot see a missing one.
TEST_F(ArtCoverageTest, NamesTheBattleLooksUpHaveArt) {
  std::vector<std::string> names = {"UIHud/banner_victory", "UIHud/banner_defeat", "UIHud/objective_plaque"};
  for (int t = 0; t < ItemDrop::kTypes; ++t)
    for (int i = 0; i < ItemDrop::kPieces; ++i) names.push_back("ItemDrop/" + ItemDrop::nameItem[t][i]);
  for (const char* land : {"forest", "kingdom", "ice", "desert", "oldtower", "gold"}) {
    const std::string l = land;
    for (const std::string& part : {"ground_" + l, "ledge_" + l + "_cap", "ledge_" + l + "_mid"})
      names.push_back("World/" + part);
  }
  std::set<std::string> files;
  for (const std::string& name : names) {
    const std::string file = eng::SpriteRegistry::ArtFor(name);
    EXPECT_FALSE(file.empty()) << "'" << name << "' has no art";
    if (file.empty()) continue;
    SDL_Surface* s = eng::ArtLibrary::Rasterise(file, 48, 48);
    EXPECT_NE(s, nullptr) << "'" << name << "': '" << file << "' does not rasterise";
    if (s) SDL_FreeSurface(s);
    files.insert(file);
  }
  // Each kind's pieces are its own drawings, not one picture shared by every kind.
  EXPECT_EQ(files.size(), names.size());
}

}  // namespace
