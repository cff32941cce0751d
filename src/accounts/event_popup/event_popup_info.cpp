/*
 * Wraps one event's JSON record and gives its members by key, lenient through the tokens and
 * strict through the text reader.
 */
#include "accounts/event_popup/event_popup_info.h"

#include "engine/core/log.h"

namespace TheTolvenzaCompany::UI::EventPopup {

EventPopupInfo::EventPopupInfo(engine::Json joOrigin) : joEventPopupOrigin(std::move(joOrigin)) {
  if (joEventPopupOrigin.IsNull()) engine::Log::Info("joOrigin is null");
}

const engine::Json& EventPopupInfo::GetToken(const std::string& key) const {
  if (!joEventPopupOrigin.IsObject()) engine::Log::Warning(key, "is null / ", "the record is not an object");
  return joEventPopupOrigin[key];
}

bool EventPopupInfo::TryGetValueJToken(const std::string& key, engine::Json& value) const {
  // The value is overwritten even when the key is missing; only the result tells whether it was
  // there.
  value = GetToken(key);
  return joEventPopupOrigin.Has(key);
}

std::string EventPopupInfo::TextOf(const engine::Json& object, const std::string& key) {
  const engine::Json& value = object[key];
  if (value.IsNull()) throw engine::JsonError("\"" + key + "\" is missing");
  // An id of 42 and an id of "42" both give "42", so records and history match in either form.
  return value.TextOr(value.Dump());
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
