// "SelectMap", the stage map: the chapter background, seven pages of fifteen stage buttons along a winding
// road (every fifth a boss, the one before it a gold stage), the paging arrows, the star total and the
// star-reward chest, the currencies and the way back to the hub.
#include <array>
#include <string>

#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/SelectMapController.h"
#include "game/meta/StageController.h"

namespace select_map_scene {
namespace {

using eng::Color;
using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

// Layout of the map.
struct Look {
  std::array<float, 3> roadY = {150, -20, -190};  // the road's three rows, top to bottom
  float roadX0 = -440, roadGap = 220;            // five stops per row, the middle row run right to left
  Vec2 stage{92, 92};
  float starsY = -62, starGap = 28;
  Vec2 star{26, 26};
  float labelFont = 26;
  Vec2 plate{62, 26};
  float plateY = -30, plateFont = 20;
  Color plateColor = Color::Hex(0x141a21, 0.85f);
  Vec2 arrow{84, 120};
  float arrowX = 590, arrowY = -20;
  Color road = Color::Hex(0xf2e6c8, 0.55f);
};
const Look kLook;

// Where stage s of a page stands: a snake of three rows of five.
Vec2 StageSpot(int s) {
  int row = s / 5, col = s % 5;
  if (row == 1) col = 4 - col;
  return {kLook.roadX0 + kLook.roadGap * static_cast<float>(col), kLook.roadY[static_cast<size_t>(row)]};
}

void BuildRoad(eng::GameObject& page) {
  for (int s = 0; s + 1 < SelectMapController::kStagesPerPage; ++s) {
    Vec2 a = StageSpot(s), b = StageSpot(s + 1);
    for (int d = 1; d <= 3; ++d) {  // three stepping stones between two stops
      float t = static_cast<float>(d) / 4.f;
      UiKit::Picture(page, "Road", {eng::Lerp(a.x, b.x, t), eng::Lerp(a.y, b.y, t)}, {16, 16},
                     UiKit::Shape(eng::SpriteShape::Circle, kLook.road, {16, 16}))
          .raycastTarget = false;
    }
  }
}

void BuildStage(eng::GameObject& page, SelectMapController& map, int idStage) {
  int s = idStage % SelectMapController::kStagesPerPage;
  eng::Image& face = UiKit::Picture(page, "btnStage" + std::to_string(idStage + 1), StageSpot(s), kLook.stage, nullptr);
  eng::GameObject& obj = face.gameObject();
  auto& button = obj.AddComponent<eng::Button>();
  button.disabledTint = Color::White();  // the locked and spent pictures carry their own look
  auto& stage = obj.AddComponent<StageController>();
  stage.idStage = idStage;
  stage.isBoss = idStage % 5 == 4;   // every fifth stage ends with a boss
  stage.isBonus = idStage % 5 == 3;  // the gold stage before it
  stage._selectMap = eng::Ref<SelectMapController>(&map);
  button.onClick.Bind(Call(stage, &StageController::OnclickMySelf));

  eng::GameObject& stars = UiKit::Element(obj, "Stars", {0, kLook.starsY}, {3 * kLook.starGap, kLook.star.y});
  stage.Stars = eng::Ref<eng::GameObject>(&stars);
  for (int i = 0; i < 3; ++i) {
    eng::Image& star = UiKit::Picture(stars, "Star" + std::to_string(i), {kLook.starGap * static_cast<float>(i - 1), 0},
                                      kLook.star, nullptr);
    star.raycastTarget = false;
    stage.starStages.emplace_back(&star);
  }
  // On the boss's skull and the gold stage's gift the number sits on a dark plate low on the disc, where
  // the picture would otherwise swallow it.
  eng::Text* labelAt = nullptr;
  if (stage.isBoss || stage.isBonus) {
    eng::Image& back = UiKit::Picture(obj, "labelBack", {0, kLook.plateY}, kLook.plate,
                                      UiKit::Shape(eng::SpriteShape::RoundedRect, kLook.plateColor, kLook.plate, 12),
                                      Color::White());
    back.raycastTarget = false;
    stage.labelBack = eng::Ref<eng::GameObject>(&back.gameObject());
    labelAt = &UiKit::Label(obj, "textStage", "", kLook.plateFont, {0, kLook.plateY}, kLook.plate, Color::White(), true);
  }
  eng::Text& label =
      labelAt ? *labelAt : UiKit::Label(obj, "textStage", "", kLook.labelFont, {}, {84, 36}, Color::White(), true);
  stage.textStage = eng::Ref<eng::Text>(&label);
  if (idStage == 0) map.btnStage1 = eng::Ref<eng::GameObject>(&obj);
  if (idStage == 1) map.btnStage2 = eng::Ref<eng::GameObject>(&obj);
}

void Build(eng::Scene&) {
  MetaArt::EnsureArt();
  eng::GameObject& root = UiKit::CanvasRoot("SelectMapCanvas");
  eng::Image& bg = UiKit::Picture(root, "bgMap", {}, {}, eng::SpriteRegistry::Find(SelectMapController::Background(0)));
  bg.gameObject().rect.Stretch();
  bg.raycastTarget = false;
  auto& map = root.AddComponent<SelectMapController>();
  map.bgMap = eng::Ref<eng::Image>(&bg);
  map.spriteLock = eng::SpriteRegistry::Find(MetaArt::kStageLock);
  map.spriteLight = eng::SpriteRegistry::Find(MetaArt::kStageOpen);
  map.spriteBoss = eng::SpriteRegistry::Find(MetaArt::kStageBoss);
  map.spriteBonus = eng::SpriteRegistry::Find(MetaArt::kStageBonus);
  map.spriteBonusGray = eng::SpriteRegistry::Find(MetaArt::kStageBonusGray);
  map.starLight = eng::SpriteRegistry::Find(MetaArt::kStarOn);
  map.starGray = eng::SpriteRegistry::Find(MetaArt::kStarOff);

  // The chapter pages, all waiting off screen to the right; the map brings in the one to show.
  const std::string chapter = eng::Localization::Global().Get("UIText/SelectMap_Chapter");
  for (int p = 0; p < SelectMapController::kPages; ++p) {
    eng::GameObject& page = UiKit::Element(root, "Map" + std::to_string(p), {}, {});
    page.rect.Stretch();
    page.rect.anchoredPosition = {SelectMapController::kPageOffset, 0};
    UiKit::Label(page, "Title", chapter + " " + std::to_string(p + 1), 44, {0, 250}, {600, 60}, kPalette.title, true);
    BuildRoad(page);
    for (int s = 0; s < SelectMapController::kStagesPerPage; ++s)
      BuildStage(page, map, p * SelectMapController::kStagesPerPage + s);
    map.Map.emplace_back(&page);
  }

  // Paging arrows.
  map.btnBackMap = eng::Ref<eng::GameObject>(&MetaArt::GlyphButton(root, "btnBackMap", "<", {-kLook.arrowX, kLook.arrowY},
                                                                   kLook.arrow, kPalette.nav,
                                                                   Call(map, &SelectMapController::OnclickBackMap))
                                                  .gameObject());
  map.btnNextMap = eng::Ref<eng::GameObject>(&MetaArt::GlyphButton(root, "btnNextMap", ">", {kLook.arrowX, kLook.arrowY},
                                                                   kLook.arrow, kPalette.nav,
                                                                   Call(map, &SelectMapController::OnclickNextMap))
                                                  .gameObject());

  // The top bar: back to the hub, currencies, the star total.
  UiKit::Button(root, "btnBack", "UIText/Button_Home", {-565, 318}, {130, 58}, Color::Hex(0x6c7a89),
                Call(map, &SelectMapController::OnclickBack));
  map.textCoin = eng::Ref<eng::Text>(&MetaArt::Counter(root, "textCoin", MetaArt::kIconCoin, {-330, 318},
                                                       "btnAddShopCoin", Call(map, &SelectMapController::OnclickAddShopCoin)));
  map.textGem = eng::Ref<eng::Text>(&MetaArt::Counter(root, "textGem", MetaArt::kIconGem, {-90, 318}, "btnAddShopGem",
                                                      Call(map, &SelectMapController::OnclickAddShopGem)));
  eng::GameObject& starBox = UiKit::Panel(root, "StarBox", {470, 318}, {250, 52}, Color::Hex(0x141a21, 0.75f)).gameObject();
  UiKit::Picture(starBox, "StarIcon", {-95, 0}, {36, 36}, eng::SpriteRegistry::Find(MetaArt::kStarOn)).raycastTarget = false;
  map.textStars = eng::Ref<eng::Text>(&UiKit::Label(starBox, "textStars", "0 / 315", 30, {15, 0}, {190, 44},
                                                    kPalette.text, true));

  // The star-reward ladder along the bottom.
  eng::GameObject& rewardBar = UiKit::Panel(root, "RewardBar", {-60, -305}, {760, 64}, Color::Hex(0x141a21, 0.75f))
                                   .gameObject();
  map.textReward = eng::Ref<eng::Text>(&UiKit::Label(rewardBar, "textReward", "", 28, {}, {720, 50}, kPalette.title));
  map.btnReceive = eng::Ref<eng::GameObject>(&UiKit::Button(root, "btnReceive", "UIText/SelectMap_Receive", {450, -305},
                                                            {200, 64}, kPalette.claim,
                                                            Call(map, &SelectMapController::OnclickReceiveBonus))
                                                  .gameObject());

  eng::GameObject& pointMid = UiKit::Element(root, "pointMid", {}, {});
  pointMid.rect.Stretch();
  map.pointMid = eng::Ref<eng::GameObject>(&pointMid);
}

eng::SceneRegistrar reg("SelectMap", Build);

}  // namespace
}  // namespace select_map_scene
