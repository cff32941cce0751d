/*
 * Scores a drawing's features against each letter class and the scribble class, and trains the
 * weights that do so. Classify and Learn share one forward pass, Hidden then Output; Learn then
 * carries the error back through the same table of weights, which ToBytes and FromBytes store as
 * raw floats.
 */
#include "local_services/handwriting/classifier.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>

namespace local_services::handwriting {
namespace {

constexpr std::string_view kModelHeader = "handwriting 1\n";

template <size_t N>
void AddScaled(std::array<float, N>& __restrict to, const std::array<float, N>& __restrict from, float scale) {
  for (size_t i = 0; i < N; ++i) to[i] += from[i] * scale;
}

}  // namespace

// 'c' has no class of its own and gives that of 'C', 2, while 'a' has its own, 26. A character
// that is no letter gives -1.
int Classifier::ClassOf(char letter) {
  const size_t own = kLetters.find(letter);
  return static_cast<int>(own != kLetters.npos ? own : kLetters.find(static_cast<char>(std::toupper(letter))));
}

Classifier::Classifier(std::mt19937& random) {
  std::normal_distribution<float> weight(0, 0.15f);
  for (Layer& row : _weights) std::ranges::generate(row, [&] { return weight(random); });
}

std::optional<Classifier> Classifier::FromBytes(std::string_view bytes) {
  Classifier classifier;
  const size_t size = classifier._weights.size() * sizeof(Layer);
  // The size is checked before the copy, so a model made for another number of letters or hidden
  // units is refused.
  if (!bytes.starts_with(kModelHeader) || bytes.size() != kModelHeader.size() + size) return std::nullopt;
  std::memcpy(classifier._weights.data(), bytes.data() + kModelHeader.size(), size);
  return classifier;
}

std::string Classifier::ToBytes() const {
  return std::string(kModelHeader)
      .append(reinterpret_cast<const char*>(_weights.data()), _weights.size() * sizeof(Layer));
}

Classifier::Probabilities Classifier::Classify(const Features& features) const { return Output(Hidden(features)); }

void Classifier::Learn(const Features& features, int truth, float rate) {
  // Aiming a little short of certainty keeps a likely second letter above the answer's threshold.
  constexpr float kDoubt = 0.02f;
  const Layer hidden = Hidden(features);
  Probabilities error = Output(hidden);
  // Together with the loop's share of the doubt, this makes errors that sum to 0: a truth rated
  // 0.5 gets about -0.48, which raises its score.
  error[truth] -= 1 - kDoubt;
  Layer hidden_error{};
  for (size_t type = 0; type < error.size(); ++type) {
    error[type] -= kDoubt / error.size();
    // Has to read the row before the next line changes it.
    AddScaled(hidden_error, OutputWeights(type), error[type]);
    AddScaled(_weights[kFirstOutput + type], hidden, -rate * error[type]);
  }
  // A unit cut off at 0 had no part in the answer, so it passes no error down.
  for (int i = 0; i < kHidden; ++i) hidden_error[i] *= hidden[i] > 0;
  for (size_t i = 0; i < features.size(); ++i) {
    if (features[i] > 0) AddScaled(_weights[i], hidden_error, -rate * features[i]);
  }
}

Classifier::Layer Classifier::Hidden(const Features& features) const {
  Layer hidden{};
  for (size_t i = 0; i < features.size(); ++i) {
    if (features[i] > 0) AddScaled(hidden, InputWeights(i), features[i]);
  }
  for (float& value : hidden) value = std::max(value, 0.f);
  return hidden;
}

Classifier::Probabilities Classifier::Output(const Layer& hidden) const {
  Probabilities scores;
  for (size_t type = 0; type < scores.size(); ++type) {
    scores[type] = std::transform_reduce(hidden.begin(), hidden.end(), OutputWeights(type).begin(), 0.f);
  }
  // Taking the best score off first keeps exp at 1 or below: 100 and 98 become 1 and 0.135, while
  // exp(100) overflows a float.
  const float best = std::ranges::max(scores);
  for (float& score : scores) score = std::exp(score - best);
  const float total = std::accumulate(scores.begin(), scores.end(), 0.f);
  for (float& score : scores) score /= total;
  return scores;
}

}  // namespace local_services::handwriting
