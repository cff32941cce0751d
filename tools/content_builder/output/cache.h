#pragma once

#include <string>

#include "support/files.h"
#include "support/product.h"

namespace content {

// Products by the id of their job. Several builders may use one folder at once.
class Cache final {
 public:
  explicit Cache(fs::path folder) : _folder(std::move(folder)) {}
  // $GUBBLEFIN_CONTENT_CACHE, or a folder in the user's cache that every checkout shares.
  static fs::path UsualFolder();

  bool Has(const std::string& job) const;
  void Put(const std::string& job, Product product) const;
  // The product's facts, with the "hash" of its file.
  Json Facts(const std::string& job) const;
  std::string Bytes(const std::string& job) const;

 private:
  fs::path FileOf(const std::string& job) const { return _folder / job.substr(0, 2) / job; }

  fs::path _folder;
};

}  // namespace content
