#pragma once

#include "tests/playthrough/driver/child.h"

namespace playthrough {

enum class Reaction { Praise, Comfort, Calling };

// Waits for what the character of the writing and speaking activities says to an answer.
inline Reaction WaitForReaction(
    Child& child, double seconds, const std::function<void()>& answer = [] {}) {
  const auto tally = [&child] {
    const auto heard = [&](auto... voices) { return (child.TimesHeard(voices) + ...); };
    return std::array{heard("r_06", "r_08", "r_30"), heard("r_22", "r_31", "r_19"), heard("r_26", "r_27", "r_28")};
  };
  const auto before = tally();
  answer();
  child.WaitUntil(
      "a reaction", [&] { return tally() != before; }, seconds);
  const auto after = tally();
  return static_cast<Reaction>(std::ranges::mismatch(after, before).in1 - after.begin());
}

}  // namespace playthrough
