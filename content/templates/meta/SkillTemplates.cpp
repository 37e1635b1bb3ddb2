// The skill screen ("UIMain/systemSkill"): the unlocked heroes on the left, the hero playing the chosen skill in
// the middle, the two skill icons, the cooldown and the upgrade on the right; and the skill effects its preview
// shows ("PlayerUISkill/Skill1_Player1" ... "Skill2_Player3").
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "content/templates/meta/UpgradeFeedback.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/UpgradeSuccess.h"
#include "game/meta/SystemSkill.h"

namespace skill_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Registers the skill screen and six skill effects as templates, and builds one whenever its name
// is instantiated. BuildScreen adds the SystemSkill component first, then the board, and hands
// both to BuildHeroes, BuildPreview and BuildInfo. These create the widgets, bind clicks to the
// component's handlers and store references in its fields, so the component can later fill the
// captions and pictures that start empty. The effects stand apart: BuildEffect draws one, starts
// its tweens and schedules its removal. Sizes and places come from one constant Look.
struct Look {
  Vec2 board{1060, 560};
  float topY = 236;
  Vec2 heroButton{120, 104};
  float heroX = -430;
  // One height per hero button, read with the hero's index, so SystemSkill::kHeroes may not exceed
  // the four entries here.
  std::array<float, 4> heroY = {140, 45, -50, -145};
  Vec2 standAt{-130, -25}, stand{340, 400};
  float infoX = 300;
  Vec2 skillIcon{96, 96};
  std::array<float, 2> skillX = {-70, 70};
  float skillY = 130;
  Vec2 bar{280, 24};
  Vec2 upgrade{280, 92};
  // Shared by the two tweens and the delayed Destroy in BuildEffect, so an effect is removed just
  // as it has faded out.
  float effectSeconds = 0.6f;
};
const Look kLook;

eng::GameObject& Go(eng::Button& b) { return b.gameObject(); }

// Builds one button per hero and binds the hero's index into its click. The index also picks the
// height, the colour and the portrait, so all of these have to keep the same hero order.
void BuildHeroes(eng::GameObject& board, SystemSkill& screen) {
  for (int h = 0; h < SystemSkill::kHeroes; ++h) {
    const size_t i = static_cast<size_t>(h);
    eng::Button& b = UiKit::Button(board, "allHero" + std::to_string(h), "", {kLook.heroX, kLook.heroY[i]}, kLook.heroButton,
                                   MetaArt::kHeroColors[i], Call(screen, &SystemSkill::OnclickAllHeroes, h));
    // The hero's portrait, as the hero screen and the outcome screens show it.
    UiKit::Picture(Go(b), "Portrait", {}, {88, 88},
                   eng::SpriteRegistry::Find("UIMain/portrait_hero_" + std::to_string(h)))
        .raycastTarget = false;
    // Both lists receive the same object in loop order, so entry h of either one is the button of
    // hero h.
    screen.allHero.emplace_back(&Go(b));
    screen.allbtn.emplace_back(&Go(b));
  }
  // The frame is 12 units larger than a hero button each way, 132 by 116, which leaves a rim of 6
  // on every side. It is a child of the board, like the buttons, so their positions apply to it
  // unchanged.
  screen.SelectHero = eng::Ref<eng::GameObject>(&MetaArt::SelectFrame(board, "SelectHero", kLook.heroButton + Vec2{12, 12},
                                                                       7, kPalette.title));
}

// The figure and the name are children of the stand, so their offsets count from its centre and
// they move with it. No skeleton data is set on the figure here.
void BuildPreview(eng::GameObject& board, SystemSkill& screen) {
  eng::GameObject& stand = UiKit::Panel(board, "HeroStand", kLook.standAt, kLook.stand, kPalette.panelLight).gameObject();
  eng::GameObject& figure = UiKit::Element(stand, "skeletonHero", {-30, 10}, {180, 250});
  screen.skeletonHero = eng::Ref<eng::SkeletonAnim>(&figure.AddComponent<eng::SkeletonAnim>());
  screen.textNameHero = eng::Ref<eng::Text>(&UiKit::Label(stand, "textNameHero", "", 30, {0, -172}, {300, 44}, kPalette.title, true));
}

