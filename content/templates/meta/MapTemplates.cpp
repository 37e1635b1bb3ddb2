// The stage map's overlays and pieces: the stage window ("UISelectMap/windowStage"), the star-reward dialog
// ("UISelectMap/StarRewardConfirm") and the marker of the furthest open stage ("UISelectMap/EffStage").
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/StarRewardConfirm.h"
#include "game/meta/WindowStage.h"

namespace map_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the map family.
struct Look {
  Vec2 window{780, 480};
  Vec2 preview{220, 280};
  // The arrows through the heroes are placed from this centre at 145 to either side. The preview
  // reaches 110 from it and an arrow is 56 wide, so 7 units stay free between them. A wider
  // preview needs that offset changed too.
  Vec2 previewAt{-210, -10};
  Vec2 heroArrow{56, 90};
  // Centre of the right-hand column. The two reward tiles sit 85 to its left and right, and the
  // title and the battle button are centred on it, so moving this value moves the whole column.
  float rewardX = 170;
  Vec2 battle{250, 84};
  Vec2 dialog{560, 380};
  Vec2 dialogButton{200, 70};
  Vec2 markerFrame{118, 140};   // round the 92 x 92 stage and its stars below it
  // With the marker centred on a stage, the frame reaches from y 54 down to y -86. That is 8 above
  // the 92 high stage and 40 below it, which leaves the room for the stars.
  Vec2 markerFrameAt{0, -16};
  Vec2 markerArrow{34, 28};
  float markerArrowY = 66;      // just over the frame
  float markerBob = 6;          // how far the marker's arrow bobs
  // Time of one way of the bob; up and back down takes twice this, 1 second.
  float markerSeconds = 0.5f;
};
const Look kLook;

// Needs no EnsureArt: the frame and the arrow are made from shapes on the spot and nothing is
// looked up in the sprite registry.
void BuildMarker(eng::GameObject& root) {
  root.SetUi(true);
  root.rect.sizeDelta = kLook.markerFrame;
  // A frame round the stage and its stars, so the mark cannot be read as belonging to a neighbour; the
  // arrow over it stays below the stars of the row above.
  // Built from bars: an outlined shape is painted as a solid block under its fill, which would hide the stage.
  eng::GameObject& frame = MetaArt::SelectFrame(root, "Frame", kLook.markerFrame, 5, Color::Hex(0xffe27a));
  frame.rect.anchoredPosition = kLook.markerFrameAt;
  eng::Image& arrow = UiKit::Picture(root, "Arrow", {0, kLook.markerArrowY}, kLook.markerArrow,
                                     UiKit::Shape(eng::SpriteShape::Triangle, Color::Hex(0xffe27a), kLook.markerArrow,
                                                  0, 3));
  // The arrow must not take touches, as it lies over the map where stages are pressed. The bars of
  // the frame are set the same way in SelectFrame.
  arrow.raycastTarget = false;
  arrow.gameObject().transform.SetLocalRotation(180);  // points down at the stage
  // Runs from the y the picture was placed at, 66, to 72 and back, without end because of the -1.
  // The start comes from the placement above, so both must use markerArrowY or the bob changes its
  // reach.
  eng::Tweens::AnchorPosY(arrow.gameObject(), kLook.markerArrowY + kLook.markerBob, kLook.markerSeconds)
      .SetEase(eng::Ease::OutSine)
      .SetLoops(-1, eng::LoopType::Yoyo);
}

