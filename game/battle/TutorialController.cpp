#include "game/battle/TutorialController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BubblePlacement.h"
#include "game/battle/SystemWinController.h"
#include "game/battle/TutorialBattle.h"
#include "game/battle/TutorialScreens.h"
#include "game/battle/UIGamePlay.h"
#include "game/core/GameManager.h"

namespace {

using G = GameManager;

bool InButton(const eng::GameObject& o) {
  for (const eng::GameObject* p = o.Parent(); p; p = p->Parent())
    if (p->GetComponent<eng::Button>()) return true;
  return false;
}
using TC = TutorialController;

// The pointer's motion and the hint box's place around the pointed button (canvas units).
constexpr float kBobTo = 20;          // anchored y the pointer bobs up to, and back
constexpr float kBobSeconds = 0.75f;  // one way, on the unscaled clock: it moves while the game is stopped
constexpr float kHandGap = 6;         // between the button's top edge and the hand's tip
constexpr float kBoxGap = 18;         // between the hand (or the button) and the hint box
constexpr float kScreenMargin = 12;   // the hint box keeps this far from the screen's edges

// The saved step only grows; a row never takes it back.
void SetTutorial(int t) {
  if (t < G::Tutorial) {
    eng::Log::Warn("Tutorial: step ", G::Tutorial, " would go back to ", t, "; kept");
    return;
  }
  G::Tutorial = t;
}

TutorialUpgradeScreen* Upgrade(const eng::Ref<eng::Component>& screen) {
  auto* s = eng::TypeCast<TutorialUpgradeScreen>(screen.Get());
  if (!s && screen) eng::Log::Warn("Tutorial: the screen that showed the pointer cannot take this step");
  return s;
}
TutorialWeaponScreen* Weapon(const eng::Ref<eng::Component>& screen) {
  auto* s = eng::TypeCast<TutorialWeaponScreen>(screen.Get());
  if (!s && screen) eng::Log::Warn("Tutorial: the weapon screen cannot take the unlock tour");
  return s;
}

void ComeBack(TC& c, int id) {
  if (auto* hub = eng::TypeCast<TutorialHubScreen>(c._main.Get())) hub->btnComeBack(id);
}

// The component of a screen handed over through one of its tutorial interfaces (screens are components).
template <class Port> eng::Ref<eng::Component> ScreenOf(Port& screen) {
  return eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(&screen));
}

template <class Fn>
void OnDriver(TC& c, Fn fn) {
  if (UIGamePlay* d = c._UIGamePlay.Get()) fn(*d);
}

}  // namespace

// One step: the pair it answers, whether the pressed button leaves the scene (the overlay then goes with it),
// the hint shown with its pointer, and what the machine does besides the button's own job.
struct TutorialController::Row {
  int t, s;
  bool sceneChange;
  const char* hint;
  void (*act)(TutorialController&);
};

