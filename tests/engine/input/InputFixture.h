#pragma once
// A headless engine at 60 frames a second with the gesture service and a stand-in for the interface hit
// test: the last-created active interface element whose rectangle holds the point is the one picked.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "tests/support/GameTestBase.h"

class InputTest : public EngineTestBase {
 protected:
  InputTest() {
    input_.SetPicker([](eng::Vec2 p) -> eng::GameObject* {
      eng::Scene& s = eng::Engine::Get().ActiveScene();
      for (size_t i = s.ObjectCount(); i-- > 0;) {
        eng::GameObject* o = s.ObjectAt(i);
        if (!o || o->IsDestroyed() || !o->IsUi() || !o->ActiveInHierarchy()) continue;
        if (auto r = eng::Gestures::ReferenceRectOf(*o); r && r->Contains(p)) return o;
      }
      return nullptr;
    });
  }
  // An interface element of the given size centred on a canvas point.
  static eng::GameObject& Element(const std::string& name, eng::Vec2 centre, eng::Vec2 size = {100, 100},
                                  eng::GameObject* parent = nullptr) {
    eng::GameObject& o = eng::GameObject::CreateUi(name, parent);
    o.rect.sizeDelta = size;
    eng::Rect pr = parent ? *eng::Gestures::ReferenceRectOf(*parent) : eng::Gestures::kReferenceCanvas;
    o.rect.anchoredPosition = centre - pr.Center();
    return o;
  }

  eng::Input& input_ = engine_.Service<eng::Input>();
  eng::Gestures& gestures_ = engine_.Service<eng::Gestures>();
};
