/*
 * Builds a row for each system and daily quest when the screen opens, with the claimable ones
 * moved to the front. Every row receives its quest's ids and a reference back to this screen. The
 * order is set once in BuildRows; SetPointRedAgain refreshes only the red dots. Dialogs and toasts
 * go through the hub if there is one and fall back to pointParent otherwise.
 */
#include "game/meta/SystemQuest.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MainController.h"
#include "game/meta/MetaUi.h"
#include "game/meta/QuestBook.h"
#include "game/meta/QuestController.h"

namespace {
using G = GameManager;
}

void SystemQuest::InitParam(MainController* main, eng::GameObject* parent) {
  _main = eng::Ref<MainController>(main);
  pointParent = eng::Ref<eng::GameObject>(parent);
}

void SystemQuest::OpenFrom(const HubScreenParams& params) { InitParam(params.main.Get(), params.pointParent.Get()); }

void SystemQuest::OnStart() {
  if (eng::GameObject* panel = board.Get()) MetaUi::SlideX(*panel, 0, kSlideSeconds, eng::Ease::OutSine);
  OnclickBtnAll(0);
  SetPointRedAgain();
  BuildRows();
}

void SystemQuest::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

// The quest type doubles as the index of the list box in content. A type without a box, or a
// failed instantiation, gives null, and BuildRows then goes on without that row.
eng::GameObject* SystemQuest::MakeRow(int typeQuest, int idQuest) {
  if (typeQuest < 0 || typeQuest >= static_cast<int>(content.size())) return nullptr;
  eng::GameObject* box = content[static_cast<size_t>(typeQuest)].Get();
  if (!box) return nullptr;
  eng::GameObject* row = eng::Assets::Instantiate(quest, box);
  if (!row) return nullptr;
  MetaUi::Place(*row, box);
  if (auto* c = row->GetComponent<QuestController>()) {
    c->typeQuest = typeQuest;
    c->idQuest = idQuest;
    c->_systemQuest = eng::Ref<SystemQuest>(this);
  }
  return row;
}

void SystemQuest::BuildRows() {
  // Counts the claimable system rows moved to the front so far, which is also the index just
  // behind them.
  id = 0;
  // Copies of the records: building a row must not depend on the list staying where it is.
  const std::vector<QuestMain> system = QuestBook::List(QuestBook::kSystem);
  for (size_t i = 0; i < system.size(); ++i) {
    const QuestMain& q = system[i];
    eng::GameObject* row = MakeRow(QuestBook::kSystem, q.idQuest);
    if (!row) continue;
    bool claimed = QuestBook::IsClaimed(q);
    if (!claimed && QuestBook::IsClaimable(QuestBook::kSystem, q)) {
      // Each claimable row goes ahead of the earlier ones, so they end up in reverse list order: A
      // then B shows as B, A.
      row->SetAsFirstSibling();
      ++id;
    } else if (static_cast<int>(i) == kPinnedQuest && !claimed) {
      // The pinned quest goes right behind the claimable rows. With two found it takes index 2; a
      // third found later moves to the front and pushes it to 3, still directly behind them.
      row->SetSiblingIndex(id);
    }
  }
  const std::vector<QuestMain> daily = QuestBook::List(QuestBook::kDaily);
  for (const QuestMain& q : daily) {
    eng::GameObject* row = MakeRow(QuestBook::kDaily, q.idQuest);
    if (row && QuestBook::IsClaimable(QuestBook::kDaily, q)) row->SetAsFirstSibling();
  }
}

// The lists are switched separately, so their lengths may differ. A tab that matches no entry
// hides every page and shows all the off buttons.
void SystemQuest::OnclickBtnAll(int tab) {
  AudioController::ButtonClick();
  for (size_t i = 0; i < btnOn.size(); ++i) MetaUi::SetActive(btnOn[i], static_cast<int>(i) == tab);
  for (size_t i = 0; i < btnOFF.size(); ++i) MetaUi::SetActive(btnOFF[i], static_cast<int>(i) != tab);
  for (size_t i = 0; i < systemAll.size(); ++i) MetaUi::SetActive(systemAll[i], static_cast<int>(i) == tab);
}

void SystemQuest::SetPointRedAgain() {
  MetaUi::SetActive(pointRedQuestSystem, QuestBook::AnyClaimable(QuestBook::kSystem));
  MetaUi::SetActive(pointRedQuestDaily, QuestBook::AnyClaimable(QuestBook::kDaily));
}

void SystemQuest::OnclickAddShopGem() {
  if (MainController* main = _main.Get()) main->OnclickAddShopGem();
}

void SystemQuest::OnclickAddShopCoin() {
  if (MainController* main = _main.Get()) main->OnclickAddShopCoin();
}

void SystemQuest::PlaceDialog(eng::GameObject& dialog) {
  // Without a hub or a pointParent the dialog lies under this screen itself, so it still has a
  // parent.
  if (MainController* main = _main.Get()) main->SetChild(dialog);
  else MetaUi::Place(dialog, pointParent.Get() ? pointParent.Get() : &gameObject());
}

eng::Ref<eng::GameObject> SystemQuest::ToastParent() const {
  if (MainController* main = _main.Get()) return main->pointMid;
  return pointParent;
}

void SystemQuest::OnclickClose() {
  AudioController::ButtonClick();
  if (closing_) return;
  closing_ = true;
  // Claims made here can change what the hub's red dot should show, so it is refreshed before the
  // screen slides away.
  if (MainController* main = _main.Get()) main->SetPointRed();
  eng::GameObject* panel = board.Get();
  // With no panel there is no slide whose end could destroy the screen, so that happens at once.
  if (!panel) {
    eng::Destroy(gameObject());
    return;
  }
  eng::Ref<eng::GameObject> self(&gameObject());
  MetaUi::SlideX(*panel, kGoneX, kSlideSeconds, eng::Ease::Linear, [self] {
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  });
}
