/*
 * Pins down how a list of quests becomes JSON text and comes back. ToJson wraps the records in an
 * object with a single "Items" array, and FromJson returns an optional list. Damage to that outer
 * frame costs the whole list, while a damaged record costs only itself. Both cases must leave a
 * log line, which the tests read through a LogCapture opened before the call.
 */
#include "game/core/JsonHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/QuestMain.h"

namespace {

TEST(JsonHelper, EmptyListIsAnEmptyItemsArray) {
  const std::vector<QuestMain> none;
  EXPECT_EQ(JsonHelper::ToJson(none), R"({"Items":[]})");
  for (bool pretty : {false, true}) {
    auto back = JsonHelper::FromJson<QuestMain>(JsonHelper::ToJson(none, pretty));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->empty());
  }
}

TEST(JsonHelper, OneRecordHoldsItsFourIntegerMembersInOrder) {
  const std::vector<QuestMain> one{QuestMain::Create(7, 1, 612, 0)};
  // The compact form is compared character by character, so the order in which members are written
  // counts here, although the reader accepts them in any order.
  EXPECT_EQ(JsonHelper::ToJson(one), R"({"Items":[{"idQuest":7,"starQuest":1,"progress":612,"receive":0}]})");

  const std::string pretty = JsonHelper::ToJson(one, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  // The indented text is parsed and not compared, which leaves its exact spacing free to change.
  const auto doc = nlohmann::json::parse(pretty);
  ASSERT_EQ(doc.size(), 1u);
  ASSERT_EQ(doc.at("Items").size(), 1u);
  const auto& record = doc["Items"][0];
  EXPECT_EQ(record.size(), 4u);
  for (const char* m : {"idQuest", "starQuest", "progress", "receive"}) EXPECT_TRUE(record.at(m).is_number_integer());
  EXPECT_EQ(JsonHelper::FromJson<QuestMain>(pretty), one);
}

TEST(JsonHelper, ReaderAcceptsOtherLayoutsAndMemberOrder) {
  const std::string text = "{ \"Items\" : [\n  { \"receive\": 0, \"progress\": 3,\n \"starQuest\": 0, \"idQuest\": 2 } ] }";
  EXPECT_EQ(JsonHelper::FromJson<QuestMain>(text), (std::vector<QuestMain>{QuestMain::Create(2, 0, 3, 0)}));
}

TEST(JsonHelper, DamagedTextIsRefusedWholeAndLogged) {
  // The key is case-sensitive, so "items" is refused, and so is an "Items" that holds an object in
  // place of an array.
  for (const char* text : {"", "{not json", "[]", R"({"items":[]})", R"({"Items":{}})"}) {
    eng::LogCapture log;
    EXPECT_FALSE(JsonHelper::FromJson<QuestMain>(text).has_value()) << text;
    EXPECT_TRUE(log.Contains("JsonHelper")) << text;
  }
}

TEST(JsonHelper, AnUnreadableRecordIsLeftOutAndTheOthersKept) {
  const std::string good0 = R"({"idQuest":0,"starQuest":1,"progress":5,"receive":1})";
  const std::string good2 = R"({"idQuest":2,"starQuest":0,"progress":7,"receive":0})";
  // In turn: not an object, a missing member, a number in quotes, a fraction, and 4294967296,
  // which is 2^32 and would become 0 if cut down to 32 bits.
  const char* damaged[] = {
      "1",
      R"({"idQuest":1,"starQuest":0,"progress":0})",
      R"({"idQuest":1,"starQuest":0,"progress":"5","receive":0})",
      R"({"idQuest":1,"starQuest":0,"progress":2.5,"receive":0})",
      R"({"idQuest":1,"starQuest":0,"progress":4294967296,"receive":0})",
  };
  for (const char* bad : damaged) {
    SCOPED_TRACE(bad);
    eng::LogCapture log;
    auto list = JsonHelper::FromJson<QuestMain>("{\"Items\":[" + good0 + "," + bad + "," + good2 + "]}");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (std::vector<QuestMain>{QuestMain::Create(0, 1, 5, 1), QuestMain::Create(2, 0, 7, 0)}));
    const std::string& text = log.Text();
    // The first and last match coincide when there is one line, but also when there is none, so
    // the next check is needed to rule out silence.
    EXPECT_EQ(text.find("JsonHelper"), text.rfind("JsonHelper")) << "one line for the list";
    EXPECT_TRUE(log.Contains("JsonHelper"));
  }
}

}  // namespace
