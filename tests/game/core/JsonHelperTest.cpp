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
  EXPECT_EQ(JsonHelper::ToJson(one), R"({"Items":[{"idQuest":7,"starQuest":1,"progress":612,"receive":0}]})");

  const std::string pretty = JsonHelper::ToJson(one, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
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
  const char* cases[] = {
      "",
      "{not json",
      "[]",
      R"({"items":[]})",
      R"({"Items":{}})",
      R"({"Items":[1]})",
      R"({"Items":[{"idQuest":1,"starQuest":0,"progress":0}]})",
      R"({"Items":[{"idQuest":1,"starQuest":0,"progress":"5","receive":0}]})",
      R"({"Items":[{"idQuest":1,"starQuest":0,"progress":2.5,"receive":0}]})",
      R"({"Items":[{"idQuest":1,"starQuest":0,"progress":4294967296,"receive":0}]})",
      R"({"Items":[{"idQuest":0,"starQuest":0,"progress":0,"receive":0},{"idQuest":1}]})",
  };
  for (const char* text : cases) {
    eng::LogCapture log;
    EXPECT_FALSE(JsonHelper::FromJson<QuestMain>(text).has_value()) << text;
    EXPECT_TRUE(log.Contains("JsonHelper")) << text;
  }
}

}  // namespace