void BuildInfo(eng::GameObject& board, SystemSkill& screen) {
  const float x = kLook.infoX;
  for (int s = 0; s < 2; ++s) {
    const size_t i = static_cast<size_t>(s);
    // The two handlers are separate methods without an index argument, so the loop picks a member
    // pointer instead of binding s as BuildHeroes binds h.
    auto handler = s == 0 ? &SystemSkill::OnclickSkill1 : &SystemSkill::OnclickSKill2;
    eng::Button& b = UiKit::Button(board, s == 0 ? "btnSkill1" : "btnSkill2", "", {x + kLook.skillX[i], kLook.skillY},
                                   kLook.skillIcon + Vec2{12, 12}, kPalette.row, Call(screen, handler));
    // No sprite yet: the icon depends on the chosen hero, and the screen reaches it through
    // ImgSkill, where 0 is the first skill and 1 the second.
    eng::Image& icon = UiKit::Picture(Go(b), "ImgSkill" + std::to_string(s), {}, kLook.skillIcon, nullptr);
    icon.raycastTarget = false;
    screen.ImgSkill[i] = eng::Ref<eng::Image>(&icon);
  }
  // Scaled 1.5 under the icon it marks, so drawn at two thirds of the framed size.
  const Vec2 frameSize = (kLook.skillIcon + Vec2{20, 20}) * (1.f / 1.5f);
  // With 96 by 96 icons the frame is drawn at 116 * 2/3, about 77.3, and the scale of 1.5 brings
  // it back to 116. Changing the scale means changing the factor above too.
  screen.selectSkill = eng::Ref<eng::GameObject>(&MetaArt::SelectFrame(board, "selectSkill", frameSize, 4, kPalette.title));

  screen.textLevel = eng::Ref<eng::Text>(&UiKit::Label(board, "textLevel", "", 34, {x, 45}, {300, 48}, kPalette.text, true));
  // Left-aligned in a box from x 150 to 330; the value's box starts at 340, so the two stay apart
  // while the caption fits its width.
  UiKit::Term(board, "CooldownLabel", "UIText/Skill_Cooldown", 22, {x - 60, -5}, {180, 32}, kPalette.dim, true)
      .SetAlignment(eng::TextAlign::Left);
  screen.textInfoCurrent = eng::Ref<eng::Text>(&UiKit::Label(board, "textInfoCurrent", "", 30, {x + 90, -5}, {100, 40}, kPalette.gold, true));
  eng::Image& back = UiKit::Picture(board, "BarBack", {x, -42}, kLook.bar,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.barBack, kLook.bar, 10));
  back.raycastTarget = false;
  eng::Image& fill = UiKit::Picture(back.gameObject(), "clipStat", {}, kLook.bar,
                                    UiKit::Shape(eng::SpriteShape::RoundedRect, kPalette.bar, kLook.bar, 10));
  // Horizontal fill lets the bar show a fraction of its width without resizing the image, which
  // would squeeze the rounded ends.
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.raycastTarget = false;
  screen.clipStat = eng::Ref<eng::Image>(&fill);

  eng::Button& upgrade = UiKit::Button(board, "btnUpgrade", "", {x, -145}, kLook.upgrade, kPalette.claim,
                                       Call(screen, &SystemSkill::OnclickUgrade));
  screen.btnUpgrade = eng::Ref<eng::GameObject>(&Go(upgrade));
  screen.textUpgrade = eng::Ref<eng::Text>(&UiKit::Label(Go(upgrade), "textUpgrade", "", 30, {0, 18}, {250, 38}, Color::White(), true));
  eng::Image& price = UiKit::Picture(Go(upgrade), "ImgPrice", {-45, -20}, {34, 34}, nullptr);
  price.raycastTarget = false;
  screen.ImgPrice = eng::Ref<eng::Image>(&price);
  screen.textPrice = eng::Ref<eng::Text>(&UiKit::Label(Go(upgrade), "textPrice", "", 26, {25, -20}, {120, 34}, Color::White(), true));
  // Index 0 is the coin and index 1 the gem; ImgPrice starts without a sprite and takes one of
  // these, so the order matters to the screen.
  screen.spritePrice = {eng::SpriteRegistry::Find(MetaArt::kIconCoin), eng::SpriteRegistry::Find(MetaArt::kIconGem)};
}

