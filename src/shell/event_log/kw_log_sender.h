#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/routines/routine.h"

namespace Kestrowind::Util {

struct KWEventLog {
  // Stamps the record with the local time.
  explicit KWEventLog(std::string name, engine::Json data = {});

  std::string name;
  std::string time;
  // An object of texts and integers, or null.
  engine::Json data;
};

// The app's own event log. Records that cannot be sent are kept in a file and go out with a later send.
class KWLogSender final {
 public:
  // Starts `SendEventLog` on the application root.
  static void Post(std::string name, engine::Json data = {});

  static engine::Routine SendEventLog(std::string name, engine::Json data = {});
  static engine::Routine SendEventLog(KWEventLog record);
  static engine::Routine SendEventLog(std::vector<KWEventLog> records);
  // Adds the records to those that wait in the file.
  static void SaveFailedLog(const std::vector<KWEventLog>& records);
  static void SetUserData();

 private:
  inline static engine::Json header;
};

}  // namespace Kestrowind::Util
