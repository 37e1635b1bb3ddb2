// Every screen and overlay of the game, drawn headless in each of the four languages: no text may lie over
// another text of the same layer, and none may run out of the panel or button it is written on (nor off
// the screen). Texts under a dimming layer belong to the screen below and are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/templates/core/UiKit.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/UIGamePlay.h"
#include "game/meta/MainController.h"
#include "game/meta/SelectMapController.h"
#include "tests/game/flow/GameFixture.h"

namespace {

using eng::Rect;
using G = GameManager;

constexpr float kSlack = 2;  // canvas units a glyph's box may poke out or touch its neighbour's

float Overlap(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool Within(const Rect& outer, const Rect& r) {
  return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.x + r.w <= outer.x + outer.w + kSlack &&
         r.y + r.h <= outer.y + outer.h + kSlack;
}

std::string PathOf(const eng::GameObject& o) {
  std::string path = o.Name();
  for (const eng::GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

class TextFitTest : public GameFixture {
 protected:
  TextFitTest() {
    // Half the window's pixels: texts measure the same in canvas units, and software drawing costs a quarter.
    renderer_.OpenOffscreen(640, 360);
    G::Tutorial = 20;  // no pointers: the tutorial's own bubbles are checked by their placement test
    G::key_stage = 30;
    G::countDailyReward = 1;  // the calendar opens by itself only once; it is checked on its own below
    for (size_t i = 0; i < G::levelHero.size(); ++i) G::levelHero[i] = 1;
  }

  void Enter(const std::string& scene) {
    eng::SceneManager::LoadScene(scene);
    for (int i = 0; i < 200 && eng::SceneManager::ActiveSceneName() != scene; ++i) engine_.Step(0.05f);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    Settle();
  }
  void EnterBattle(int stage) {
    G::stage = stage;
    G::indexLoading = 1;
    Enter("GamePlay");
  }
  // Long enough for every slide and pop-up (they run on the real clock) to arrive.
  void Settle() { Run(1); }
  // Coarse frames: the screens only need to arrive, not to be watched on the way.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) engine_.Step(0.1f);
  }

  // Draws the frame and checks it; `what` names the screen in the messages.
  void Check(const std::string& what) {
    size_t texts = 0;
    std::string faults = Faults(texts);
    // A screen that drew no text at all was not measured (no fonts, or the screen never came up).
    EXPECT_GT(texts, 0u) << what << " in " << language_ << ": no text drawn";
    EXPECT_TRUE(faults.empty()) << what << " in " << language_ << ":\n" << faults;
  }

  // Every fault of the frame drawn now, one a line; `texts` says how many texts were looked at.
  std::string Faults(size_t& texts) {
    renderer_.DrawFrame();
    struct Drawn {
      const eng::GameObject* object;
      Rect rect;
      size_t order;  // place in the drawing
    };
    std::vector<Drawn> drawn;
    std::vector<std::pair<Rect, size_t>> opaque;  // pictures that hide what was drawn before them
    std::vector<eng::UiNode> nodes;
    size_t order = 0;
    for (eng::Canvas* c : engine_.Service<eng::UiSystem>().ScreenCanvases()) {
      nodes.clear();
      eng::UiLayout::Collect(c->gameObject(), {}, eng::UiLayout::ScreenRootRect(), nodes);
      for (const eng::UiNode& n : nodes) {
        ++order;
        if (const eng::Image* img = n.object->GetComponent<eng::Image>(); img && img->Enabled() && img->Alpha() >= 0.5f)
          if (auto r = eng::UiSystem::ScreenRect(*n.object)) {
            if (r->w >= 1200 && r->h >= 680) drawn.clear();  // a layer: what lies under it is the screen below
            else if (img->Alpha() >= 0.9f) opaque.emplace_back(*r, order);
          }
        if (const eng::Text* t = n.object->GetComponent<eng::Text>(); t && t->Enabled())
          if (auto r = t->DrawnRect()) drawn.push_back({n.object, *r, order});
      }
    }
    // Hidden under a picture drawn after it (a "sold out" under the buy button that replaces it).
    std::erase_if(drawn, [&opaque](const Drawn& d) {
      return std::any_of(opaque.begin(), opaque.end(), [&d](const auto& o) {
        return o.second > d.order && d.rect.x >= o.first.x && d.rect.y >= o.first.y &&
               d.rect.x + d.rect.w <= o.first.x + o.first.w && d.rect.y + d.rect.h <= o.first.y + o.first.h;
      });
    });
    // Out of sight (a map page beside the one shown) is not on the screen at all.
    std::erase_if(drawn, [](const Drawn& d) {
      return Overlap(d.rect.x, d.rect.x + d.rect.w, 0, 1280) <= 0 || Overlap(d.rect.y, d.rect.y + d.rect.h, 0, 720) <= 0;
    });
    texts = drawn.size();
    std::ostringstream faults;
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& a = drawn[i];
      if (!Within({0, 0, 1280, 720}, a.rect)) faults << "  off the screen: " << PathOf(*a.object) << "\n";
      // A label may sit beside its panel on purpose (a count next to its button); it is at fault when it
      // outgrows its own box and so runs out of the panel.
      const eng::GameObject* panel = Panel(*a.object);
      auto own = eng::UiSystem::ScreenRect(*a.object);
      auto pr = panel ? eng::UiSystem::ScreenRect(*panel) : std::nullopt;
      if (own && pr && !Within(*own, a.rect) && !Within(*pr, a.rect))
        faults << "  out of " << panel->Name() << ": " << PathOf(*a.object) << " '" << Shown(*a.object) << "'\n";
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        const Drawn& b = drawn[j];
        if (Overlap(a.rect.x, a.rect.x + a.rect.w, b.rect.x, b.rect.x + b.rect.w) > kSlack &&
            Overlap(a.rect.y, a.rect.y + a.rect.h, b.rect.y, b.rect.y + b.rect.h) > kSlack)
          faults << "  over each other: " << PathOf(*a.object) << " '" << Shown(*a.object) << "' and "
                 << PathOf(*b.object) << " '" << Shown(*b.object) << "'\n";
      }
    }
    return faults.str();
  }

  // The panel or button a text is written on: its nearest ancestor with a picture that is not a whole layer.
  static const eng::GameObject* Panel(const eng::GameObject& text) {
    for (const eng::GameObject* p = text.Parent(); p; p = p->Parent()) {
      const eng::Image* img = p->GetComponent<eng::Image>();
      if (!img || !img->Enabled() || img->Alpha() <= 0.05f) continue;
      auto r = eng::UiSystem::ScreenRect(*p);
      if (r && r->w >= 1200 && r->h >= 680) return nullptr;
      return p;
    }
    return nullptr;
  }
  static std::string Shown(const eng::GameObject& o) { return o.GetComponent<eng::Text>()->DisplayedText(); }

  // Opens an overlay with `open`, checks it, and takes away whatever it added under `parents`.
  void Overlay(const std::string& what, const std::vector<eng::GameObject*>& parents, const std::function<void()>& open) {
    std::vector<std::vector<eng::GameObject*>> before;
    for (eng::GameObject* p : parents) before.push_back(p->Children());
    open();
    Settle();
    Check(what);
    for (size_t i = 0; i < parents.size(); ++i)
      for (eng::GameObject* c : parents[i]->Children())
        if (std::find(before[i].begin(), before[i].end(), c) == before[i].end()) eng::Destroy(c);
    engine_.Step(kFrame);
  }

  void Hub() {
    Enter("Main");
    Check("the hub");
    MainController* hub = eng::FindObjectOfType<MainController>();
    ASSERT_NE(hub, nullptr);
    const std::vector<eng::GameObject*> under = {hub->pointMid.Get(), hub->pointMid2.Get(), &hub->gameObject()};
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"the hero screen", [hub] { hub->OnclickHero(); }},
        {"the weapon screen", [hub] { hub->OnclickWeapon(); }},
        {"the skill screen", [hub] { hub->OnclickSkill(); }},
        {"the pet screen", [hub] { hub->OnclickPet(); }},
        {"the quests", [hub] { hub->OnclickQuest(); }},
        {"the piece shop", [hub] { hub->OnclickShopPiece(); }},
        {"the free gift", [hub] { hub->OnclickGift(); }},
        {"the settings", [hub] { hub->OnclickSetting(); }},
        {"the diamond shop", [hub] { hub->ShowShop(0); }},
        {"the gold shop", [hub] { hub->ShowShop(1); }},
        {"the daily reward", [hub] { hub->ShowDailyReward(); }},
        {"the quit question", [hub] { hub->AskQuit(); }},
        {"bundle 0", [hub] { hub->OnclickPack(0); }},
        {"bundle 1", [hub] { hub->OnclickPack(1); }},
        {"bundle 2", [hub] { hub->OnclickPack(2); }},
        {"bundle 3", [hub] { hub->OnclickPack(3); }},
        {"bundle 4", [hub] { hub->OnclickPack(4); }},
        {"the not-enough window", [hub] { G::ShowNotEnough("", 0, hub->pointMid2); }},
    };
    for (const auto& [what, open] : screens) Overlay(what, under, open);
  }

  void Map() {
    Enter("SelectMap");
    Check("the stage map");
    SelectMapController* map = eng::FindObjectOfType<SelectMapController>();
    ASSERT_NE(map, nullptr);
    Overlay("the stage window", {&map->gameObject()}, [map] { map->OnclickStage(2); });
  }

  void Battle() {
    EnterBattle(2);
    Run(1);
    Check("the battle");
    UIGamePlay* ui = eng::FindObjectOfType<UIGamePlay>();
    ASSERT_NE(ui, nullptr);
    Overlay("the pause screen", {ui->pointMid.Get()}, [ui] { ui->OnclickPause(); });
    eng::Time::SetTimeScale(1);
    Overlay("the booster offer", {ui->pointMid.Get()}, [ui] { ui->ShowUIAdsVideo(); });
    eng::Time::SetTimeScale(1);
    ui->Win();
    Run(4.2f);  // two seconds of the half-speed clock
    Settle();
    Check("the win screen");

    EnterBattle(3);
    eng::FindObjectOfType<UIGamePlay>()->Lose();
    Run(4.2f);
    Settle();
    Check("the lose screen");
  }

  void AllScreens() {
    Enter("Menu");
    Check("the title");
    Hub();
    Map();
    Battle();
  }

  eng::Renderer& renderer_ = engine_.Service<eng::Renderer>();
  std::string language_ = "English";
};

