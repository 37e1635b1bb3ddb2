#include "game/meta/MainController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ButtonReach.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialOverlay.h"
#include "game/core/App.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/GameManager.h"
#include "game/meta/AllMissionManager.h"
#include "game/meta/DailyRewardBook.h"
#include "game/meta/HubScreen.h"
#include "game/meta/MetaUi.h"
#include "game/meta/QuitConfirm.h"
#include "game/meta/QuestBook.h"
#include "game/services/AdsController.h"
#include "game/services/RateController.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/UrlOpener.h"

namespace {
using G = GameManager;

// Timing of the hub's own start-up work.
constexpr float kPackOfferDelay = 1;    // the automatic bundle offer waits for the hub to settle
constexpr int kPackOfferEvery = 7;      // outcome screens between two automatic offers
constexpr float kAdPollSeconds = 5;     // how often the gift button asks whether a video is ready
constexpr float kAppLinkGrace = 1.0f;   // an app link that returns later than this opened the app

int Entry(const std::vector<int>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0;
}

void SetProgress(int typeQuest, int id, int value) {
  if (QuestMain* q = QuestBook::Find(typeQuest, id)) q->progress = value;
}

void Click() { AudioController::ButtonClick(); }
}  // namespace

// ---- entering the scene ----

void MainController::OnStart() {
  AllMissionManager::Instance();  // started at boot; made here only if a run skipped the title screen
  checkMission();
  G::TutorialNoSave = 0;
  ProgressTutorial();
  RandomGift();
  RefreshNewDay();
  SetShowPack();
  SetPointRed();
  CheckIndexMain();
  StartRoutine(WaitForShowPack());
  StartRoutine(WaitForRewardedAdReady());
  eng::Ref<MainController> self(this);
  eng::Engine::Get().Service<eng::KeyBindings>().BindFunction(eng::KeyBindings::kPause, [self] {
    if (MainController* hub = self.Get()) hub->AskQuit();
  });
}

void MainController::AskQuit() {
  if (quit_) return;
  // A sheet of the platform's (store, video, alert) lies over the whole game without a back button of its
  // own: the key is spent on it, and no question opens behind it to greet the player when it closes.
  if (!eng::ButtonReach::Reachable(gameObject())) return;
  eng::GameObject* window = eng::Assets::Instantiate(QuitConfirm::kTemplate);
  if (!window) return;
  // Above everything the hub shows, the tutorial's shade included.
  MetaUi::Place(*window, &gameObject());
  window->SetAsLastSibling();
  quit_ = eng::Ref<eng::GameObject>(window);
}

void MainController::NotAvailable() {
  GameManager::ShowNotificationAds(pointMid2, eng::Localization::Global().Get("Notification/Notifice_NotAvailable"));
}

void MainController::Update() {
  MetaUi::SetText(textCoin, std::to_string(G::totalCoin));
  MetaUi::SetText(textGem, std::to_string(G::totalGem));
}

void MainController::checkMission() {
  for (int id = 3; id <= 7; ++id) SetProgress(QuestBook::kSystem, id, G::key_stage);
  checkMissionHero();
  int stars = std::accumulate(G::key_star.begin(), G::key_star.end(), 0);
  for (int id = 20; id <= 24; ++id) SetProgress(QuestBook::kSystem, id, stars);
  int reached = 0;
  for (int id = 0; id <= 4; ++id)
    if (const QuestMain* q = DataController::GetQuestDailyByID(id))
      if (q->progress >= QuestBook::Target(QuestBook::kDaily, id)) ++reached;
  SetProgress(QuestBook::kDaily, 5, reached);
}

void MainController::checkMissionHero() {
  for (int h = 0; h <= 2; ++h) SetProgress(QuestBook::kSystem, h, Entry(G::levelHero, h));
  SetProgress(QuestBook::kSystem, 18, Entry(G::levelHero, 3));
}

void MainController::RandomGift() { G::BonusGift = eng::Random::Range(0, 2); }

