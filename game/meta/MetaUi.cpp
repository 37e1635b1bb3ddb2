/*
 * Stateless helpers that place, move, close and fill interface objects. Place zeroes an element's
 * offsets, while ReparentOnScreen measures screen rects and turns the difference into an anchored
 * position. ShowTutorial builds on the second, so it positions the overlay first and lifts the
 * button after. The helpers that take a Ref do nothing when its object is gone.
 */
#include "game/meta/MetaUi.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/TutorialOverlay.h"

void MetaUi::Place(eng::GameObject& child, eng::GameObject* parent) {
  if (parent) child.SetParent(parent, false);
  // Anchors, pivot and size stay as they are, so anchored position 0 is the spot the child's own
  // anchors define, not necessarily the parent's centre.
  child.transform.SetLocalPosition({});
  child.transform.SetLocalScale(1);
  child.rect.anchoredPosition = {};
  child.SetActive(true);
}

void MetaUi::ReparentOnScreen(eng::GameObject& element, eng::GameObject& parent) {
  // Measured before SetParent, which changes what the rect resolves to. Without a screen rect the
  // element is still reparented but keeps its rect values.
  auto before = eng::UiSystem::ScreenRect(element);
  element.SetParent(&parent, false);
  auto parentRect = eng::UiSystem::ScreenRect(parent);
  if (!before || !parentRect) return;  // not on a canvas: nothing to keep
  eng::UiRect& r = element.rect;
  // With both anchors at the parent's centre, the position is the pivot's offset from that centre.
  // An element at x 100, 50 wide with pivot 0.5, has its pivot at 125; a parent at x 0, 200 wide,
  // has its centre at 100, so x becomes 25.
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.sizeDelta = {before->w, before->h};
  r.anchoredPosition = {before->x + before->w * r.pivot.x - (parentRect->x + parentRect->w * 0.5f),
                        before->y + before->h * r.pivot.y - (parentRect->y + parentRect->h * 0.5f)};
}

eng::Tween MetaUi::SlideX(eng::GameObject& panel, float x, float seconds, eng::Ease ease,
                          std::function<void()> onArrive) {
  eng::Tween t = eng::Tweens::AnchorPosX(panel, x, seconds).SetEase(ease);
  if (onArrive) t.OnComplete(std::move(onArrive));
  return t;
}

void MetaUi::CloseWindow(eng::GameObject& window, eng::GameObject* panel,
                         const std::function<eng::Tween(eng::GameObject& panel)>& leave) {
  if (!panel) {
    eng::Destroy(window);
    return;
  }
  // The window may be destroyed by something else while the tween runs, so the callback looks it
  // up again. `leave` must be callable whenever there is a panel.
  eng::Ref<eng::GameObject> self(&window);
  leave(*panel).OnComplete([self] {
    if (eng::GameObject* o = self.Get()) eng::Destroy(*o);
  });
}

void MetaUi::SetActive(const eng::Ref<eng::GameObject>& obj, bool on) {
  if (eng::GameObject* o = obj.Get()) o->SetActive(on);
}

void MetaUi::SetText(const eng::Ref<eng::Text>& text, const std::string& s) {
  if (eng::Text* t = text.Get()) t->SetText(s);
}

std::string MetaUi::Format(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i + 1);
      // Accepts one or two digits: "{12}" has its braces 3 apart, while "{}" and "{100}" fail and
      // are copied as text. The short length also keeps stoul from overflowing.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        std::string digits = pattern.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
        if (numeric) {
          size_t index = std::stoul(digits);
          if (index < args.size()) {
            out += args[index];
            // The loop's ++i then resumes behind the brace, and inserted text is not scanned
            // again, so an argument containing "{1}" stays as it is.
            i = close;
            continue;
          }
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string MetaUi::FormatTerm(const std::string& term, const std::vector<std::string>& args) {
  return Format(eng::Localization::Global().Get(term), args);
}

eng::GameObject* MetaUi::ShowTutorial(eng::GameObject& button, eng::GameObject* pointMid, bool centreButton,
                                      const std::function<void(TutorialOverlay& overlay)>& handOver) {
  eng::GameObject* overlay = eng::Assets::Instantiate("Tutorial");
  if (!overlay) return nullptr;  // no tutorial in this build: the button simply works as usual
  if (TutorialOverlay* tutorial = TutorialOverlay::On(*overlay); tutorial && handOver) handOver(*tutorial);
  if (pointMid) {
    // The button is measured while still in its old place. A button centre of (300, 200) and a
    // container centre of (400, 300) put the overlay at (-100, -100).
    auto target = eng::UiSystem::ScreenRect(button);
    overlay->SetParent(pointMid, false);
    overlay->transform.SetLocalScale(1);
    auto midRect = eng::UiSystem::ScreenRect(*pointMid);
    if (target && midRect) {
      overlay->rect.anchorMin = overlay->rect.anchorMax = {0.5f, 0.5f};
      overlay->rect.anchoredPosition = target->Center() - midRect->Center();
    }
  }
  // Comes after the overlay has its final position, because it measures the overlay's rect; moving
  // the overlay later would carry the button along.
  ReparentOnScreen(button, *overlay);
  if (centreButton) button.rect.anchoredPosition = {};
  button.SetSiblingIndex(1);
  button.transform.SetLocalScale(1);
  if (auto* b = button.GetComponent<eng::Button>()) {
    // A Ref, because the overlay may be gone when the button is pressed.
    eng::Ref<eng::GameObject> pointer(overlay);
    b->onClick.AddListener([pointer] {
      if (TutorialOverlay* tutorial = TutorialOverlay::On(pointer)) tutorial->OnclickHandTutorial();
    });
  }
  return overlay;
}

void MetaUi::SetNativeImage(const eng::Ref<eng::Image>& image, const eng::SpriteRef& sprite) {
  if (eng::Image* i = image.Get()) {
    i->SetSprite(sprite);
    if (i->GetSprite()) i->SetNativeSize();
  }
}

eng::SpriteRef MetaUi::Pick(const std::vector<eng::SpriteRef>& sprites, size_t i) {
  return i < sprites.size() ? sprites[i] : nullptr;
}
