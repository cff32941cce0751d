#pragma once

#include <chrono>
#include <optional>
#include <string>

// A day and a time as a calendar and a clock show them, without a zone.
using DateTime = std::chrono::local_seconds;

// Patterns use runs of y, M, d, H, m and s, as in "yyyy.MM.dd". A failure is logged and answers "" or `UtcNow`.
class DateTimeUtils final {
 public:
  static DateTime Now();
  static DateTime UtcNow();

  // "mm:ss", or "hh:mm:ss" from an hour on.
  static std::string ConvertTimeSecondsToText(int seconds);
  // -1 without a colon. Throws when a part is not an integer.
  static int ConvertTextToTimeSeconds(const std::string& text);

  static std::string ConvertDateTimeToText(DateTime date, const std::string& pattern);
  // Nothing, and no log line, for a text that does not fit.
  static std::optional<DateTime> TryParse(const std::string& text, const std::string& pattern);
  static DateTime ConvertTextToDateTime(const std::string& text, const std::string& pattern);

  // That day, held within the calendar, at the time of day of `standard`.
  static DateTime SetYMDDateTime(DateTime standard, int year, int month, int day);
  // The day of `standard` at that time.
  static DateTime SetHWSDateTime(DateTime standard, int hour, int minute, int second);
};