void BuildWindowStage(eng::GameObject& root) {
  // Must come first: the coin below is fetched by path with Find, and this call is what makes sure
  // that a sprite is registered there.
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  // The component is added before the board's contents because the button handlers bind to it, and
  // its public Refs are filled in as the children are made. A child renamed or dropped here must
  // keep its Ref assignment in step.
  auto& window = root.AddComponent<WindowStage>();
  // The board starts at kGoneX instead of the centre. Everything else in the window is its child
  // with board coordinates, so moving this one object carries the content along while the backdrop
  // stays put.
  eng::GameObject& board = UiKit::Panel(root, "board", {WindowStage::kGoneX, 0}, kLook.window, kPalette.panel).gameObject();
  window.board = eng::Ref<eng::GameObject>(&board);

  // Made with no text; the Ref is how the window component reaches the label to fill it.
  window.textStage = eng::Ref<eng::Text>(&UiKit::Label(board, "textStage", "", 46, {0, 195}, {500, 60}, kPalette.title, true));
  MetaArt::GlyphButton(board, "btnBack", "X", {350, 200}, {64, 64}, kPalette.close, Call(window, &WindowStage::OnclickBack));

  // The hero going into battle, with arrows through the unlocked heroes.
  eng::GameObject& stand = UiKit::Panel(board, "HeroStand", kLook.previewAt, kLook.preview, kPalette.panelLight).gameObject();
  // 30 less than the stand both ways, so a margin of 15 shows round the figure: 190 x 250 inside
  // 220 x 280.
  eng::GameObject& figure = UiKit::Element(stand, "skeletonHero", {0, 0}, kLook.preview - Vec2{30, 30});
  auto& anim = figure.AddComponent<eng::SkeletonAnim>();
  window.skeletonHero = eng::Ref<eng::SkeletonAnim>(&anim);
  // Centre x is -210 - 145 = -355, so the left edge lies at -383, just inside the board's edge at
  // -390. The window keeps the button's object, not the Button, as it does with the other arrow.
  window.btnBackHero = eng::Ref<eng::GameObject>(&MetaArt::GlyphButton(board, "btnBackHero", "<",
                                                                       kLook.previewAt - Vec2{145, 0}, kLook.heroArrow,
                                                                       kPalette.nav, Call(window, &WindowStage::OnclickBackHero))
                                                      .gameObject());
  window.btnNextHero = eng::Ref<eng::GameObject>(&MetaArt::GlyphButton(board, "btnNextHero", ">",
                                                                       kLook.previewAt + Vec2{145, 0}, kLook.heroArrow,
                                                                       kPalette.nav, Call(window, &WindowStage::OnclickNextHero))
                                                      .gameObject());

  // The reward of the stage: gold, and a piece on every fifth stage.
  UiKit::Term(board, "RewardTitle", "UIText/SelectMap_Reward", 32, {kLook.rewardX, 120}, {340, 44}, kPalette.text, true);
  // The tiles are 150 wide and centred at x 85 and x 255. They cover 10 to 160 and 180 to 330,
  // with a gap of 20 between them.
  eng::GameObject& gold = UiKit::Panel(board, "GoldReward", {kLook.rewardX - 85, 20}, {150, 130}, kPalette.panelLight)
                              .gameObject();
  UiKit::Picture(gold, "Icon", {0, 18}, {64, 64}, eng::SpriteRegistry::Find(MetaArt::kIconCoin)).raycastTarget = false;
  window.TextNumberCoin = eng::Ref<eng::Text>(&UiKit::Label(gold, "TextNumberCoin", "", 28, {0, -40}, {140, 36},
                                                            kPalette.gold, true));
  eng::GameObject& piece = UiKit::Panel(board, "BonusStage", {kLook.rewardX + 85, 20}, {150, 130}, kPalette.panelLight)
                               .gameObject();
  // The Ref is to the whole tile, so icon and number can be shown or hidden together on stages
  // with or without a piece.
  window.BonusStage = eng::Ref<eng::GameObject>(&piece);
  // No sprite yet, since the piece depends on the stage; the image is handed over through
  // ImageBonus.
  eng::Image& pieceIcon = UiKit::Picture(piece, "ImageBonus", {0, 12}, {90, 90}, nullptr);
  pieceIcon.raycastTarget = false;
  window.ImageBonus = eng::Ref<eng::Image>(&pieceIcon);
  window.TextNumberBonus = eng::Ref<eng::Text>(&UiKit::Label(piece, "TextNumberBonus", "", 24, {0, -48}, {140, 30},
                                                             kPalette.text));

  window.btnBattle = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnBattle", "UIText/SelectMap_Battle",
                                                              {kLook.rewardX, -160}, kLook.battle, kPalette.play,
                                                              Call(window, &WindowStage::OnclickBattle))
                                                    .gameObject());
}

// Builds the dialog in the same order as the stage window: art, layer, component, then the
// children that bind to it. Unlike that window's board, the panel is placed at the centre from the
// start.
void BuildStarReward(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& confirm = root.AddComponent<StarRewardConfirm>();
  eng::GameObject& panel = UiKit::Panel(root, "Panel", {}, kLook.dialog, kPalette.panel).gameObject();
  UiKit::Term(panel, "Title", "UIText/SelectMap_StarRewardTitle", 40, {0, 140}, {480, 56}, kPalette.title, true);
  eng::Image& icon = UiKit::Picture(panel, "m_RewardIcon", {-60, 30}, {96, 96},
                                    eng::SpriteRegistry::Find(MetaArt::kIconCoin));
  icon.raycastTarget = false;
  confirm.m_RewardIcon = eng::Ref<eng::Image>(&icon);
  confirm.m_RewardNum = eng::Ref<eng::Text>(&UiKit::Label(panel, "m_RewardNum", "0", 48, {70, 30}, {200, 64},
                                                          kPalette.gold, true));
  // The two buttons are 200 wide at x -115 and x 115, which leaves 30 between them; both handlers
  // go to the same component.
  UiKit::Button(panel, "btnCollect", "UIText/Button_Collect", {-115, -110}, kLook.dialogButton, kPalette.claim,
                Call(confirm, &StarRewardConfirm::OnClickCollect));
  UiKit::Button(panel, "btnCollectX2", "UIText/Button_CollectX2", {115, -110}, kLook.dialogButton, kPalette.video,
                Call(confirm, &StarRewardConfirm::OnClickCollectX2));
  // The cross reaches x 273 and y 183, which is 7 inside the dialog's corner at 280, 190.
  MetaArt::GlyphButton(panel, "btnClose", "X", {245, 155}, {56, 56}, kPalette.close,
                       Call(confirm, &StarRewardConfirm::OnclickClose));
}

// These objects tie a template path to its builder when the program's static data is set up. The
// path is the key by which the template is known, so it has to match the one its users ask for.
eng::TemplateRegistrar markerReg("UISelectMap/EffStage", BuildMarker);
eng::TemplateRegistrar windowReg("UISelectMap/windowStage", BuildWindowStage);
eng::TemplateRegistrar starReg("UISelectMap/StarRewardConfirm", BuildStarReward);

}  // namespace
}  // namespace map_templates
