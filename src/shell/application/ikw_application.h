#pragma once

#include <cstdint>
#include <string>

namespace Kestrowind::Util {

// The platform object.
class IKWApplication {
 public:
  virtual std::string GetDataPath() const = 0;
  // Chooses the test root of the version file.
  virtual bool IsTestMode() const = 0;
  // Chooses the test roots of everything else.
  virtual bool IsTestModeNonMessage() const = 0;
  // Empty when no link opened the app.
  virtual std::string GetDeeplinkURL() const = 0;
  virtual bool CheckAvailableStorageSpace(uint64_t checkSize) const = 0;

 protected:
  ~IKWApplication() = default;
};

}  // namespace Kestrowind::Util