TEST_F(TextFitTest, TheCheckSeesTextOverTextAndTextOutOfItsPanel) {
  ASSERT_TRUE(renderer_.FontsReady());
  eng::GameObject& canvas = UiKit::CanvasRoot("Fixture");
  eng::GameObject& panel = UiKit::Panel(canvas, "Panel", {0, 0}, {300, 120}, eng::Color::Hex(0x243447)).gameObject();
  UiKit::Label(panel, "Left", "Gold 1000", 30, {-60, 0}, {160, 40});
  eng::Text& right = UiKit::Label(panel, "Right", "Gems 20", 30, {20, 0}, {160, 40});
  engine_.Step(kFrame);
  size_t texts = 0;
  std::string faults = Faults(texts);
  EXPECT_EQ(texts, 2u);
  EXPECT_NE(faults.find("over each other: Fixture/Panel/Left"), std::string::npos) << faults;

  right.gameObject().rect.anchoredPosition = {0, -200};  // apart now, but the long line runs out of the panel
  right.SetText("A very long line of text that cannot fit");
  right.layout.wrap = false;
  engine_.Step(kFrame);
  faults = Faults(texts);
  EXPECT_EQ(faults.find("over each other"), std::string::npos) << faults;
  EXPECT_NE(faults.find("out of Panel: Fixture/Panel/Right"), std::string::npos) << faults;
}

// One language a case, so the four run side by side.
struct Language {
  const char* table;
  const char* deviceCode;  // the title screen picks the language from the device
  friend void PrintTo(const Language& l, std::ostream* out) { *out << l.table; }
};

class TextFitInLanguage : public TextFitTest, public ::testing::WithParamInterface<Language> {};

TEST_P(TextFitInLanguage, EveryScreen) {
  ASSERT_TRUE(renderer_.FontsReady()) << "no fonts on this machine: texts cannot be measured";
  language_ = GetParam().table;
  Device::Get().SetLanguageCode(GetParam().deviceCode);
  eng::Localization::Global().SetLanguage(language_);
  AllScreens();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInLanguage,
                         ::testing::Values(Language{"English", "en"}, Language{"Thai", "th"},
                                           Language{"Indonesia", "id"}, Language{"Vietnamese", "vi"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.table); });

}  // namespace
