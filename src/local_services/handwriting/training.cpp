/*
 * Builds the letter classifier from made-up drawings. Skeletons read from files are grouped by
 * letter; Hand distorts them into shaky copies and also invents scribbles, and each drawing
 * becomes a feature vector with its true class. Train then goes over the shuffled samples several
 * times with a falling learning rate. One seeded generator runs through all of it, so changing the
 * number or order of random draws changes the result.
 */
#include "local_services/handwriting/training.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace local_services::handwriting {
namespace {

constexpr int kCopiesOfALetter = 500;
constexpr int kScribbles = 4500;
constexpr int kEpochs = 8;

// Makes up what a small child's hand might draw.
class Hand final {
 public:
  explicit Hand(std::mt19937& random) : _random(random) {}

  Ink Copy(const Skeleton& skeleton) {
    std::vector<Stroke> strokes = skeleton.strokes;
    const auto [low, high] = BoundsOf(strokes);
    const float size = high.y - low.y;
    for (Stroke& stroke : strokes) {
      // A straight line may have only its two ends. Bend moves nothing but points, so more are put
      // between them for the line to curve.
      stroke = Resample(stroke, size / 14);
      // This weaker bend differs from stroke to stroke, so the parts shift a little against each
      // other.
      Bend(stroke, size, 0.028f);
    }
    // One seed bends all strokes alike, which moves the letter's parts without tearing them apart.
    const auto seed = _random();
    for (Stroke& stroke : strokes) {
      std::mt19937 same(seed);
      Hand(same).Bend(stroke, size, 0.055f);
    }
    return Draw(Slant(std::move(strokes), Normal(0.1f)));
  }

  Ink Scribble() {
    std::vector<Stroke> strokes;
    const float kind = Between(0, 4);
    if (kind < 1) {
      strokes = {Wander(Between(60, 180))};
    } else if (kind < 2) {
      strokes = {Zigzag()};
    } else if (kind < 3) {
      strokes = {Loops()};
    } else {
      strokes = Tangle();
    }
    return Draw(Slant(std::move(strokes), Between(0, 2 * std::numbers::pi_v<float>)));
  }

