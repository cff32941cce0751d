/*
 * Tests downloading and loading of bundles against services that run locally, with the network
 * switched on and off in between. The fixture starts the services and then the asset manager, and
 * its helpers turn tasks and callbacks into plain results by stepping the engine until they have
 * come. Errors reach a test in two ways, as an exception from an awaited task or as a call of the
 * failure action.
 */
#include "engine/web/web.h"
#include "foundation/assets/addressable_manager.h"
#include "lessons/data/library_data.h"
#include "tests/foundation/foundation_test.h"

namespace {

using Tolvenza::Addressable::AddressableManager;

class Downloads : public FoundationTest {
 protected:
  Downloads() {
    StartLocalServices();
    Await(AddressableManager::Instance()->AddressableInit());
  }

  template <class T>
  T Await(const engine::Task<T>& task) {
    // Expects instead of asserting, because a fatal assertion can only be used in a function that
    // returns void. Get then hands over the result or throws the task's error.
    EXPECT_TRUE(StepUntil([&] { return task.Done(); }));
    return task.Get();
  }

  static AddressableManager::Activities ActivitiesOf(std::initializer_list<const char*> keys) {
    // The list starts with a null entry, which the download has to pass over.
    AddressableManager::Activities activities{nullptr};
    for (const char* key : keys)
      activities.push_back(std::make_shared<BaseActivityData>(engine::Json::Object({{"key", key}})));
    return activities;
  }

  // What the actions of a download are told.
  std::string Download(const char* key) {
    // Each action appends its word, so a comparison with a single word also proves that no action
    // ran twice and that success and failure were not both told.
    std::string told;
    AddressableManager::Instance()->SetTask(
        key, [&](bool) { told += "complete"; }, [&](const std::string&, int) { told += "failure"; },
        [&](float share) { progress = share; });
    StepSeconds(1);
    return told;
  }

  float progress = 0;
};

TEST_F(Downloads, ABundleComesOverHttpAndThenLoadsWithoutTheNetwork) {
  const auto assets = AddressableManager::Instance();
  EXPECT_FALSE(Await(assets->CheckBundleDownloaded("maze")));
  Await(assets->SetDownloadTask(ActivitiesOf({"song", "maze"})));
  EXPECT_TRUE(Await(assets->CheckBundleDownloaded("maze")));

  engine::Web::SetReachable(false);
  EXPECT_FALSE(Await(assets->AssetLoad<engine::AudioClip>("words/apple")).Read().empty());
  // A missing asset in a bundle that is present gives an empty clip, not an exception.
  EXPECT_FALSE(Await(assets->AssetLoad<engine::AudioClip>("maze/nothing")));
}

TEST_F(Downloads, AFailedDownloadIsReportedAsAFailureAndMayBeTriedAgain) {
  engine::Web::SetReachable(false);
  EXPECT_THROW(Await(AddressableManager::Instance()->SetDownloadTask(ActivitiesOf({"maze"}))), std::runtime_error);
  EXPECT_EQ(Download("maze"), "failure");

  engine::Web::SetReachable(true);
  // The network is back, but there is no such bundle, and that has to be told in the same way.
  EXPECT_EQ(Download("nothing"), "failure");
  // After the move only the action owns the number, so the weak pointer expires just when the
  // manager has let go of the action. The other two actions are empty and must be tolerated.
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> watched = held;
  AddressableManager::Instance()->SetTask("nothing", [held = std::move(held)](bool) {}, {}, {});
  StepSeconds(1);
  EXPECT_TRUE(watched.expired()) << "the failed task and its actions are let go";
  EXPECT_EQ(Download("maze"), "complete");
  EXPECT_EQ(progress, 1);
}

TEST_F(Downloads, LibraryRowsResolveTheirLinksAndTexts) {
  // The rows below are plain pointers into the library, so it has to be held for as long as they
  // are used.
  const auto library = Await(AddressableManager::Instance()->AssetLoad<std::shared_ptr<LibraryData>>("library"));
  std::vector<Activity*> rows;
  ASSERT_GT(library->GetActivityItems(rows), 0);
  for (Activity* row : rows) {
    EXPECT_EQ(library->GetActivity(row->id()), row);
    EXPECT_EQ(row->topicId()->categoryId(), row->categoryId());
    EXPECT_NE(row->topicId()->title(), "");
  }
  // Ids that no row has give null.
  EXPECT_EQ(library->GetActivity(0), nullptr);
  EXPECT_EQ(library->GetTopic(100000), nullptr);
}

}  // namespace