const std::vector<TutorialController::Row>& TutorialController::Rows() {
  static const std::vector<Row> rows = {
      // ---- the first road: hub, map, stage window, the first battle ----
      // The hub's start opens the map, the stage button its window, the window's battle button the battle.
      {0, 0, true, "UIText/Tutorial_Start", [](TC&) { G::TutorialNoSave = 1; }},
      {0, 1, false, "UIText/Tutorial_Stage1", [](TC&) { G::TutorialNoSave = 2; }},
      {0, 2, true, "UIText/Tutorial_Battle", [](TC&) { G::TutorialNoSave = 3; }},
      {0, 3, false, "UIText/Tutorial_Jump",
       [](TC& c) {
         G::TutorialNoSave = 4;
         OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialJump(); });
       }},
      {0, 4, false, "UIText/Tutorial_DoubleJump",
       [](TC& c) {
         eng::Time::SetTimeScale(1);  // the double-jump pointer held the game
         G::TutorialNoSave = 5;
         OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialDoubleJump(); });
       }},
      {0, 5, false, "UIText/Tutorial_Attack",
       [](TC& c) {
         G::TutorialNoSave = 6;
         OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialAttack(); });
       }},
      {0, 6, false, "UIText/Tutorial_Gun",
       [](TC& c) {
         G::TutorialNoSave = 7;
         OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialGun(); });
       }},
      {0, 7, false, "UIText/Tutorial_Skill1",
       [](TC& c) { OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialSkill1(); }); }},
      // ---- the hub's three upgrade screens ----
      {1, 10, true, "UIText/Tutorial_Home", [](TC&) {}},  // the win screen's home button
      {1, 0, false, "UIText/Tutorial_Hero",
       [](TC& c) {
         G::TutorialNoSave = 1;
         ComeBack(c, 0);
       }},
      {1, 1, false, "UIText/Tutorial_Upgrade",
       [](TC& c) {
         SetTutorial(2);
         G::TutorialNoSave = 10;
         if (auto* s = Upgrade(c._systemHero)) s->AfterTutorialUpgrade();
       }},
      {2, 10, false, "UIText/Tutorial_Close",
       [](TC& c) {
         G::TutorialNoSave = 0;
         if (auto* s = Upgrade(c._systemHero)) s->OnclickCloseTut();
       }},
      {2, 0, false, "UIText/Tutorial_Weapon",
       [](TC& c) {
         G::TutorialNoSave = 1;
         ComeBack(c, 1);
       }},
      {2, 1, false, "UIText/Tutorial_Upgrade",
       [](TC& c) {
         SetTutorial(3);
         G::TutorialNoSave = 10;
         if (auto* s = Upgrade(c._systemWeapon)) s->AfterTutorialUpgrade();
       }},
      {3, 10, false, "UIText/Tutorial_Close",
       [](TC& c) {
         G::TutorialNoSave = 0;
         if (auto* s = Upgrade(c._systemWeapon)) s->OnclickCloseTut();
       }},
      {3, 0, false, "UIText/Tutorial_Skill",
       [](TC& c) {
         G::TutorialNoSave = 1;
         ComeBack(c, 2);
       }},
      {3, 1, false, "UIText/Tutorial_Upgrade",
       [](TC& c) {
         SetTutorial(4);
         G::TutorialNoSave = 10;
         if (auto* s = Upgrade(c._systemSkill)) s->AfterTutorialUpgrade();
       }},
      {4, 10, false, "UIText/Tutorial_Close",
       [](TC& c) {
         G::TutorialNoSave = 0;
         if (auto* s = Upgrade(c._systemSkill)) s->OnclickCloseTut();
       }},
      // ---- the second battle ----
      {4, 0, true, "UIText/Tutorial_Start", [](TC&) { G::TutorialNoSave = 1; }},
      {4, 1, false, "UIText/Tutorial_Stage2", [](TC&) { G::TutorialNoSave = 2; }},
      {4, 2, true, "UIText/Tutorial_Battle",
       [](TC&) {
         SetTutorial(5);
         G::TutorialNoSave = 0;
       }},
      {5, 0, false, "UIText/Tutorial_Special",
       [](TC& c) {
         SetTutorial(6);
         OnDriver(c, [](UIGamePlay& d) { d.AfterTutorialSpecial(); });
       }},
      {6, 0, false, "UIText/Tutorial_Skill2",
       [](TC& c) {  // the second skill, the one button the first battle did not show
         SetTutorial(10);
         eng::GameObject* b = c.PointedButton();
         OnDriver(c, [b](UIGamePlay& d) { d.ReturnButton(b); });
       }},
      // ---- the weapon-unlock tour, after the first win of stage 5 ----
      {11, 10, true, "UIText/Tutorial_Home", [](TC&) {}},
      {11, 0, false, "UIText/Tutorial_Weapon",
       [](TC& c) {
         G::TutorialNoSave = 1;
         ComeBack(c, 1);
       }},
      {11, 1, false, "UIText/Tutorial_WeaponTab",
       [](TC& c) {
         G::TutorialNoSave = 2;
         if (auto* s = Weapon(c._systemWeapon)) s->TutorialShowWeapon(kTourWeapon);
       }},
      {11, 2, false, "UIText/Tutorial_Unlock",
       [](TC& c) {
         SetTutorial(12);
         if (TourWeaponOwned()) {
           G::TutorialNoSave = 9;
           if (auto* s = Weapon(c._systemWeapon)) s->AfterTutorialUnlock();
         } else {
           // Too few pieces: the screen said so. Picking a weapon not owned would equip it, so go to close.
           G::TutorialNoSave = 10;
           if (auto* s = Weapon(c._systemWeapon)) s->AfterTutorialUpgrade();
         }
       }},
      {12, 9, false, "UIText/Tutorial_Pick",
       [](TC& c) {
         G::TutorialNoSave = 10;
         if (auto* s = Weapon(c._systemWeapon)) s->AfterTutorialUpgrade();
       }},
      {12, 10, false, "UIText/Tutorial_Close",
       [](TC& c) {
         G::TutorialNoSave = 0;
         if (auto* s = Weapon(c._systemWeapon)) s->OnclickCloseTut();
       }},
      {12, 0, true, "UIText/Tutorial_Start", [](TC&) { SetTutorial(kFinished); }},
  };
  return rows;
}

bool TutorialController::TourWeaponOwned() {
  return kTourWeapon < static_cast<int>(G::levelWeapon.size()) && G::levelWeapon[kTourWeapon] > 0;
}

