/*
 * Rebuilds the output only when its stamp no longer matches. The stamp joins a hash of the
 * sources' names, sizes and times with one of the output's, so a changed output file also causes a
 * build. Products go to the cache first, Pack reads them from there, and the stamp is written
 * last, so a failed build records nothing.
 */
#include "output/build.h"

#include "output/packer.h"
#include "output/workers.h"
#include "plan/planner.h"
#include "support/refusal.h"

namespace content {
namespace {

// Changes when one of the files is added, removed or written.
std::string StampOf(const std::vector<fs::path>& files) {
  std::string listing;
  for (const fs::path& file : files) {
    listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                           fs::last_write_time(file).time_since_epoch().count());
  }
  return Hash(listing);
}

}  // namespace

std::string Build(const fs::path& content, const fs::path& icons, const fs::path& output, const Cache& cache) {
  const fs::path stampFile = output / "stamp";
  const auto outputStamp = [&] {
    std::vector<fs::path> files = FilesBelow(output);
    // The stamp cannot cover itself, since writing it changes its own time.
    std::erase(files, stampFile);
    return StampOf(files);
  };
  // The running program counts as a source, so a rebuilt builder builds the content again.
  const std::string sourceStamp = StampOf(FilesBelow(content)) + StampOf({icons, "/proc/self/exe"});
  if (fs::exists(stampFile) && ReadFile(stampFile) == sourceStamp + outputStamp()) return "Content is up to date.";

  const Plan plan = PlanContent(content, icons);
  const size_t made = MakeMissing(plan, cache);
  Pack(plan, cache, output);
  WriteFile(stampFile, sourceStamp + outputStamp());
  return fmt::format("Content: {} assets in {} bundles; {} newly made.", plan.assets.size(), plan.bundles.size(), made);
}

}  // namespace content
