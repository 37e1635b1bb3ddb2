#pragma once
// The asset registry: a path string ("Enemies/3", "UIGamePlay/systemWin") maps to an object template (a
// builder that fills a fresh object) or to a data item (JSON). Game code reaches assets only by path; a missing
// path yields nothing and is logged once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>  // the full header is heavy; files that read data include it

#include "engine/core/Math.h"

namespace eng {

class GameObject;

using TemplateBuilder = std::function<void(GameObject& root)>;

class Assets {
 public:
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  // Builds the template into a new object in the active scene; its components wake once it is whole.
  // Returns nullptr (logged once per path) when the path is not registered.
  static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
  static GameObject* Instantiate(const std::string& path, Vec2 worldPosition, GameObject* parent = nullptr);

  static void RegisterData(const std::string& path, const nlohmann::json& data);
  // The data item, or nullptr (logged once). Items not registered in code are looked up as
  // <content dir>/<path>.json and cached.
  static const nlohmann::json* Data(const std::string& path);
  static bool HasData(const std::string& path);
  // Moves on whenever a data item is registered (an item read from its file never changes after), so what
  // was made from the items can be kept while it stands still.
  static uint64_t DataVersion();

  static std::vector<std::string> TemplatePaths();
  // Where data files live: $GAME_CONTENT_DIR, else the source tree's content/.
  static std::filesystem::path ContentDir();
};

// Registers a template at static-initialisation time: REGISTER_TEMPLATE("Enemies/3", BuildEnemy3);
struct TemplateRegistrar {
  TemplateRegistrar(const std::string& path, TemplateBuilder b) { Assets::RegisterTemplate(path, std::move(b)); }
};

}  // namespace eng
