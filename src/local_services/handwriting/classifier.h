#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "local_services/handwriting/features.h"

namespace local_services::handwriting {

// A softmax classifier behind one hidden layer. The layer is what lets one class hold shapes as unlike
// as the two ways to write an a, or every kind of scribble.
class Classifier final {
 public:
  // One class for each letter, but one for both cases where they differ only in size; then scribbles.
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabdefghijlmnqrty";
  static constexpr int kScribble = kLetters.size();
  using Probabilities = std::array<float, kScribble + 1>;

  static int ClassOf(char letter);

  // An untrained classifier.
  explicit Classifier(std::mt19937& random);

  static std::optional<Classifier> FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  Probabilities Classify(const Features& features) const;

  // One step of gradient descent towards answering `truth`.
  void Learn(const Features& features, int truth, float rate);

 private:
  static constexpr int kHidden = 128;
  using Layer = std::array<float, kHidden>;

  Classifier() = default;
  Layer Hidden(const Features& features) const;
  Probabilities Output(const Layer& hidden) const;
  const Layer& InputWeights(size_t feature) const { return _weights[feature]; }
  const Layer& OutputWeights(size_t type) const { return _weights[kFirstOutput + type]; }

  // A row for each feature, then a row for each class. Features have length 1 and so need no bias.
  static constexpr size_t kFirstOutput = std::tuple_size_v<Features>;
  std::vector<Layer> _weights = std::vector<Layer>(kFirstOutput + std::tuple_size_v<Probabilities>);
};

}  // namespace local_services::handwriting
