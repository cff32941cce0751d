#pragma once

#include <string>

#include "engine/core/json.h"
#include "foundation/utils/date_time_utils.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// The form of every date in the records and the history; they are the device's local time.
inline constexpr const char* kEventDatePattern = "yyyyMMddHHmmss";

// One record of the version file's event list.
class EventPopupInfo final {
 public:
  explicit EventPopupInfo(engine::Json joOrigin);

  // Null when the key is missing.
  const engine::Json& GetToken(const std::string& key) const;
  bool TryGetValueJToken(const std::string& key, engine::Json& value) const;

  const engine::Json& jtEventPopupCondition() const { return GetToken("condition"); }
  const engine::Json& jtEventPopupDialog() const { return GetToken("dialog"); }
  const engine::Json& jtEventPopupLanguage() const { return GetToken("language"); }

  // These throw when the record lacks the value.
  std::string Id() const { return TextOf(joEventPopupOrigin, "event_id"); }
  std::string Url() const { return TextOf(joEventPopupOrigin, "url"); }
  std::string ExposeType() const { return TextOf(GetToken("expose"), "type"); }

  // A member as text, also when it is a number; throws when it is missing.
  static std::string TextOf(const engine::Json& object, const std::string& key);

 private:
  engine::Json joEventPopupOrigin;
};

// Who is looking, and when.
struct EventPopupUserData final {
  std::string countryCode;
  std::string languageCode;
  DateTime presentDateTime = DateTimeUtils::Now();
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
