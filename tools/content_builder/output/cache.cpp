/*
 * Keeps each product in a file of its own, in a subfolder named after the first two characters of
 * the job's id. Put records a hash of the bytes among the facts; Bytes checks it at each read and
 * removes an entry that does not match, so that the next build makes it again.
 */
#include "output/cache.h"

#include <cstdlib>
#include <fstream>

#include "support/refusal.h"

// An entry is one line of facts, then the product's bytes.
namespace content {

fs::path Cache::UsualFolder() {
  const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
  if (!variable("GUBBLEFIN_CONTENT_CACHE").empty()) return variable("GUBBLEFIN_CONTENT_CACHE");
  const fs::path caches = variable("XDG_CACHE_HOME").empty() ? variable("HOME") / ".cache" : variable("XDG_CACHE_HOME");
  return caches / "gubblefin/content";
}

bool Cache::Has(const std::string& job) const {
  std::error_code missing;
  // For a missing file this overload returns the largest number instead of throwing, so the error
  // must be tested too. An empty file counts as missing.
  return fs::file_size(FileOf(job), missing) > 0 && !missing;
}

void Cache::Put(const std::string& job, Product product) const {
  product.facts["hash"] = Hash(product.bytes);
  WriteFile(FileOf(job), product.facts.dump() + "\n" + product.bytes);
}

Json Cache::Facts(const std::string& job) const {
  std::ifstream in(FileOf(job), std::ios::binary);
  std::string line;
  std::getline(in, line);
  return Within(FileOf(job), [&] { return Json::parse(line); });
}

std::string Cache::Bytes(const std::string& job) const {
  std::string bytes = ReadFile(FileOf(job));
  // JSON dumped without indentation holds no raw line break, so the first one ends the facts,
  // whatever the product's bytes contain.
  bytes.erase(0, bytes.find('\n') + 1);
  if (Facts(job)["hash"] != Hash(bytes)) {
    fs::remove(FileOf(job));
    Refuse("{} was damaged and has been removed: build again", FileOf(job).string());
  }
  return bytes;
}

}  // namespace content
