/*
 * Checks that App::Init brings up the ad, purchase, rating and social services and the main-thread
 * dispatcher as children of the boot object. That object lives in the persistent scene, which is
 * why the services outlast a scene load. Init may be called again without creating duplicates, and
 * actions given to the dispatcher wait for the end of the frame.
 */
#include "game/core/App.h"

#include <gtest/gtest.h>

#include "game/core/MainThreadDispatcher.h"
#include "game/services/AdsController.h"
#include "game/services/IapController.h"
#include "game/services/RateController.h"
#include "game/services/SocialController.h"
#include "tests/game/flow/GameFixture.h"

namespace {

class AppTest : public GameFixture {};

TEST_F(AppTest, InitStartsTheServicesUnderTheBootObject) {
  // Empty before Init, so the handle found below is the work of Init and not left over.
  EXPECT_FALSE(App::Ad);
  App* app = App::Instance();
  ASSERT_NE(app, nullptr);
  app->Init();
  ASSERT_TRUE(App::Ad);
  ASSERT_TRUE(App::Iap);
  ASSERT_TRUE(App::Rate);
  ASSERT_TRUE(App::Social);
  ASSERT_NE(MainThreadDispatcher::Instance(), nullptr);
  for (eng::GameObject* service : {&App::Ad->gameObject(), &App::Iap->gameObject(), &App::Rate->gameObject(),
                                   &App::Social->gameObject(),
                                   &MainThreadDispatcher::Instance()->gameObject()})
    EXPECT_EQ(service->Parent(), &app->gameObject()) << service->Name();
  EXPECT_EQ(&app->gameObject().GetScene(), &engine_.PersistentScene());

  app->Init();  // the title screen opened again
  EXPECT_EQ(CountActive(MainThreadDispatcher::kObjectName), 1);
  EXPECT_EQ(CountActive("AdsController"), 1);
}

TEST_F(AppTest, TheServicesSurviveSceneChanges) {
  eng::SceneManager::Register("AppTestScene", [](eng::Scene&) {});
  App::Instance()->Init();
  // The raw pointer is kept for its identity: a service destroyed and created anew would still
  // make the handle true, but at another address.
  AdsController* ads = App::Ad.Get();
  eng::SceneManager::LoadScene("AppTestScene");
  engine_.StepFrames(2);
  EXPECT_EQ(App::Ad.Get(), ads);
  EXPECT_TRUE(App::Rate);
}

TEST_F(AppTest, QueuedActionsRunAtTheEndOfTheFrame) {
  int ran = 0;
  MainThreadDispatcher::Enqueue([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  engine_.StepFrames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
