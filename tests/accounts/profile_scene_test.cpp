/*
 * Runs the profile scene against a stub server that gives one fixed reply to posts and fetches
 * alike. The first test shows a fetched profile and opens it for editing; the second fills in the
 * form and reads the posted body back from the stub. The server's root has to be set before the
 * profile is synced or the scene loaded, or the requests would go elsewhere.
 */
#include "accounts/profiles/profile_manager.h"
#include "engine/objects/scenes.h"
#include "engine/storage/settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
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
  // The form has no button for the age of 9, so the badge is left out while the name still shows.
  EXPECT_FALSE(engine::Find("ageBg"));

  Press("editBtn");
  Press("nameLine");
  EXPECT_EQ(TextAt("nameField/text"), "Mina");
}

TEST_F(ProfileScreens, TheFormSavesOnlyAWholeEntry) {
  StubServer server;
  server.Set("/api/v1/profile", {R"({"success": "ok"})"});
  engine::Settings::Set("content_root", server.Root());
  engine::Scenes::Load("ProfileScene");
  StepSeconds(1);
  Press("btnGo");
  const auto interactable = [](const char* path) { return engine::Find(path)->Get<engine::Button>()->interactable; };

  engine::Find("nameField")->Get<engine::InputField>()->SetText("Mina");
  EXPECT_FALSE(interactable("completeBtn")) << "no age yet";
  // The button still takes the press while it is not interactable: it shows the message and posts
  // nothing.
  Press("completeBtn");
  EXPECT_EQ(TextAt("Toast/box/message"), "모든 영역을 입력/선택해 주세요.");
  EXPECT_TRUE(server.TakeBodies("/api/v1/profile").empty());
  Press("backBtn");
  EXPECT_TRUE(engine::Find("btnGo")) << "back on the first visit";
  Press("btnGo");

  // Seven taps run to the last avatar, where the next button goes dead. Four back from there land
  // on the second, the one the posted body must name.
  for (int taps = 0; taps < 7; ++taps) Press("nextBtn");
  EXPECT_FALSE(interactable("nextBtn"));
  EXPECT_TRUE(interactable("prevBtn"));
  for (int taps = 0; taps < 4; ++taps) Press("prevBtn");
  Press("age_6");
  EXPECT_TRUE(TakeLogged("agebtn_click_profile / age / 6+"));
  EXPECT_TRUE(interactable("completeBtn"));
  Press("completeBtn");
  // The post, and the fetch that follows it.
  const auto bodies = server.TakeBodies("/api/v1/profile");
  ASSERT_FALSE(bodies.empty());
  const engine::Json body = engine::Json::Parse(bodies[0]);
  EXPECT_EQ(body["age"].Int(), 6);
  EXPECT_EQ(body["image"]["code"].Text(), "mom") << "the second avatar";

  EXPECT_TRUE(TakeLogged("Profile fetch failure")) << "this server answers the fetch as it answers the post";
}
