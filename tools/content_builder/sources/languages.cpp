/*
 * Cuts a '|' list into one text per language: the first four must be there, two more may follow.
 */
#include "sources/languages.h"

#include "support/refusal.h"

namespace content {

Strings SplitLanguages(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  const Strings texts = Split(text, '|');
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (i >= texts.size() || texts[i].empty()) Refuse("the text in \"{}\" is missing", kLanguages[i]);
  }
  // Six is the limit, so a seventh text is refused.
  if (texts.size() > kLanguages.size() + 2) Refuse("there are more texts than languages");
  return texts;
}

}  // namespace content
