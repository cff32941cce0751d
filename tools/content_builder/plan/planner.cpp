/*
 * Builds the whole Plan by running the planning steps one after another over a single shared
 * Workshop. Earlier steps fill its presets, sounds and assets, and later ones look them up there,
 * so the order of the calls in PlanContent matters. The plan is checked as a whole once the last
 * step has added to it.
 */
#include "plan/planner.h"

#include "plan/bundle_folder.h"
#include "plan/course_planner.h"
#include "plan/data_steps.h"
#include "plan/picture_steps.h"
#include "plan/song_steps.h"
#include "plan/sound_steps.h"
#include "plan/word_steps.h"
#include "plan/writing_steps.h"
#include "support/refusal.h"

namespace content {
namespace {

std::vector<BundleFolder> FindBundles(Workshop& shop) {
  std::vector<BundleFolder> bundles;
  for (const fs::path& folder : FoldersIn(shop.root / "bundles")) bundles.emplace_back(shop, folder, false);
  for (const fs::path& folder : FoldersIn(shop.root / "activities")) bundles.emplace_back(shop, folder, true);
  return bundles;
}

// What only the local services read. Any other such file is one more job given to AddServerFile.
void PlanServerFiles(Workshop& shop) {
  const fs::path folder = shop.root / "server";
  for (const fs::path& file : FilesBelow(folder)) {
    if (file.extension() != ".svg") continue;
    Within(file, [&] {
      // The path is taken relative to the folder, so "server/a/b.svg" is served as "a/b.png".
      shop.plan.AddServerFile(file.lexically_relative(folder).replace_extension(".png"),
                              SpriteJob(shop.plan, file, shop.art.Standalone(ReadFile(file))));
    });
  }
}

}  // namespace

Plan PlanContent(const fs::path& content, const fs::path& icons) {
  Workshop shop(content, icons);
  // Presets come first, because the bundles' sound recipes are parsed with them.
  ReadPresets(shop, content / "sound_presets.txt");
  for (const fs::path& file : FilesBelow(content / "texts")) ReadTexts(shop, file);

  std::vector<BundleFolder> bundles = FindBundles(shop);
  for (BundleFolder& bundle : bundles) bundle.PlanMedia();
  PlanWords(shop);
  PlanWriting(shop);
  for (BundleFolder& bundle : bundles) bundle.PlanVideosAndTables();
  CoursePlanner(shop).Run();
  PlanSongs(shop);
  // Checks the sentences gathered so far, so a step that adds one must run before this.
  PlanVocabulary(shop);
  PlanServerFiles(shop);
  shop.plan.AddData("translations", {kLessonsBundle, "the texts"}, shop.translations);

  shop.plan.Check();
  // A member is not moved implicitly on return; without std::move the whole plan would be copied.
  return std::move(shop.plan);
}

}  // namespace content
