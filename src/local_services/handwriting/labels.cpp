/*
 * Turns a drawing into a ranked list of letters. Drawings with too little ink leave before the
 * classifier runs, and likely scribbles right after it. The remaining chances are filtered by a
 * threshold and sorted.
 */
#include "local_services/handwriting/labels.h"

#include <algorithm>
#include <cctype>

namespace local_services::handwriting {
namespace {

constexpr float kLeastInk = 16;
constexpr float kLeastConfidence = 0.03f;
constexpr float kLikelyScribble = 0.3f;

// Alone on a board, these look the same in both cases.
constexpr std::string_view kCasesAlike = "cjkopsuvwxyz";

char OtherCase(char letter) {
  return static_cast<char>(std::islower(letter) ? std::toupper(letter) : std::tolower(letter));
}

}  // namespace

std::vector<Label> ReadLetter(const Classifier& classifier, const Ink& ink) {
  if (ink.Amount() < kLeastInk) return {};
  const Classifier::Probabilities chances = classifier.Classify(ExtractFeatures(ink));
  if (chances[Classifier::kScribble] > kLikelyScribble) return {};

  std::vector<Label> labels;
  for (char small = 'a'; small <= 'z'; ++small) {
    const bool alike = kCasesAlike.find(small) != kCasesAlike.npos;
    for (const char letter : {OtherCase(small), small}) {
      float confidence = chances[Classifier::ClassOf(letter)];
      // With chances of 0.5 for 'C' and 0.2 for 'c', both get 0.5; the stable sort then keeps the
      // capital, pushed first, ahead.
      if (alike) confidence = std::max(confidence, chances[Classifier::ClassOf(OtherCase(letter))]);
      if (confidence >= kLeastConfidence) labels.push_back({letter, confidence});
    }
  }
  std::ranges::stable_sort(labels, std::greater{}, &Label::confidence);
  return labels;
}

}  // namespace local_services::handwriting
