#include "accounts/profiles/profile_manager.h"
#include "engine/objects/scenes.h"
#include "engine/storage/settings.h"
#include "tests/support/app_test.h"
#include "tests/support/stub_server.h"

using ProfileScreens = AppTest;

TEST_F(ProfileScreens, AnAgeWithoutAButtonShowsNoAge) {
  StubServer server;
  server.Set("/api/v1/profile", {R"([{"id": 1, "age": 9, "name": "Mina", "image": {"code": "mom", "src": ""}}])"});
  engine::Settings::Set("content_root", server.Root());
  ProfileManager::Instance()->SyncProfile("token", false);
  Step(5);
  engine::Scenes::Load("ProfileScene");
  StepSeconds(1);
  EXPECT_EQ(TextAt("nameTxt"), "Mina");
  EXPECT_FALSE(engine::Find("ageBg"));

  Press("editBtn");
  Press("nameLine");
  EXPECT_EQ(TextAt("nameField/text"), "Mina");
}