void TutorialController::GiveTourPieces() {
  const size_t w = static_cast<size_t>(kTourWeapon);
  if (G::pieceWeapon.size() <= w) G::pieceWeapon.resize(w + 1, 0);
  G::pieceWeapon[w] = std::max(G::pieceWeapon[w], G::maxPieceWeapon[w]);
}

std::string TutorialController::HintTerm(int tutorial, int noSave) {
  for (const Row& r : Rows())
    if (r.t == tutorial && r.s == noSave) return r.hint;
  return "";
}

// ---- hand-over ----

void TutorialController::SelectMapTut(TutorialMapScreen& map) {
  _selectMap = ScreenOf(map);
  for (const eng::Ref<eng::GameObject>& button : map.TutorialStageButtons()) RememberHome(button);
  HandedOver();
}

void TutorialController::WindowStageTut(eng::Component& window) {
  _windowStage = window;
  HandedOver();
}

void TutorialController::UIGamePlayTut(UIGamePlay& driver) {
  _UIGamePlay = driver;
  // The first battle's steps begin at the jump however the battle was entered (the map, a replay after a
  // loss, a direct start): the driver's first pointer of a battle is always the jump.
  TutorialBattle& companion = TutorialBattle::Of(driver);
  if (G::Tutorial == 0 && !companion.firstStepsBegun) {
    companion.firstStepsBegun = true;
    G::TutorialNoSave = 3;
  }
  HandedOver();
}

void TutorialController::SystemWinControllerTut(SystemWinController& screen) {
  _systemWin = screen;
  KeepOnScreen(screen.btnHome);  // the win screen lifts its home button without keeping its place
  HandedOver();
}

void TutorialController::MainControllerTut(TutorialHubScreen& hub) {
  _main = ScreenOf(hub);
  HandedOver();
}

void TutorialController::SystemHeroTut(TutorialUpgradeScreen& screen) {
  _systemHero = ScreenOf(screen);
  HandedOver();
}

void TutorialController::SystemSkillTut(TutorialUpgradeScreen& screen) {
  _systemSkill = ScreenOf(screen);
  HandedOver();
}

void TutorialController::SystemWeaponTut(TutorialWeaponScreen& screen) {
  _systemWeapon = ScreenOf(screen);
  HandedOver();
}

void TutorialController::HandedOver() {
  isStart = true;
  ShowHint();
}

// ---- the step machine ----

void TutorialController::OnclickHandTutorial() {
  if (!isStart) return;
  const int t = G::Tutorial, s = G::TutorialNoSave;
  const auto& rows = Rows();
  auto row = std::find_if(rows.begin(), rows.end(), [t, s](const Row& r) { return r.t == t && r.s == s; });
  if (row == rows.end()) return;  // no step for this pair: the pointer stays
  isStart = false;                // one press per overlay, even if the button is pressed again before it goes
  row->act(*this);
  if (row->sceneChange) return;  // the overlay leaves with the scene
  GiveBackButtons();
  eng::Destroy(gameObject());
}

// ---- buttons lifted over the shade ----

eng::GameObject* TutorialController::PointedButton() const {
  for (eng::GameObject* child : gameObject().Children()) {
    if (child->IsDestroyed()) continue;
    if (child == shade.Get() || child == arrow.Get() || child == textBox.Get()) continue;
    return child;
  }
  return nullptr;
}

void TutorialController::RememberHome(const eng::Ref<eng::GameObject>& button) {
  eng::GameObject* b = button.Get();
  if (!b || !b->Parent() || b->Parent() == &gameObject()) return;
  homes_.push_back(
      {button, eng::Ref<eng::GameObject>(b->Parent()), b->SiblingIndex(), b->rect, b->transform.LocalScale()});
}

