/*
 * Gathers the folders, the clock and the stores over one shared database, so that route groups can
 * work with a single object.
 */
#pragma once

#include "local_services/local_services.h"
#include "local_services/storage/account_store.h"
#include "local_services/storage/database.h"
#include "local_services/storage/record_store.h"

namespace local_services {

// What the route groups share. Routes run on several threads at once.
struct Context {
  Context(std::filesystem::path ownFolder, std::filesystem::path contentFolder, Clock clock)
      : folder(std::move(ownFolder)), content(std::move(contentFolder)), now(std::move(clock)) {}

  std::int64_t UnixTime() const { return std::chrono::system_clock::to_time_t(now()); }

  const std::filesystem::path folder;
  const std::filesystem::path content;
  const Clock now;
  std::string root;
  // Members are built in the order of declaration: the path needs `folder`, and both stores need
  // the database, so keep this order.
  Database database{folder / "services.db"};
  AccountStore accounts{database, now};
  RecordStore records{database};
};

}  // namespace local_services
