/*
 * Writes the plan into zip bundles, loose server files and a catalogue. Pack has to keep its
 * order: assets fill the entry lists, bundles take their names and contents from those lists, and
 * Finish writes the catalogue and then deletes what was not kept. A job's bytes are read from the
 * cache only when a file must be written; until then its facts are enough.
 */
#include "output/packer.h"

#include <zip.h>

#include <deque>
#include <memory>
#include <set>

#include "support/refusal.h"

namespace content {
namespace {

// A file in a bundle: a job's product, or else `bytes`.
struct ZipEntry {
  std::string key, hash, job, bytes;
};

void WriteZip(const fs::path& file, const std::vector<ZipEntry>& entries, const Cache& cache) {
  // A DOS date has the day in the low five bits and the month above them, so this is 1 January of
  // the format's first year, 1980.
  constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;  // so that the same entries give the same bytes
  fs::create_directories(file.parent_path());
  // The signature and 18 zero bytes form a zip's end record, which is a valid archive on its own.
  if (entries.empty()) return WriteFile(file, "PK\5\6" + std::string(18, '\0'));  // libzip writes no empty archive
  // libzip does not copy these buffers and reads them only in zip_close. A deque leaves its
  // elements in place as it grows, and being declared before the archive it also outlives it.
  std::deque<std::string> contents;
  std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip) Refuse("cannot write {}", file.string());
  for (const ZipEntry& entry : entries) {
    const std::string& bytes = contents.emplace_back(entry.job.empty() ? entry.bytes : cache.Bytes(entry.job));
    zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), entry.key.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) Refuse("{}: {}: {}", file.string(), entry.key, zip_strerror(zip.get()));
    zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, kFixedDate, 0);
  }
  if (zip_close(zip.get()) != 0) Refuse("{}: {}", file.string(), zip_strerror(zip.get()));
  // A successful zip_close has already freed the archive, so the deleter must not run. After a
  // failure it still must, and zip_discard then drops the changes.
  std::ignore = zip.release();
}

class Packer final {
 public:
  Packer(const Cache& cache, fs::path folder) : _cache(cache), _folder(std::move(folder)) {}

  void AddAsset(const std::string& key, const Asset& asset) {
    // An asset that is not data and has no job gets this row but no entry in the bundle.
    nlohmann::json& row = _catalogue["assets"][key] = {{"bundle", asset.origin.bundle}, {"type", asset.type}};
    std::vector<ZipEntry>& entries = _entries[asset.origin.bundle];
    if (asset.type == "data") {
      // Where a piece lies is known only once its sprite is made, so each "at" is filled in from
      // the cache. The order of pieceJobs must match that of "pieces".
      Json data = asset.data;
      for (size_t i = 0; i < asset.pieceJobs.size(); ++i)
        data["pieces"][i]["at"] = _cache.Facts(asset.pieceJobs[i])["at"];
      const std::string bytes = data.dump();
      entries.push_back({key, Hash(bytes), "", bytes});
    } else if (!asset.job.empty()) {
      const Json facts = _cache.Facts(asset.job);
      // Videos are large, so one with several keys is stored once.
      const auto stored = asset.type == "video" ? std::ranges::find(entries, asset.job, &ZipEntry::job) : entries.end();
      if (stored == entries.end()) {
        entries.push_back({key, facts["hash"], asset.job});
      } else {
        // Points to the key that the shared video is stored under. Only a video in the same bundle
        // is found, as the search covers just that bundle's entries.
        row["entry"] = stored->key;
      }
      for (const char* fact : {"size", "pivot", "border", "length"}) {
        if (facts.contains(fact)) row[fact] = facts[fact];
      }
    }
  }

  // A bundle's file is named after what it holds, so one that exists is up to date.
  void AddBundle(const std::string& name, const Bundle& bundle) {
    std::string listing;
    // A bundle without assets gets an empty list here, and so an empty archive. Keys and hashes
    // both count, so renaming an asset also changes the file's name.
    for (const ZipEntry& entry : _entries[name]) listing += entry.key + entry.hash;
    const std::string fileName = fmt::format("{}-{}.zip", name, Hash(listing).substr(0, 8));
    const fs::path file = Keep(fs::path(bundle.shipped ? "shipped" : "remote") / fileName);
    if (!fs::exists(file)) WriteZip(file, _entries[name], _cache);
    const std::string bytes = ReadFile(file);
    _catalogue["bundles"][name] = {{"file", fileName},
                                   {"size", bytes.size()},
                                   {"hash", Hash(bytes)},
                                   {"shipped", bundle.shipped},
                                   {"needs", bundle.needs}};
  }

  void AddServerFile(const std::string& path, const std::string& job) {
    const fs::path file = Keep("server/" + path);
    // A server file's name says nothing about its contents, so an existing one is compared by hash
    // and rewritten only if it differs.
    if (!fs::exists(file) || _cache.Facts(job)["hash"] != Hash(ReadFile(file))) WriteFile(file, _cache.Bytes(job));
  }

  void Finish() {
    // Hashed before the version itself goes in, so an unchanged catalogue keeps its version.
    const std::string version = Hash(_catalogue.dump());
    _catalogue["version"] = version;
    for (const char* path : {"remote/catalog.json", "shipped/catalog.json"}) WriteFile(Keep(path), _catalogue.dump());
    for (const char* part : {"shipped", "remote", "server"}) {
      for (const fs::path& file : FilesBelow(_folder / part)) {
        // Paths compare by their spelling, so FilesBelow has to give them in the form that Keep
        // stored.
        if (!_kept.contains(file)) fs::remove(file);
      }
    }
  }

 private:
  // Each output path must pass through here, or Finish deletes the file as a leftover.
  fs::path Keep(const fs::path& path) { return *_kept.insert(_folder / path).first; }

  const Cache& _cache;
  fs::path _folder;
  nlohmann::json _catalogue;  // sorted, which finds a key among thousands sooner
  std::map<std::string, std::vector<ZipEntry>> _entries;
  std::set<fs::path> _kept;
};

}  // namespace

void Pack(const Plan& plan, const Cache& cache, const fs::path& folder) {
  Packer packer(cache, folder);
  for (const auto& [key, asset] : plan.assets) packer.AddAsset(key, asset);
  for (const auto& [name, bundle] : plan.bundles) packer.AddBundle(name, bundle);
  for (const auto& [path, job] : plan.serverFiles) packer.AddServerFile(path, job);
  packer.Finish();
}

}  // namespace content
