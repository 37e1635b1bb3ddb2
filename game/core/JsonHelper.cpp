/*
 * Wraps a record array under "Items" and unwraps it again, leaving the conversion of single
 * records to the header's templates.
 */
#include "game/core/JsonHelper.h"

#include "engine/core/Log.h"

std::string JsonHelper::Dump(nlohmann::ordered_json items, bool prettyPrint) {
  nlohmann::ordered_json wrapper;
  wrapper["Items"] = std::move(items);
  return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

std::optional<nlohmann::ordered_json> JsonHelper::ParseItems(const std::string& json) {
  // With exceptions off, bad text yields a discarded value instead of a throw, so this has to be
  // tested first.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    Reject("not valid JSON");
    return std::nullopt;
  }
  // The order matters: indexing a non-object would throw, and indexing a missing key would insert
  // a null.
  if (!doc.is_object() || !doc.contains("Items") || !doc["Items"].is_array()) {
    Reject("no \"Items\" array");
    return std::nullopt;
  }
  return std::move(doc["Items"]);
}

void JsonHelper::Reject(const std::string& why) { eng::Log::Warn("JsonHelper: record list refused: ", why); }

void JsonHelper::Skipped(size_t skipped, size_t total, const std::string& firstWhy) {
  eng::Log::Warn("JsonHelper: ", skipped, " of ", total, " records unreadable and left out (", firstWhy, ")");
}
