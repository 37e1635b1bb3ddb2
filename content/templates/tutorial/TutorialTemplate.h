#pragma once
// The tutorial's pointer overlay, registered as "Tutorial". Its builder is public so that a test which builds
// the overlay with a stand-in for a while can put the real one back.
namespace eng {
class GameObject;
}

struct TutorialTemplate {
  static constexpr const char* kPath = "Tutorial";
  static void Build(eng::GameObject& root);
};
