/*
 * Plans two jobs for each song, its sound and then the film that uses it, and serves the film
 * under the song's file name. The same film is also added as the video asset of the song's clips.
 * Afterwards the planned assets are searched for activities that play a song, and an index of them
 * is planned for the server.
 */
#include "plan/song_steps.h"

#include "plan/song_film.h"
#include "songs/singer.h"
#include "support/fingerprints.h"
#include "support/refusal.h"
#include "video/film.h"

namespace content {
namespace {

constexpr char kClipsBundle[] = "clips";

void PlanSong(Workshop& shop, const fs::path& file) {
  const std::string text = ReadFile(file);
  const Song song = Song::Parse(SplitLines(text, file));
  const Json recipe = SongFilm(song, shop.art);
  // The job runs after this function has returned, so it keeps its own copy of the song.
  const std::string sound =
      shop.plan.AddJob(fingerprint::kSongs + text, {file, [=](const Cache&) { return Record(song).ToVorbis(); }});
  const auto film = [=](const Cache& cache) { return MakeFilm(recipe, cache.Bytes(sound)); };
  // Round 1, because the film reads the sound from the cache. The sound's id is in the recipe, so
  // a changed song also gives a new film.
  const std::string job = shop.plan.AddJob(fingerprint::kVideo + sound + recipe.dump(), {file, film, 1});
  shop.plan.AddServerFile("videos/" + file.stem().string() + ".mp4", job);
  for (const std::string& clip : song.clips) {
    // Every combination is a key of its own for the same job, so one clip gives eight assets but
    // no further film.
    for (const char* screen : {"phone", "pad"}) {
      for (const char* language : {"en", "ko", "es", "pt"}) {
        shop.plan.Add(fmt::format("{}_{}_{}", clip, screen, language), {{kClipsBundle, file}, "video", job});
      }
    }
  }
}

Json VideoIndex(const Plan& plan) {
  Json index = Json::array();
  for (const auto& [key, asset] : plan.assets) {
    if (!asset.data.is_object() || asset.data.value("type", Json()) != "SongData") continue;
    const std::string subject = asset.data["subject"]["name"];
    // Relies on PlanSong having added this path, which it forms from the stem of the song's file.
    if (!plan.serverFiles.contains("videos/" + subject + ".mp4")) Refuse("{}: there is no songs/{}.song", key, subject);
    index.push_back({{"lesson", asset.data["lesson"]}, {"activity", asset.data["seq"]}, {"file", subject + ".mp4"}});
  }
  return index;
}

}  // namespace

void PlanSongs(Workshop& shop) {
  for (const fs::path& file : FilesBelow(shop.root / "songs")) {
    if (file.extension() == ".song") Within(file, [&] { PlanSong(shop, file); });
  }
  const std::string index = VideoIndex(shop.plan).dump(1);
  // Without an activity that plays a song, no index is served at all.
  if (index == "[]") return;
  const auto write = [=](const Cache&) { return Product{index}; };
  shop.plan.AddServerFile("videos/index.json", shop.plan.AddJob(index, {"the index of videos", write}));
}

}  // namespace content
