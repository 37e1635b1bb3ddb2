// The hero screen ("UIMain/systemHero").
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "content/templates/meta/ScreenKit.h"
#include "content/templates/meta/UpgradeFeedback.h"
#include "engine/anim/SkeletonAnim.h"
#include "engine/core/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SystemHero.h"
#include "game/meta/UpgradeSuccess.h"

namespace hero_screen_templates {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Sizes and places of the hero screen (board coordinates, centre 0,0).
struct Look {
  // The columns below are placed by hand inside this width, with the board's edges at x -570 and
  // 570. Narrowing the board means moving the columns as well.
  Vec2 board{1140, 650};
  // hero list, top to bottom
  float listX = -470;
  // The portraits stand at y 185, 67, -51 and -169. The gap of 118 holds a portrait 104 high plus
  // the selection frame, which is 116 high, so neighbouring portraits stay uncovered.
  float listTop = 185;
  float listGap = 118;
  Vec2 portrait{150, 104};
  // preview
  Vec2 previewAt{-190, 10};
  Vec2 preview{250, 320};
  float nameY = 215;
  float skillY = -215;
  // The pair is centred under the preview: -255 and -125 lie 65 to either side of x -190. Move
  // these along with previewAt.
  std::array<float, 2> skillX = {-255, -125};
  Vec2 skill{92, 92};
  Vec2 feedbackAt{-190, 40};
  // info column
  float infoX = 300;
  float levelY = 215;
  std::array<float, 3> statY = {145, 90, 35};
  float barWidth = 270;
  Vec2 buy{230, 92};
  // Centred on infoX like the pair of skills on the preview: 175 and 425 lie 125 to either side of
  // 300. With buttons 230 wide, 20 units stay free between them.
  std::array<float, 2> buyX = {175, 425};
  float buyY = -70;
  float starsY = -165;
  float starGap = 44;
  float pickY = -250;
  Vec2 pick{260, 72};
};
const Look kLook;

// Stat bar colours: health, damage, armour.
const std::array<Color, 3> kStatColors = {Color::Hex(0xe5484d), Color::Hex(0xf08c2e), Color::Hex(0x3e8ed0)};
// Colours and terms share one index with the rows built in BuildScreen, so a stat has to be moved
// in both arrays at once.
const std::array<const char*, 3> kStatTerms = {"UIText/Hero_Health", "UIText/Hero_Damage", "UIText/Hero_Armour"};

void BuildScreen(eng::GameObject& root) {
  ScreenKit::EnsureArt();
  MetaArt::Layer(root);
  auto& screen = root.AddComponent<SystemHero>();
  // The board starts at kGoneX instead of the centre. The whole screen hangs on it, so moving this
  // one object brings everything into place.
  eng::GameObject& board = UiKit::Panel(root, "board", {SystemHero::kGoneX, 0}, kLook.board, kPalette.panel).gameObject();
  screen.board = eng::Ref<eng::GameObject>(&board);
  ScreenKit::Heading heading =
      ScreenKit::AddHeading(board, kLook.board, "UIText/Hero_Title", Call(screen, &SystemHero::OnclickAddShopCoin),
                            Call(screen, &SystemHero::OnclickAddShopGem), Call(screen, &SystemHero::OnclickClose));
  screen.textCoin = eng::Ref<eng::Text>(heading.coin);
  screen.textGem = eng::Ref<eng::Text>(heading.gem);
  // The close button is fetched by its object name after the heading has been added, so this name
  // must match the one AddHeading gives it.
  screen.btnClose = eng::Ref<eng::GameObject>(board.FindChild("btnClose"));

  // The four heroes down the left side.
  for (int h = 0; h < SystemHero::kHeroes; ++h) {
    // The hero's colour is darkened to 60 percent for the button, which keeps the white name on it
    // readable. The colour table needs an entry for each of the kHeroes heroes.
    Color c = MetaArt::kHeroColors[static_cast<size_t>(h)];
    Vec2 at{kLook.listX, kLook.listTop - kLook.listGap * static_cast<float>(h)};
    eng::GameObject& b = UiKit::Button(board, "allbtn" + std::to_string(h), "", at, kLook.portrait,
                                       Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1}, Call(screen, &SystemHero::OnclickAllHeroes, h))
                             .gameObject();
    UiKit::Term(b, "Name", "HeroandUnit/Name_Hero2_" + std::to_string(h), 22, {0, 16}, {kLook.portrait.x - 14, 46},
                Color::White(), true);
    // The position in the list is the hero's number, the same number the button's callback passes
    // on.
    screen.allbtn.emplace_back(&b);
    // Hero 0 gets no lock, so the lock list is one shorter and shifted by one: LockHero[0] belongs
    // to hero 1 and LockHero[2] to hero 3. Code that goes from a hero to a lock has to subtract 1
    // and leave out hero 0.
    if (h > 0) {
      eng::GameObject& lock = ScreenKit::AddLock(b, "LockHero" + std::to_string(h - 1));
      screen.LockHero.emplace_back(&lock);
    }
  }
  // One frame serves all portraits. It is 6 units larger on each side and is added after them, so
  // it lies on top.
  screen.SelectHero = eng::Ref<eng::GameObject>(&ScreenKit::AddSelectFrame(board, "SelectHero", kLook.portrait + Vec2{12, 12}));

