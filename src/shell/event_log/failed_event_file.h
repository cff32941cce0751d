#pragma once

#include "shell/event_log/kw_log_sender.h"

namespace Kestrowind::Util {

// The records that wait to be sent again, the latest failure first.
class FailedEventFile final {
 public:
  // A damaged file is set aside and reads as empty.
  std::vector<KWEventLog> Read() const;
  void Prepend(std::vector<KWEventLog> records) const;
  void RemoveLast(size_t count) const;

 private:
  static std::string DefaultPath();
  void Write(const std::vector<KWEventLog>& records) const;

  const std::string _path = DefaultPath();
};

}  // namespace Kestrowind::Util