void MainController::RefreshNewDay() {
  DailyRewardBook::Repair();  // a damaged stored calendar must not stall or pay twice
  int today = Device::Get().Now().DayOfYear();
  if (today != G::_saveDay) {
    auto next = std::find(G::BonusDailyRewards.begin(), G::BonusDailyRewards.end(), 0);
    if (next != G::BonusDailyRewards.end()) *next = 1;
    RefreshDailyQuest();
    G::_saveDay = today;
  }
  if (G::countDailyReward == 0 && G::Tutorial >= 5 && G::Tutorial != 11 && checkDailyReward() > 0) {
    ShowDailyReward();
    G::countDailyReward = 1;
  }
}

int MainController::checkDailyReward() {
  return static_cast<int>(std::count(G::BonusDailyRewards.begin(), G::BonusDailyRewards.end(), 1));
}

void MainController::RefreshDailyQuest() {
  for (QuestMain& q : DataController::ListQuestDaily) {
    q.progress = 0;
    q.starQuest = 0;
    q.receive = 0;
  }
}

std::vector<int> MainController::OfferedPacks() const {
  std::vector<int> ids;
  for (int i = 0; i < static_cast<int>(btnAllPack.size()); ++i) {
    if (Entry(G::_promoPack, i) != 0) continue;
    if (i == kHeroPack && Entry(G::levelHero, 2) != 0) continue;
    ids.push_back(i);
  }
  return ids;
}

void MainController::SetShowPack() {
  std::vector<int> ids = OfferedPacks();
  for (int round = 0; round < 2 && !ids.empty(); ++round) {
    size_t pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(ids.size())));
    MetaUi::SetActive(btnAllPack[static_cast<size_t>(ids[pick])], true);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void MainController::SetBtnPack() {
  for (size_t i = 0; i < btnAllPack.size(); ++i)
    if (Entry(G::_promoPack, static_cast<int>(i)) == 1) MetaUi::SetActive(btnAllPack[i], false);
}

eng::Routine MainController::WaitForShowPack() {
  std::vector<int> ids = OfferedPacks();
  co_await eng::Wait(kPackOfferDelay);
  if (G::countLevelComplete >= kPackOfferEvery && !ids.empty()) {
    G::countLevelComplete = 0;
    OnclickPack(ids[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(ids.size())))]);
  }
}

eng::Routine MainController::WaitForRewardedAdReady() {
  MetaUi::SetActive(btnGift, false);
  for (;;) {
    if (AdsController* ads = App::Ad.Get(); ads && ads->IsRewardedAdReady()) {
      MetaUi::SetActive(btnGift, true);
      co_return;
    }
    co_await eng::Wait(kAdPollSeconds);
  }
}

void MainController::HideGift() { MetaUi::SetActive(btnGift, false); }

void MainController::SetPointRed() {
  MetaUi::SetActive(pointRed, QuestBook::AnyClaimable(QuestBook::kSystem) || QuestBook::AnyClaimable(QuestBook::kDaily));
}

void MainController::CheckIndexMain() {
  if (G::indexMain == -1) return;
  // While the hub's own tour points at its buttons (steps 0-4) a screen opened over it would hide the pointer.
  // From step 5 on the hub points at nothing, so the lose screen's "upgrade" buttons work as they say. A
  // request that cannot be honoured now is dropped: it must not open a screen at some later, unrelated visit.
  if (G::Tutorial >= 5) {
    if (G::indexMain == 1) OnclickWeapon();
    else if (G::indexMain == 0) OnclickHero();
  }
  G::indexMain = -1;
}

// ---- overlays ----

eng::GameObject* MainController::Open(const std::string& path, int option, bool underShop) {
  eng::GameObject* screen = eng::Assets::Instantiate(path);
  if (!screen) {  // that screen is not in this build
    NotAvailable();
    return nullptr;
  }
  if (auto* s = screen->GetComponent<HubScreen>()) s->OpenFrom({eng::Ref<MainController>(this), pointMid2, option});
  if (underShop) SetChildShop(*screen);
  else SetChild(*screen);
  return screen;
}

