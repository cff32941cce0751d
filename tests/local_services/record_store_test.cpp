/*
 * Fills a record store on a real database file with tiny bounds, then reads the tables back with
 * plain SQL to see which rows are left. Reports and devices are each held to 3 records and 10
 * bytes. Reopen builds the database and the store anew over the same file, as a restart would.
 */
#include "local_services/storage/record_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

namespace local_services {
namespace {

namespace fs = std::filesystem;

// Small bounds, so that a few records show what the real ones do to megabytes.
class RecordStoreTest : public testing::Test {
 protected:
  static constexpr RecordStore::Bounds Small{.count = 3, .bytes = 10};

  RecordStoreTest() {
    fs::create_directories(folder);
    Reopen();
  }
  ~RecordStoreTest() override {
    // Both are closed before their folder is removed. Left to the members' own destruction, they
    // would close after it.
    store.reset();
    database.reset();
    fs::remove_all(folder);
  }

  void Reopen() {
    // The store was given the database, so it goes before the database under it is replaced.
    store.reset();
    database.emplace(folder / "services.db");
    store.emplace(*database, Small, Small);
  }
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> texts;
    for (const auto& row : database->Query(sql)) texts.push_back(row.begin()->get<std::string>());
    return texts;
  }
  std::vector<std::string> Reports() { return Column("SELECT report FROM event_log ORDER BY id"); }
  std::vector<std::string> Devices() { return Column("SELECT device FROM push_devices ORDER BY rowid"); }

  const fs::path folder = fs::temp_directory_path() / ("gubblefin-records-" + std::to_string(getpid()));
  std::optional<Database> database;
  std::optional<RecordStore> store;
};

// The newest is kept whatever came before: the app sends its failed records again with its next report.
TEST_F(RecordStoreTest, ReportsKeepTheNewestWithinTheirCountAndBytes) {
  using Texts = std::vector<std::string>;
  // "aaaa", "bbbb" and "cccc" make 12 bytes, so the oldest goes and 8 stay, while exactly 10 still
  // fit. A Korean syllable takes 3 bytes in UTF-8: "a" and "한글" are 7 bytes, but "aaa" and "한글한글"
  // are 15.
  const std::pair<Texts, Texts> cases[] = {
      {{"a", "b", "c", "d", "e"}, {"c", "d", "e"}},
      {{"aaaa", "bbbb", "cccc"}, {"bbbb", "cccc"}},
      {{"a", "bbbbbbbbb", "c"}, {"bbbbbbbbb", "c"}},
      {{"aaaa", "bbbbbbbbbbbbbbbbbbbb"}, {"bbbbbbbbbbbbbbbbbbbb"}},
      {{"a", "한글"}, {"a", "한글"}},
      {{"aaa", "한글한글"}, {"한글한글"}},
  };
  for (const auto& [sent, kept] : cases) {
    database->Query("DELETE FROM event_log");
    for (const std::string& report : sent) store->AddReport(report);
    EXPECT_EQ(Reports(), kept) << sent.front() << "...";
  }
}

// A restart must not let the log grow past its bounds.
TEST_F(RecordStoreTest, WhatWasKeptIsCountedAgainAfterAReopening) {
  // Each of these is 10 bytes and fills the bound alone. With "app" the sum would be 13, so the
  // one kept from before the reopening has to go.
  for (const std::string report : {"stranger 1", "stranger 2"}) store->AddReport(report);
  Reopen();
  store->AddReport("app");
  EXPECT_EQ(Reports(), std::vector<std::string>{"app"});
}

TEST_F(RecordStoreTest, DevicesKeepTheNewestAndARegistrationAgainCountsOnce) {
  store->RegisterDevice("a", "1", "x");
  store->RegisterDevice("a", "2", "x");
  store->RegisterDevice("a", "1", "x");
  store->RegisterDevice("a", "1", "x");
  // "1" was registered first, but registering it again moved it behind "2".
  EXPECT_EQ(Devices(), (std::vector<std::string>{"2", "1"}));
  store->RegisterDevice("a", "3", "x");
  store->RegisterDevice("a", "4", "x");
  EXPECT_EQ(Devices(), (std::vector<std::string>{"1", "3", "4"}));
  // The last field alone is 11 bytes, over the bound by itself, so the three older devices go and
  // the newest stays.
  store->RegisterDevice("a", "5", "long record");
  EXPECT_EQ(Devices(), std::vector<std::string>{"5"});
}

}  // namespace
}  // namespace local_services