// The component has to exist before any widget, because Call binds each click to this instance and
// the builders write into its fields.
void BuildScreen(eng::GameObject& root) {
  // Kept ahead of the builders, which look up sprites by name while they run.
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& screen = root.AddComponent<SystemSkill>();
  // The board starts at kGoneX rather than in the centre. Everything else hangs below it, so
  // moving this one object moves the whole screen.
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemSkill::kGoneX, 0}, kLook.board, kPalette.panel).gameObject();
  screen.board = eng::Ref<eng::GameObject>(&board);

  UiKit::Term(board, "Title", "UIText/Skill_Title", 44, {-380, kLook.topY}, {260, 56}, kPalette.title, true);
  screen.textCoin = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textCoin", MetaArt::kIconCoin, {60, kLook.topY},
                                                          "btnAddShopCoin", Call(screen, &SystemSkill::OnclickAddShopCoin)));
  screen.textGem = eng::Ref<eng::Text>(&MetaArt::Counter(board, "textGem", MetaArt::kIconGem, {300, kLook.topY},
                                                         "btnAddShopGem", Call(screen, &SystemSkill::OnclickAddShopGem)));
  screen.btnClose = eng::Ref<eng::GameObject>(&Go(MetaArt::GlyphButton(board, "btnClose", "X", {475, kLook.topY}, {60, 60},
                                                                        kPalette.close, Call(screen, &SystemSkill::OnclickClose))));
  BuildHeroes(board, screen);
  BuildPreview(board, screen);
  BuildInfo(board, screen);
  // The feedback of an unlock or a level shows over the hero.
  screen._upgradeSuccess = eng::Ref<UpgradeSuccess>(&UpgradeFeedback::Add(board, kLook.standAt + Vec2{0, 40}));
}

// A skill effect of the preview: a burst in the hero's colour that grows and fades, then goes.
void BuildEffect(eng::GameObject& root, int player, int skill) {
  // Marks the root as a UI object before its rect is sized and an Image is added to it.
  root.SetUi(true);
  const Vec2 size = skill == 1 ? Vec2{150, 150} : Vec2{230, 120};
  root.rect.sizeDelta = size;
  // The player index counts from 0 here, while the template names count from 1: "Skill2_Player3"
  // arrives as player 2, skill 2.
  const Color c = MetaArt::kHeroColors[static_cast<size_t>(player)];
  auto& img = root.AddComponent<eng::Image>();
  img.SetSprite(UiKit::Shape(skill == 1 ? eng::SpriteShape::Diamond : eng::SpriteShape::Circle,
                             Color{c.r, c.g, c.b, 0.75f}, size, 0, 5, Color::Hex(0xfff1a8)));
  img.raycastTarget = false;
  // The start scale must be set before the tween, which runs from the current scale. A first-skill
  // burst of 150 units thus grows from 60 to 195.
  root.transform.SetLocalScale(0.4f);
  eng::Tweens::Scale(root, 1.3f, kLook.effectSeconds).SetEase(eng::Ease::OutSine);
  eng::Tweens::Fade(img, 0, kLook.effectSeconds).SetEase(eng::Ease::Linear);
  eng::Destroy(root, kLook.effectSeconds);
}

// Registers the effect templates from its constructor, since one registrar object per name would
// repeat the same line six times.
struct EffectRegistrar {
  EffectRegistrar() {
    // The lambda captures p and s by value because it runs long after the loop has ended;
    // references would dangle.
    for (int p = 0; p < 3; ++p)
      for (int s = 1; s <= 2; ++s)
        eng::Assets::RegisterTemplate("PlayerUISkill/Skill" + std::to_string(s) + "_Player" + std::to_string(p + 1),
                                      [p, s](eng::GameObject& root) { BuildEffect(root, p, s); });
  }
};
// Exists for its constructor alone, which runs during static initialisation, so the names are
// registered without any explicit call.
const EffectRegistrar kEffects;

eng::TemplateRegistrar screenReg("UIMain/systemSkill", BuildScreen);

}  // namespace
}  // namespace skill_templates
