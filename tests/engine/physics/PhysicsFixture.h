#pragma once
// A headless engine stepping exactly one physics step per frame, plus builders for the usual test bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/GameTestBase.h"

// Records the contact notices its object receives, as "collision:<other name>" / "trigger:<other name>".
class ContactProbe : public eng::Component {
 public:
  std::vector<std::string> seen;
  std::vector<std::string> otherTags;
  void OnCollisionEnter(eng::GameObject& other) override {
    seen.push_back("collision:" + other.Name());
    otherTags.push_back(other.Tag());
  }
  void OnTriggerEnter(eng::GameObject& other) override {
    seen.push_back("trigger:" + other.Name());
    otherTags.push_back(other.Tag());
  }
};

class PhysicsTest : public EngineTestBase {
 protected:
  PhysicsTest() : EngineTestBase(0.02f, 3) {}  // one physics step per frame
  eng::Engine& E() { return engine_; }
  eng::PhysicsWorld& World() { return eng::PhysicsWorld::Get(); }

  // A body-less (static) box with its top at `top`.
  eng::GameObject& Platform(const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                            int layer = eng::Layers::Platform, const std::string& tag = "Platform") {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform.SetPosition(centre);
    o.AddComponent<eng::BoxCollider>().SetSize(size);
    o.AddComponent<ContactProbe>();
    return o;
  }

  // A dynamic 1 x 1 box with a ContactProbe.
  eng::GameObject& Crate(const std::string& name, eng::Vec2 pos, int layer = eng::Layers::Default,
                         const std::string& tag = "Player", eng::Vec2 size = {1, 1}) {
    eng::GameObject& o = eng::GameObject::Create(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform.SetPosition(pos);
    o.AddComponent<eng::Body>();
    o.AddComponent<eng::BoxCollider>().SetSize(size);
    o.AddComponent<ContactProbe>();
    return o;
  }

  static ContactProbe& Probe(eng::GameObject& o) { return *o.GetComponent<ContactProbe>(); }
  static eng::Body& BodyOf(eng::GameObject& o) { return *o.GetComponent<eng::Body>(); }
};
