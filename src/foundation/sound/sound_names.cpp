/*
 * Picks names from a table by index or at random; each pick ends in the bounds check of
 * `GetNameInList`.
 */
#include "foundation/sound/sound_names.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

std::string SoundNames::GetNameInList(const Names& names, int index) {
  if (index >= 0 && index < std::ssize(names)) return names[index];
  engine::Log::Fault(names.empty() ? "[Exception] Name list is null or empty"
                                   : "[Exception] Name list index out of range");
  return "";
}

std::string SoundNames::GetRandomName(const Names& names) {
  return GetRandomNameInRange(names, 0, static_cast<int>(names.size()));
}

std::string SoundNames::GetRandomNameInRange(const Names& names, int start, int end) {
  const int count = static_cast<int>(names.size());
  // Pulls both bounds into the table: with 5 names, 7 to 9 becomes 4 to 5. An empty table gives a
  // start of 0, and `GetNameInList` then logs it.
  return GetNameInList(names, engine::Random::Range(std::max(0, std::min(start, count - 1)), std::min(end, count)));
}
