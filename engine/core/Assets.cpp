/*
 * Holds one process-wide registry that maps paths to object builders and to JSON items.
 * Instantiating runs the builder on a fresh object inside a construction scope, so components wake
 * only when the object is whole. Data items come from the map first, then from a file under the
 * content directory, whose parsed result joins the map so that later reads skip the disk. A failed
 * lookup gives null.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace eng {
namespace {
struct Registry {
  std::map<std::string, TemplateBuilder> templates;
  std::map<std::string, nlohmann::json> data;
  uint64_t dataVersion = 0;
};
// Built on first call, so templates registered during static initialisation find it ready whatever
// order the translation units start in.
Registry& Reg() { static Registry r; return r; }

// "Enemies/3" names the object "3"; a path with no slash is used whole.
std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Assets::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  Reg().templates[path] = std::move(builder);
}

bool Assets::HasTemplate(const std::string& path) { return Reg().templates.count(path) > 0; }

GameObject* Assets::Instantiate(const std::string& path, GameObject* parent) {
  auto it = Reg().templates.find(path);
  if (it == Reg().templates.end()) {
    Log::Once("asset:" + path, LogLevel::Warning, "asset '", path, "' is not registered; nothing created");
    return nullptr;
  }
  ConstructionScope scope;  // the builder sets fields before anything wakes
  GameObject& root = GameObject::Create(LastSegment(path), parent);
  TemplateBuilder builder = it->second;  // copy: a builder may register templates
  builder(root);
  return &root;
}

GameObject* Assets::Instantiate(const std::string& path, Vec2 worldPosition, GameObject* parent) {
  if (!HasTemplate(path)) return Instantiate(path, parent);
  // This outer scope is still open when the inner Instantiate closes its own, so components wake
  // with the position already set.
  ConstructionScope scope;
  GameObject* obj = Instantiate(path, parent);
  if (obj) obj->transform.SetPosition(worldPosition);
  return obj;
}

void Assets::RegisterData(const std::string& path, const nlohmann::json& data) {
  Reg().data[path] = data;
  ++Reg().dataVersion;
}

uint64_t Assets::DataVersion() { return Reg().dataVersion; }

const nlohmann::json* Assets::Data(const std::string& path) {
  auto it = Reg().data.find(path);
  if (it != Reg().data.end()) return &it->second;
  if (path.find("..") != std::string::npos) {
    Log::Once("data:" + path, LogLevel::Warning, "data path '", path, "' refused");
    return nullptr;
  }
  std::ifstream in(ContentDir() / (path + ".json"));
  if (!in) {
    Log::Once("data:" + path, LogLevel::Warning, "data item '", path, "' not found");
    return nullptr;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    Log::Once("data:" + path, LogLevel::Error, "data item '", path, "' is not valid JSON");
    return nullptr;
  }
  // Map nodes never move, so pointers handed out earlier stay good as items are added.
  return &(Reg().data[path] = std::move(j));
}

bool Assets::HasData(const std::string& path) {
  if (Reg().data.count(path)) return true;
  return std::filesystem::exists(ContentDir() / (path + ".json"));
}

std::vector<std::string> Assets::TemplatePaths() {
  std::vector<std::string> out;
  for (auto& [p, b] : Reg().templates) out.push_back(p);
  return out;
}

std::filesystem::path Assets::ContentDir() {
  if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
  return std::filesystem::path(GAME_SOURCE_DIR) / "content";
}

}  // namespace eng
