// The tier windows: "UIMain/systemUpgradeTier" (a hero) and "UIMain/systemUpgradeTierPet" (a pet), one layout.
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "content/templates/meta/ScreenKit.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SystemUpgradeTier.h"
#include "game/meta/SystemUpgradeTierPet.h"

namespace tier_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Builds the hero and pet tier windows from one layout and registers a template for each.
// BuildHero and BuildPet add their own component, then pass it as a TierInfoWindow to Build, which
// creates the widgets and fills the fields the two windows share. Build returns the preview figure
// because the field that holds it belongs to the concrete window, so each caller stores it itself.
// The two windows differ in the component, the figure's name and the prefix of the bonus terms.
struct Look {
  Vec2 board{760, 500};
  Vec2 previewAt{-230, 0};
  Vec2 preview{200, 260};
  float pieceY = -185;
  float linesX = 130;
  float linesTop = 105;
  float lineGap = 68;
  Vec2 line{440, 58};
};
const Look kLook;

// The window's panel, preview, pieces and four bonus lines (tiers 2 to 5, terms linePrefix + tier); returns
// the preview figure.
eng::SkeletonAnim& Build(eng::GameObject& root, TierInfoWindow& window, const std::string& previewName,
                         const std::string& linePrefix) {
  ScreenKit::EnsureArt();
  MetaArt::Layer(root);
  eng::GameObject& board = UiKit::Panel(root, "board", {}, kLook.board, kPalette.panel).gameObject();
  window.board = eng::Ref<eng::GameObject>(&board);
  // Title and close button share this height: 500 / 2 - 42 = 208, so both follow the top edge if
  // the board is resized.
  const float top = kLook.board.y * 0.5f - 42;
  UiKit::Term(board, "Title", "UIText/Tier_Title", 38, {0, top}, {420, 50}, kPalette.title, true);
  MetaArt::GlyphButton(board, "btnClose", "X", {kLook.board.x * 0.5f - 45, top}, {56, 56}, kPalette.close,
                       Call(window, &TierInfoWindow::OnclickClose));
  // Built before the figure and 30 by 40 units larger, to serve as its backdrop.
  UiKit::Panel(board, "PreviewBack", kLook.previewAt, {230, 300}, kPalette.panelLight).raycastTarget = false;
  // The returned object must carry a SkeletonAnim, since the end of this function dereferences
  // that component without a check.
  eng::GameObject& figure = ScreenKit::AddPreview(board, previewName, kLook.previewAt, kLook.preview);
  eng::Image& piece = UiKit::Picture(board, "imagePiece", {kLook.previewAt.x - 55, kLook.pieceY}, {44, 44}, nullptr);
  piece.raycastTarget = false;
  piece.gameObject().transform.SetLocalScale(0.4f);  // the window sets the piece icon at its natural size
  window.imagePiece = eng::Ref<eng::Image>(&piece);
  window.textPiece = eng::Ref<eng::Text>(
      &UiKit::Label(board, "textPiece", "", 28, {kLook.previewAt.x + 30, kLook.pieceY}, {130, 40}, kPalette.text, true));
  // Rows lie at y 105, 37, -31 and -99; a step of 68 with a height of 58 leaves gaps of 10.
  for (int j = 0; j < 4; ++j) {
    Vec2 at{kLook.linesX, kLook.linesTop - kLook.lineGap * static_cast<float>(j)};
    eng::Image& row = UiKit::Panel(board, "Line" + std::to_string(j), at, kLook.line, kPalette.row);
    row.raycastTarget = false;
    // The term number is the tier itself: j = 0 gives linePrefix + "2" and j = 3 gives linePrefix
    // + "5".
    eng::Text& text = UiKit::Term(row.gameObject(), "textDesThreeTier" + std::to_string(j),
                                  linePrefix + std::to_string(j + 2), 22, {}, kLook.line - Vec2{24, 8}, Color::White(), true);
    text.SetAlignment(eng::TextAlign::Left);
    // Appended in loop order, so index j in the window's list stands for tier j + 2.
    window.textDesThreeTier.emplace_back(&text);
  }
  return *figure.GetComponent<eng::SkeletonAnim>();
}

// The component is added before Build runs, because the close button binds to it and the shared
// fields are written through it.
void BuildHero(eng::GameObject& root) {
  auto& window = root.AddComponent<SystemUpgradeTier>();
  window.skeletonHero = eng::Ref<eng::SkeletonAnim>(&Build(root, window, "skeletonHero", "UIText/Tier_Hero_"));
}

// Same order as BuildHero, with the figure kept in skeletonPet.
void BuildPet(eng::GameObject& root) {
  auto& window = root.AddComponent<SystemUpgradeTierPet>();
  window.skeletonPet = eng::Ref<eng::SkeletonAnim>(&Build(root, window, "skeletonPet", "UIText/Tier_Pet_"));
}

eng::TemplateRegistrar heroReg("UIMain/systemUpgradeTier", BuildHero);
eng::TemplateRegistrar petReg("UIMain/systemUpgradeTierPet", BuildPet);

}  // namespace
}  // namespace tier_templates
