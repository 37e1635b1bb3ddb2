#pragma once
// What the bot may press: an interface element it can see and that a finger on its centre would reach. The
// bot finds buttons by their object names, as a script does, and never presses one that is covered, hidden
// or not interactable.
#include <optional>
#include <string>

#include "app/autoplay/ObjectIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
}

namespace UiProbe {

// Centre of an interface element on screen (canvas units), or nullopt when it has no screen rectangle.
std::optional<eng::Vec2> Centre(const eng::GameObject& element);

// The element's button when a touch on its centre would press it now: live, active, interactable and
// topmost there. nullptr otherwise.
eng::Button* Pressable(eng::GameObject& element);

// True when the topmost element at this screen point is `element` or one of its descendants.
bool Under(eng::Vec2 screen, const eng::GameObject& element);

// The first live, active object of this name in the loaded scenes that is pressable; nullptr if none is.
eng::GameObject* FindPressable(const std::string& name);
// The same by a name kept in the shared index (ObjectIndex::Shared().KeyOf), for names looked up every frame.
eng::GameObject* FindPressable(ObjectIndex::NameKey name);

// The button the guided tutorial points at, when a touch would press it now; nullptr otherwise.
eng::GameObject* TutorialButton();

// The first live, active object of this name (pressable or not).
eng::GameObject* FindActive(const std::string& name);
eng::GameObject* FindActive(ObjectIndex::NameKey name);

}  // namespace UiProbe