  // The preview in the middle: name, the figure, the two skill buttons under it.
  eng::Image& stage = UiKit::Panel(board, "PreviewBack", kLook.previewAt, {330, 520}, kPalette.panelLight);
  stage.raycastTarget = false;
  eng::Text& heroName = UiKit::Label(board, "textNameHero", "", 32, {kLook.previewAt.x, kLook.nameY}, {310, 44},
                                     kPalette.title, true);
  screen.textNameHero = eng::Ref<eng::Text>(&heroName);
  eng::GameObject& figure = ScreenKit::AddPreview(board, "skeletonHero", kLook.previewAt, kLook.preview);
  // The screen keeps the animation component rather than the object, so AddPreview has to leave a
  // SkeletonAnim on the object it returns.
  screen.skeletonHero = eng::Ref<eng::SkeletonAnim>(figure.GetComponent<eng::SkeletonAnim>());
  for (int i = 0; i < 2; ++i) {
    // The button names count from 1 while the icons inside count from 0, so ImgSkill0 sits in
    // btnSkill1. The capital K in the second name matches its handler; keep the spelling, as a
    // search by name depends on it.
    eng::GameObject& b = UiKit::Button(board, i == 0 ? "btnSkill1" : "btnSKill2", "", {kLook.skillX[static_cast<size_t>(i)], kLook.skillY},
                                       kLook.skill, kPalette.barBack,
                                       Call(screen, i == 0 ? &SystemHero::OnclickSkill1 : &SystemHero::OnclickSKill2))
                             .gameObject();
    // No sprite is given here; the picture is to be set through ImgSkill. At 80 x 80 it leaves a
    // rim of 6 units of the button around it.
    eng::Image& icon = UiKit::Picture(b, "ImgSkill" + std::to_string(i), {}, kLook.skill - Vec2{12, 12}, nullptr);
    icon.raycastTarget = false;
    screen.ImgSkill.emplace_back(&icon);
  }
  // Added after the preview so that it shows over the figure, 30 units above the preview's centre.
  screen._upgradeSuccess = eng::Ref<UpgradeSuccess>(&UpgradeFeedback::Add(board, kLook.feedbackAt));

  // The level and the three stats on the right.
  eng::Text& level = UiKit::Label(board, "textLevel", "", 34, {kLook.infoX, kLook.levelY}, {420, 46}, kPalette.text, true);
  screen.textLevel = eng::Ref<eng::Text>(&level);
  // One pass fills the value text and the bar of the same stat, so textInfoCurrent[s] and
  // clipStat[s] always belong together: 0 is health, 1 damage, 2 armour.
  for (size_t s = 0; s < 3; ++s) {
    ScreenKit::StatRow row =
        ScreenKit::AddStatRow(board, "textInfoCurrent" + std::to_string(s), "clipStat" + std::to_string(s), kStatTerms[s],
                              {kLook.infoX + 55, kLook.statY[s]}, kLook.barWidth, kStatColors[s]);
    screen.textInfoCurrent.emplace_back(row.value);
    screen.clipStat.emplace_back(row.bar);
  }

  // Buying: the level step (gold or diamonds) and the awakening (pieces).
  ScreenKit::BuyButton up = ScreenKit::AddBuyButton(board, "btnUpgrade", "textUpgrade", "ImgPrice", "textPrice",
                                                    {kLook.buyX[0], kLook.buyY}, kLook.buy, kPalette.claim, ScreenKit::kCurrencyIconScale,
                                                    Call(screen, &SystemHero::OnclickUgrade));
  screen.btnUpgrade = eng::Ref<eng::GameObject>(up.button);
  screen.textUpgrade = eng::Ref<eng::Text>(up.caption);
  screen.ImgPrice = eng::Ref<eng::Image>(up.icon);
  screen.textPrice = eng::Ref<eng::Text>(up.amount);
  // The price icon can be either currency, so the screen holds the set of sprites to choose from.
  // The awakening button beside it gets no such set, only its icon.
  screen.spritePrice = ScreenKit::PriceSprites();
  ScreenKit::BuyButton tier = ScreenKit::AddBuyButton(board, "btnUpgradeTier", "textUpgradeTier", "ImgBook", "textExpTier",
                                                      {kLook.buyX[1], kLook.buyY}, kLook.buy, Color::Hex(0x7a4fc4), ScreenKit::kPieceIconScale,
                                                      Call(screen, &SystemHero::OnclickUpgradeTier));
  screen.btnUpgradeTier = eng::Ref<eng::GameObject>(tier.button);
  screen.textUpgradeTier = eng::Ref<eng::Text>(tier.caption);
  screen.ImgBook = eng::Ref<eng::Image>(tier.icon);
  screen.textExpTier = eng::Ref<eng::Text>(tier.amount);

  // The tier stars, the tier window's button, and the pick.
  for (eng::Image* star : ScreenKit::AddStars(board, {kLook.infoX, kLook.starsY}, SystemHero::kMaxTier, kLook.starGap))
    screen.allStars.emplace_back(star);
  // The star images are built once, and the screen holds the sprites for their states, so a change
  // of tier needs no new objects.
  screen.spriteStar = ScreenKit::StarSprites();
  MetaArt::GlyphButton(board, "btnShowInfoTier", "?", {kLook.infoX + 160, kLook.starsY}, {48, 48}, kPalette.nav,
                       Call(screen, &SystemHero::OnclickShowInfoTier));
  // Stands at the bottom of the info column; its lower edge at -286 stays inside the board's edge
  // at -325.
  screen.btnPick = eng::Ref<eng::GameObject>(&UiKit::Button(board, "btnPick", "UIText/Hero_Pick", {kLook.infoX, kLook.pickY},
                                                            kLook.pick, kPalette.play, Call(screen, &SystemHero::OnclickPickHero))
                                                  .gameObject());
}

eng::TemplateRegistrar screenReg("UIMain/systemHero", BuildScreen);

}  // namespace
}  // namespace hero_screen_templates