 private:
  float Normal(float deviation) { return std::normal_distribution<float>(0, deviation)(_random); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
  Ink Draw(const std::vector<Stroke>& strokes) { return Ink::FromStrokes(strokes, 48, Between(1.5f, 8)); }

  // Adds two sine waves, each with its own direction, frequency and phase. The shift depends on
  // where a point lies, not on its index, so strokes that meet still meet if they get the same
  // waves.
  void Bend(Stroke& stroke, float size, float strength) {
    for (int wave = 0; wave < 2; ++wave) {
      const Point push{Normal(strength * size), Normal(strength * size)};
      const Point frequency{Normal(3.5f / size), Normal(3.5f / size)};
      const float phase = Between(0, 2 * std::numbers::pi_v<float>);
      for (Point& point : stroke) {
        const float amount = std::sin(point.x * frequency.x + point.y * frequency.y + phase);
        point = {point.x + push.x * amount, point.y + push.y * amount};
      }
    }
  }

  std::vector<Stroke> Slant(std::vector<Stroke> strokes, float angle) {
    const float shear = Normal(0.17f), aspect = std::exp(Normal(0.2f));
    const float cos = std::cos(angle), sin = std::sin(angle);
    for (Stroke& stroke : strokes) {
      for (Point& point : stroke) {
        const float x = point.x * aspect + point.y * shear;
        point = {x * cos - point.y * sin, x * sin + point.y * cos};
      }
    }
    return strokes;
  }

  Stroke Wander(float steps) {
    Stroke stroke{{Between(-5, 5), Between(-5, 5)}};
    float heading = Between(0, 7), turn = 0;
    for (int i = 0; i < steps; ++i) {
      // Keeping 0.8 of the last turn makes the line curl smoothly instead of jittering.
      turn = turn * 0.8f + Normal(0.35f);
      heading += turn;
      const Point last = stroke.back();
      // The pull of 0.97 towards the origin against a step of 1 keeps the path within about 33
      // units of it.
      stroke.push_back({last.x * 0.97f + std::cos(heading), last.y * 0.97f + std::sin(heading)});
    }
    return stroke;
  }

  Stroke Zigzag() {
    Stroke stroke;
    const float turns = Between(7, 20), advance = Between(1, 3) / turns, tremble = Between(0.03f, 0.3f);
    for (int i = 0; i < turns; ++i) stroke.push_back({i * advance + Normal(tremble), i % 2 * 2 + Normal(tremble)});
    return stroke;
  }

  Stroke Loops() {
    Stroke stroke;
    // The angle ends between 17 and 40 radians, some 3 to 6 turns, while the radius shrinks from 1
    // to between 0.5 and 0.05, trembling aside.
    const float end = Between(17, 40), drift = Between(0, 3) / end, shrink = Between(0.5f, 0.95f) / end;
    for (float angle = 0; angle < end; angle += 0.4f) {
      const float radius = 1 - shrink * angle + Normal(0.04f);
      stroke.push_back({radius * std::cos(angle) + drift * angle, radius * std::sin(angle)});
    }
    return stroke;
  }

  std::vector<Stroke> Tangle() {
    std::vector<Stroke> strokes(1);
    const float corners = Between(9, 24), lifts = Between(0, 0.6f);
    for (int i = 0; i < corners; ++i) {
      // Lifts the pen only after two points, since a stroke of one draws nothing.
      if (strokes.back().size() > 1 && Between(0, 1) < lifts) strokes.emplace_back();
      strokes.back().push_back({Between(0, 1), Between(0, 1)});
    }
    return strokes;
  }

  std::mt19937& _random;
};

struct Sample {
  Features features;
  int truth;
};

std::vector<Sample> MakeSamples(const std::vector<Skeleton>& skeletons, std::mt19937& random) {
  std::map<char, std::vector<const Skeleton*>> ways;
  // Grouping gives every letter the same number of copies however many ways it has: with 3 ways,
  // the 500 split into 167, 167 and 166. The pointers lead into the caller's skeletons, which must
  // stay put meanwhile.
  for (const Skeleton& skeleton : skeletons) ways[skeleton.letter].push_back(&skeleton);
  Hand hand(random);
  std::vector<Sample> samples;
  for (const auto& [letter, choices] : ways) {
    for (int i = 0; i < kCopiesOfALetter; ++i) {
      samples.push_back({ExtractFeatures(hand.Copy(*choices[i % choices.size()])), Classifier::ClassOf(letter)});
    }
  }
  for (int i = 0; i < kScribbles; ++i) samples.push_back({ExtractFeatures(hand.Scribble()), Classifier::kScribble});
  return samples;
}

}  // namespace

std::vector<std::filesystem::path> SkeletonFiles(const std::filesystem::path& folder) {
  return {folder / "strokes.txt", folder / "other_hands.txt", "/usr/share/hershey-fonts/futural.jhf",
          "/usr/share/hershey-fonts/scripts.jhf"};
}

std::vector<Skeleton> ReadSkeletons(const std::vector<std::filesystem::path>& files) {
  std::vector<Skeleton> skeletons;
  for (const auto& file : files) {
    std::ostringstream text;
    // Inserting no characters sets the stream's fail bit, so an empty file is refused like a
    // missing one.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file.string());
    for (Skeleton& skeleton :
         file.extension() == ".jhf" ? ParseHersheyLetters(text.str()) : ParseSkeletons(text.str())) {
      // No child writes the flourished capitals of the script font.
      if (file.stem() != "scripts" || skeleton.letter >= 'a') skeletons.push_back(std::move(skeleton));
    }
  }
  return skeletons;
}

Classifier Train(const std::vector<Skeleton>& skeletons) {
  std::mt19937 random(1);
  std::vector<Sample> samples = MakeSamples(skeletons, random);
  Classifier classifier(random);
  for (int epoch = 0; epoch < kEpochs; ++epoch) {
    // Samples come grouped by letter, scribbles last; unmixed, each long run of one class would
    // pull the classifier its way.
    std::ranges::shuffle(samples, random);
    // Falls in even steps from 0.05 in the first epoch to 0.00625 in the eighth.
    const float rate = 0.05f * (kEpochs - epoch) / kEpochs;
    for (const Sample& sample : samples) classifier.Learn(sample.features, sample.truth, rate);
  }
  return classifier;
}

}  // namespace local_services::handwriting
