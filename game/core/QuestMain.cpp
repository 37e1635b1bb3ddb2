/*
 * Converts a quest record to and from JSON, checking each number on the way in. A missing,
 * non-integer or too large member throws, so the caller has to catch.
 */
#include "game/core/QuestMain.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>

QuestMain QuestMain::Create(int idQuest, int starQuest, int progress, int receive) {
  return QuestMain{idQuest, starQuest, progress, receive};
}

void to_json(nlohmann::ordered_json& j, const QuestMain& q) {
  j = nlohmann::ordered_json{
      {"idQuest", q.idQuest}, {"starQuest", q.starQuest}, {"progress", q.progress}, {"receive", q.receive}};
}

namespace {

int ReadInt(const nlohmann::ordered_json& j, const char* name) {
  const auto& v = j.at(name);  // throws when missing
  // Unsigned values are tested first because the library counts them as integers too:
  // 18446744073709551615 read as long long would turn into -1 and pass. A fraction such as 3.0 is
  // refused.
  const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= std::numeric_limits<int>::max()
                    : v.is_number_integer()
                        ? v.get<long long>() >= std::numeric_limits<int>::min() &&
                              v.get<long long>() <= std::numeric_limits<int>::max()
                        : false;
  if (!fits) throw std::runtime_error(std::string("\"") + name + "\" is not a 32-bit integer");
  return v.get<int>();
}

}  // namespace

// Members are assigned one by one, so after a throw q may be partly filled.
void from_json(const nlohmann::ordered_json& j, QuestMain& q) {
  if (!j.is_object()) throw std::runtime_error("a quest record is not an object");
  q.idQuest = ReadInt(j, "idQuest");
  q.starQuest = ReadInt(j, "starQuest");
  q.progress = ReadInt(j, "progress");
  q.receive = ReadInt(j, "receive");
}
