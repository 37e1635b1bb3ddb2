/*
 * Dresses one stage button according to saved progress and passes a press on to the map. SetStage
 * copies GameManager::key_stage, clears the old picture and marker, then applies the locked or
 * open look with pictures borrowed from the SelectMapController. Because keyStage is a copy,
 * SetStage has to run again before a change in progress shows on the button.
 */
#include "game/meta/StageController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/meta/MetaUi.h"
#include "game/meta/SelectMapController.h"

namespace {
using G = GameManager;
constexpr eng::Vec2 kMarkerAt{0, 5};

// A stage index outside the saved array counts as no stars.
int StarsOf(int idStage) {
  return idStage >= 0 && idStage < static_cast<int>(G::key_star.size()) ? G::key_star[static_cast<size_t>(idStage)] : 0;
}
bool BonusWon(int idStage) {
  return idStage >= 0 && idStage < static_cast<int>(G::BonusStage.size()) &&
         G::BonusStage[static_cast<size_t>(idStage)] != 0;
}
}  // namespace

std::string StageController::Label(int idStage) {
  int chapter = idStage / SelectMapController::kStagesPerPage + 1;
  int number = idStage % SelectMapController::kStagesPerPage + 1;
  return std::to_string(chapter) + "-" + std::to_string(number);
}

void StageController::OnStart() { SetStage(); }

void StageController::SetStage() {
  keyStage = G::key_stage;
  SelectMapController* map = _selectMap.Get();
  eng::Image* picture = GetComponent<eng::Image>();
  eng::Button* button = GetComponent<eng::Button>();
  if (picture) picture->SetSprite(eng::SpriteRef{});
  // The old marker goes first, so calling SetStage again does not stack a second one, and a stage
  // that is no longer the furthest loses its marker.
  if (eng::GameObject* old = marker_.Get()) eng::Destroy(*old);
  marker_.Reset();

  // Takes a pointer to one of the map's sprite fields, so a button without a map falls back to an
  // empty sprite in one place.
  auto look = [map](eng::SpriteRef SelectMapController::*sprite) {
    return map ? map->*sprite : eng::SpriteRef{};
  };
  if (!IsOpen()) {
    if (picture) picture->SetSprite(look(&SelectMapController::spriteLock));
    if (button) button->SetInteractable(false);
    MetaUi::SetActive(Stars, false);
    if (eng::Text* label = textStage.Get()) label->gameObject().SetActive(false);
    MetaUi::SetActive(labelBack, false);
  } else {
    bool touchable = true;
    eng::SpriteRef sprite;
    // Tested before isBonus: a stage flagged as both takes the boss look and stays touchable after
    // a win.
    if (isBoss) {
      sprite = look(&SelectMapController::spriteBoss);
    } else if (!isBonus) {
      sprite = look(&SelectMapController::spriteLight);
    } else if (BonusWon(idStage)) {
      // A bonus stage is played until its first win.
      sprite = look(&SelectMapController::spriteBonusGray);
      touchable = false;
    } else {
      sprite = look(&SelectMapController::spriteBonus);
    }
    if (picture) picture->SetSprite(sprite);
    if (button) button->SetInteractable(touchable);
    MetaUi::SetActive(Stars, true);
    checkStars();
    if (eng::Text* label = textStage.Get()) {
      label->gameObject().SetActive(true);
      label->SetText(Label(idStage));
    }
    MetaUi::SetActive(labelBack, true);
    // Open stages are those up to keyStage, so equality picks the furthest one. An empty Eff turns
    // the marker off.
    if (idStage == keyStage && map && !map->Eff.empty())
      if (eng::GameObject* marker = eng::Assets::Instantiate(map->Eff, &gameObject())) {
        MetaUi::Place(*marker, &gameObject());
        marker->rect.anchoredPosition = kMarkerAt;
        marker_ = marker;
      }
  }
  // Left to the end because the size follows the sprite finally chosen; an empty sprite has no
  // size to take.
  if (picture && picture->GetSprite()) picture->SetNativeSize();
}

void StageController::checkStars() {
  SelectMapController* map = _selectMap.Get();
  int stars = StarsOf(idStage);
  // With 2 stars, images 0 and 1 are lit and image 2 is gray.
  for (size_t i = 0; i < starStages.size(); ++i)
    if (eng::Image* star = starStages[i].Get())
      star->SetSprite(map ? (static_cast<int>(i) < stars ? map->starLight : map->starGray) : eng::SpriteRef{});
}

void StageController::OnclickMySelf() {
  AudioController::ButtonClick();
  G::stage = idStage;
  if (SelectMapController* map = _selectMap.Get()) map->ShowInfoStage();
}
