/*
 * Keeps one program-wide table of scene names and builders, and passes load requests to the
 * engine. Registration, look-up and the choice of the starting scene work on that table. Neither
 * load call builds a scene itself; the async one hands the same AsyncLoad to the engine and to the
 * caller.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"

namespace eng {
namespace {
struct Registry {
  std::vector<std::pair<std::string, SceneBuilder>> scenes;
  std::string first;
};
// Built on first use, so a SceneRegistrar at namespace scope can register during static
// initialisation, whatever order the source files are initialised in.
Registry& Reg() { static Registry r; return r; }
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  // Registering a known name again swaps its builder but keeps its place in the order.
  for (auto& [n, b] : Reg().scenes)
    if (n == name) { b = std::move(builder); return; }
  Reg().scenes.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return Builder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredScenes() {
  std::vector<std::string> out;
  for (auto& [n, b] : Reg().scenes) out.push_back(n);
  return out;
}

void SceneManager::MarkFirst(const std::string& name) { Reg().first = name; }

std::string SceneManager::FirstScene() {
  // The mark is checked here and not in MarkFirst, so a scene may be marked before it is
  // registered.
  if (!Reg().first.empty() && IsRegistered(Reg().first)) return Reg().first;
  return Reg().scenes.empty() ? std::string() : Reg().scenes.front().first;
}

const SceneBuilder* SceneManager::Builder(const std::string& name) {
  // The pointer leads into the table's vector, so do not keep it across a Register call that adds
  // a name.
  for (auto& [n, b] : Reg().scenes)
    if (n == name) return &b;
  return nullptr;
}

void SceneManager::LoadScene(const std::string& name) { Engine::Get().RequestScene(name, nullptr); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->sceneName = name;
  Engine::Get().RequestScene(name, op);
  return op;
}

Scene& SceneManager::ActiveScene() { return Engine::Get().ActiveScene(); }
const std::string& SceneManager::ActiveSceneName() { return Engine::Get().ActiveScene().Name(); }

Signal<const std::string&>& SceneManager::OnSceneChangeBegin() { static Signal<const std::string&> s; return s; }
Signal<const std::string&>& SceneManager::OnSceneLoaded() { static Signal<const std::string&> s; return s; }

}  // namespace eng
