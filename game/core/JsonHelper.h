#pragma once
// Record arrays as JSON text: {"Items": [ {...}, ... ]}, each record an object of its fields in declaration
// order. Used for the stored quest lists. A record type provides to_json/from_json for nlohmann::ordered_json.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const T& record : array) items.push_back(record);
    return Dump(std::move(items), prettyPrint);
  }

  // The readable records held in "Items", or nullopt (logged) when the text is not such an object. A record
  // that does not read as a T is left out, so one damaged record costs only itself; one line logs how many
  // were. Compact and indented text are both accepted.
  template <class T>
  static std::optional<std::vector<T>> FromJson(const std::string& json) {
    std::optional<nlohmann::ordered_json> items = ParseItems(json);
    if (!items) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    size_t skipped = 0;
    std::string firstWhy;
    for (const auto& record : *items) {
      try {
        out.push_back(record.template get<T>());
      } catch (const std::exception& e) {
        if (skipped++ == 0) firstWhy = e.what();
      }
    }
    if (skipped > 0) Skipped(skipped, items->size(), firstWhy);
    return out;
  }

 private:
  static std::string Dump(nlohmann::ordered_json items, bool prettyPrint);
  static std::optional<nlohmann::ordered_json> ParseItems(const std::string& json);
  static void Reject(const std::string& why);
  static void Skipped(size_t skipped, size_t total, const std::string& firstWhy);
};
