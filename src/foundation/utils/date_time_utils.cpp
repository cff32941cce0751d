/*
 * Turns dates into text and back through one shared form, a map from pattern letter to number.
 * `FieldsOf` takes a date apart into that map and `DateOf` puts it together again; formatting
 * reads the map and parsing fills it, both walking the pattern with `ForEachRun`. Parsing proves
 * its result by formatting it again, so a rule changed on one side must change on the other. The
 * current time comes from the engine's calendar clock.
 */
#include "foundation/utils/date_time_utils.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

namespace chrono = std::chrono;

// Calls `visit(letter, length)` for each run of one character.
void ForEachRun(const std::string& pattern, auto visit) {
  for (size_t at = 0; at < pattern.size();) {
    // The last run finds no end, and the `npos` is cut to the size here. "yyyy.MM" visits y with
    // 4, the dot with 1 and M with 2.
    const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
    visit(pattern[at], end - at);
    at = end;
  }
}

std::map<char, int> FieldsOf(DateTime date) {
  // Floored rather than truncated, so a date before 1970 also counts its seconds up from its own
  // midnight. 3725 seconds past it give H 1, m 2 and s 5.
  const auto midnight = chrono::floor<chrono::days>(date);
  const chrono::year_month_day day(midnight);
  const int seconds = static_cast<int>((date - midnight).count());
  return {{'y', static_cast<int>(day.year())},
          {'M', static_cast<unsigned>(day.month())},
          {'d', static_cast<unsigned>(day.day())},
          {'H', seconds / 3600},
          {'m', seconds / 60 % 60},
          {'s', seconds % 60}};
}

// Does not refuse a day that the month lacks: 30 February 2023 rolls over to 2 March, and
// `TryParse` relies on seeing that change.
DateTime DateOf(std::map<char, int> fields) {
  return chrono::local_days(chrono::year(fields['y']) / fields['M'] / fields['d']) + chrono::hours(fields['H']) +
         chrono::minutes(fields['m']) + chrono::seconds(fields['s']);
}

}  // namespace

DateTime DateTimeUtils::Now() {
  const std::time_t now = chrono::system_clock::to_time_t(engine::Time::Calendar());
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is the one in force at this moment, daylight saving included, so the sum reads like
  // the local clock.
  return UtcNow() + chrono::seconds(local.tm_gmtoff);
}

DateTime DateTimeUtils::UtcNow() {
  return DateTime(chrono::floor<chrono::seconds>(engine::Time::Calendar().time_since_epoch()));
}

// 125 gives "02:05" and 3725 gives "01:02:05".
std::string DateTimeUtils::ConvertTimeSecondsToText(int seconds) {
  const std::string minutes = engine::Padded(seconds % 3600 / 60, 2) + ":" + engine::Padded(seconds % 60, 2);
  return seconds < 3600 ? minutes : engine::Padded(seconds / 3600, 2) + ":" + minutes;
}

int DateTimeUtils::ConvertTextToTimeSeconds(const std::string& text) {
  if (!engine::Contains(text, ":")) return -1;
  const auto parts = engine::Split(text, ':');
  const auto part = [&](int index) { return engine::ParseInt(parts.at(index)).value(); };
  // With three parts the first is hours: "01:02:05" is 3600 + 120 + 5 = 3725. Otherwise the first
  // is minutes.
  return parts.size() == 3 ? part(0) * 3600 + part(1) * 60 + part(2) : part(0) * 60 + part(1);
}

std::string DateTimeUtils::ConvertDateTimeToText(DateTime date, const std::string& pattern) {
  auto fields = FieldsOf(date);
  if (fields['y'] < 1 || fields['y'] > 9999) {
    engine::Log::Error("[Exception] ConvertDateTimeToText :", "the year is out of range");
    return "";
  }
  std::string text;
  ForEachRun(pattern, [&](char letter, size_t length) {
    if (!fields.contains(letter)) {
      text.append(length, letter);
    } else {
      // "yy" keeps the last two digits, so 2024 is written "24". Other runs are padded to their
      // length: March under "MM" is "03".
      text +=
          engine::Padded(letter == 'y' && length == 2 ? fields['y'] % 100 : fields[letter], static_cast<int>(length));
    }
  });
  return text;
}

std::optional<DateTime> DateTimeUtils::TryParse(const std::string& text, const std::string& pattern) {
  // Fields that the pattern leaves out keep these values, so "yyyyMMdd" reads as midnight of that
  // day.
  std::map<char, int> fields{{'y', 1}, {'M', 1}, {'d', 1}, {'H', 0}, {'m', 0}, {'s', 0}};
  size_t at = 0;
  ForEachRun(pattern, [&](char letter, size_t length) {
    // `substr` throws when it starts past the end. A text that is too short skips its missing
    // fields here and fails the comparison at the end instead.
    if (fields.contains(letter) && at < text.size()) {
      fields[letter] =
          engine::ParseInt(text.substr(at, length)).value_or(0) + (letter == 'y' && length == 2 ? 2000 : 0);
    }
    at += length;
  });
  // Whatever does not fit, such as 30 February or a wrong separator, does not come back the same.
  const DateTime date = DateOf(fields);
  // The year is tested before the formatting, which would log an error for year 0. Comparing the
  // whole text also turns down trailing characters.
  if (FieldsOf(date) == fields && fields['y'] > 0 && ConvertDateTimeToText(date, pattern) == text) return date;
  return {};
}

DateTime DateTimeUtils::ConvertTextToDateTime(const std::string& text, const std::string& pattern) {
  if (const auto date = TryParse(text, pattern)) return *date;
  engine::Log::Error("[Exception] ConvertTextToDateTime :", "\"", text, "\" is no date of the form ", pattern);
  return UtcNow();
}

DateTime DateTimeUtils::SetYMDDateTime(DateTime standard, int year, int month, int day) {
  auto fields = FieldsOf(standard);
  fields['y'] = std::clamp(year, 1000, 9999);
  fields['M'] = std::clamp(month, 1, 12);
  // Taken from the year and month already clamped, so the day fits the final month: day 31 in
  // February 2023 becomes 28.
  const auto lastDay = (chrono::year(fields['y']) / fields['M'] / chrono::last).day();
  fields['d'] = std::clamp<int>(day, 1, static_cast<unsigned>(lastDay));
  return DateOf(fields);
}

DateTime DateTimeUtils::SetHWSDateTime(DateTime standard, int hour, int minute, int second) {
  // Two digits each keep the fields at the fixed places that the pattern below reads; 9:05:00
  // becomes "090500". A negative value counts as 0.
  const auto digits = [](int value, int most) { return engine::Padded(std::clamp(value, 0, most), 2); };
  return ConvertTextToDateTime(
      ConvertDateTimeToText(standard, "yyyyMMdd") + digits(hour, 24) + digits(minute, 60) + digits(second, 60),
      "yyyyMMddHHmmss");
}