void TutorialController::GiveBackButtons() {
  for (Home& h : homes_) {
    eng::GameObject* b = h.button.Get();
    eng::GameObject* home = h.parent.Get();
    if (!b || !home || b->Parent() != &gameObject()) continue;
    b->SetParent(home, false);
    b->SetSiblingIndex(h.sibling);
    b->rect = h.rect;
    b->transform.SetLocalScale(h.scale);
    if (auto* button = b->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
  }
  homes_.clear();
}

void TutorialController::KeepOnScreen(const eng::Ref<eng::GameObject>& button) {
  eng::GameObject* b = button.Get();
  auto where = b ? eng::UiSystem::ScreenRect(*b) : std::nullopt;
  if (!where) return;
  keepButton_ = button;
  keepRect_ = *where;
}

// ---- look ----

void TutorialController::OnStart() {
  if (eng::GameObject* a = arrow.Get(); a && !bobbing_) {
    bobbing_ = true;
    eng::Tweens::AnchorPosY(*a, kBobTo, kBobSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetUnscaled();
  }
  Layout();
}

void TutorialController::LateUpdate() { Layout(); }

void TutorialController::ShowHint() {
  std::string term = HintTerm(G::Tutorial, G::TutorialNoSave);
  if (eng::Text* text = textHint.Get()) text->SetLocalizedTerm(term);
  if (eng::GameObject* box = textBox.Get()) box->SetActive(!term.empty());
}

// The hand points down at the pointed button's top edge (up from below at the top of the screen); the hint
// takes the nearest place beside the button that covers neither it, the hand, nor the rest of the screen's
// buttons and texts.
void TutorialController::Layout() {
  eng::GameObject* button = PointedButton();
  auto buttonRect = button ? eng::UiSystem::ScreenRect(*button) : std::nullopt;
  auto self = eng::UiSystem::ScreenRect(gameObject());
  if (!buttonRect || !self) return;
  const eng::Vec2 centre = self->Center();
  if (button == keepButton_.Get()) {
    keepButton_.Reset();
    eng::UiRect& r = button->rect;
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = {keepRect_.w, keepRect_.h};
    r.anchoredPosition = {keepRect_.x + keepRect_.w * r.pivot.x - centre.x,
                          keepRect_.y + keepRect_.h * r.pivot.y - centre.y};
    buttonRect = keepRect_;
  }
  eng::GameObject* hand = arrow ? arrow->FindChild("Hand") : nullptr;
  const float handHeight = hand ? hand->rect.sizeDelta.y : 0;  // the hand's tip is at its bottom
  // A button at the top edge (a screen's close button) leaves no room above it: the hand points up at it
  // from below instead, low enough that its bob stops short of the button.
  const bool fromBelow =
      buttonRect->y + buttonRect->h + kHandGap + kBobTo + handHeight > eng::View::kReferenceHeight;
  const float tip = fromBelow ? buttonRect->y - centre.y - kHandGap - kBobTo
                              : buttonRect->y + buttonRect->h - centre.y + kHandGap;  // from our centre
  if (hand) {
    hand->rect.anchoredPosition = {buttonRect->Center().x - centre.x,
                                   fromBelow ? tip - handHeight * 0.5f : tip + handHeight * 0.5f};
    hand->transform.SetLocalRotation(fromBelow ? 180.f : 0.f);
  }

  eng::GameObject* box = textBox.Get();
  if (!box || !box->ActiveSelf()) return;
  BubblePlacement::Request request;
  request.target = *buttonRect;
  request.size = box->rect.sizeDelta;
  request.screen = {0, 0, eng::View::kReferenceWidth, eng::View::kReferenceHeight};
  request.gap = kBoxGap;
  request.margin = kScreenMargin;
  if (hand) {  // the hand over the whole of its bob
    const float handLow = centre.y + hand->rect.anchoredPosition.y - handHeight * 0.5f;
    const float handWidth = hand->rect.sizeDelta.x;
    request.keepClear.push_back(
        {buttonRect->Center().x - handWidth * 0.5f, handLow, handWidth, handHeight + kBobTo});
  }
  StaysVisible(request.keepClear, request.rather);
  const eng::Rect placed = BubblePlacement::Place(request);
  box->rect.anchoredPosition = {placed.Center().x - centre.x, placed.Center().y - centre.y};
}

// What the screen below shows: its texts (a reward, a counter: what a hint talks about) must stay readable;
// its buttons, held by the shade for now, rather stay visible. A full-screen element is a layer, not
// something to read.
void TutorialController::StaysVisible(std::vector<eng::Rect>& texts, std::vector<eng::Rect>& buttons) const {
  const eng::GameObject* top = &gameObject();
  while (top->Parent() && top->Parent()->IsUi()) top = top->Parent();
  const float screenArea = eng::View::kReferenceWidth * eng::View::kReferenceHeight;
  std::vector<const eng::GameObject*> stack{top};
  while (!stack.empty()) {
    const eng::GameObject* o = stack.back();
    stack.pop_back();
    if (o == &gameObject() || o->IsDestroyed() || !o->ActiveSelf()) continue;
    for (const eng::GameObject* c : o->Children()) stack.push_back(c);
    const eng::Text* text = o->GetComponent<eng::Text>();
    const bool button = o->GetComponent<eng::Button>() != nullptr;
    // A caption is part of its button.
    const bool readable = text && text->Enabled() && !text->DisplayedText().empty() && !InButton(*o);
    if (!readable && !button) continue;
    if (auto r = eng::UiSystem::ScreenRect(*o); r && r->w * r->h < screenArea * 0.25f)
      (button ? buttons : texts).push_back(*r);
  }
}