void MainController::SetChild(eng::GameObject& child) { MetaUi::Place(child, pointMid.Get()); }
void MainController::SetChildShop(eng::GameObject& child) { MetaUi::Place(child, pointMid2.Get()); }

void MainController::OnclickHero() { Click(); Open(kHero); }
void MainController::OnclickWeapon() { Click(); Open(kWeapon); }
void MainController::OnclickSkill() { Click(); Open(kSkill); }
void MainController::OnclickPet() { Click(); Open(kPet); }
void MainController::OnclickQuest() { Click(); Open(kQuest); }
void MainController::OnclickShopPiece() { Click(); Open(kShopPiece); }
void MainController::OnclickGift() { Click(); Open(kGift); }

void MainController::OnclickSetting() {
  Click();
  if (eng::GameObject* screen = eng::Assets::Instantiate(kSetting)) SetChild(*screen);
  else NotAvailable();
}

void MainController::OnclickPack(int idPack) { Click(); Open(kPack, idPack); }
void MainController::OnclickEvent() { Click(); ShowDailyReward(); }
void MainController::OnclickShop() { Click(); ShowShop(0); }
void MainController::OnclickAddShopGem() { Click(); ShowShop(0); }
void MainController::OnclickAddShopCoin() { Click(); ShowShop(1); }

void MainController::ShowShop(int idShop) { Open(kShop, idShop, true); }

void MainController::ShowDailyReward() { Open(kDailyReward); }

void MainController::OnclickStart() {
  Click();
  eng::SceneManager::LoadScene("SelectMap");
}

void MainController::OnclickRate() {
  G::key_rate = 1;
  UrlOpener& opener = UrlOpener::Get();
  const size_t before = opener.Opened().size();
  if (RateController* rate = App::Rate.Get()) rate->OpenStore();
  if (opener.Opened().size() == before || !opener.Launches()) NotAvailable();  // no store page came up
}

void MainController::OnclickGiftCode() {
  const ServiceSettings& s = ServiceSettings::Get();
  float asked = eng::Time::TimeSinceLevelLoad();
  bool opened = UrlOpener::Get().Open(s.socialAppLink);
  // A phone that has the social app leaves the game for it; if the call came straight back, it has none.
  if (eng::Time::TimeSinceLevelLoad() - asked <= kAppLinkGrace) opened = UrlOpener::Get().Open(s.socialWebLink) || opened;
  if (!opened || !UrlOpener::Get().Launches()) NotAvailable();  // no page for the player to see
}

// ---- tutorial ----

void MainController::ProgressTutorial() {
  switch (G::Tutorial) {
    case 0: case 4: case 12: TutorialSelectMap(); break;
    case 1: TutorialHero(); break;
    case 2: case 11: TutorialWeapon(); break;
    case 3: TutorialUnit(); break;
    default: break;
  }
}

void MainController::ShowTutorial(eng::GameObject& button) {
  tu = MetaUi::ShowTutorial(button, pointMid.Get(), false,
                            [this](TutorialOverlay& overlay) { overlay.MainControllerTut(*this); });
}

void MainController::btnComeBack(int id) {
  eng::GameObject* button = id == 0 ? btnHero.Get() : id == 1 ? btnWp.Get() : id == 2 ? btnUnit.Get() : nullptr;
  eng::GameObject* home = pointBtn.Get();
  if (!button || !home) return;
  MetaUi::ReparentOnScreen(*button, *home);
  if (auto* b = button->GetComponent<eng::Button>()) b->onClick.RemoveAllListeners();
}

void MainController::TutorialSelectMap() { if (eng::GameObject* b = btnStart.Get()) ShowTutorial(*b); }
void MainController::TutorialHero() { if (eng::GameObject* b = btnHero.Get()) ShowTutorial(*b); }
void MainController::TutorialWeapon() { if (eng::GameObject* b = btnWp.Get()) ShowTutorial(*b); }
void MainController::TutorialUnit() { if (eng::GameObject* b = btnUnit.Get()) ShowTutorial(*b); }
