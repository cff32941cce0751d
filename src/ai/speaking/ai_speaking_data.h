/*
 * Defines the speaking cards, the data that owns them and the names of the sounds. AISpeakingData
 * lends its cards out by reference, and AIQuizDataManager copies a random selection of them for
 * one game. The names in AISoundData serve as keys for AISpeakingData::Clip and for the activity's
 * music and effects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/template.h"
#include "foundation/sound/sound_names.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

enum class AIQuizType { Ebook, FlashCard };

// One card: a sentence of a book, or a word.
struct AIQuiz {
  std::string Text;
  engine::Sprite Thumbnail;
  engine::AudioClip Sound;
  // Decides how the card is laid out, independently of the mode of the whole activity.
  AIQuizType Type = AIQuizType::FlashCard;
};

class AISpeakingData final : public BaseActivityData {
 public:
  explicit AISpeakingData(const engine::Json& json);

  AIQuizType ContentType() const { return type; }
  // The reference is valid only as long as this object lives.
  const std::vector<AIQuiz>& Quiz() const { return quiz; }

  // These need the activity's bundle.
  std::vector<engine::Template> CorrectFxEffects() const;
  // Looks the template up by its name at each call, as do its neighbours.
  engine::Template CorrectParticleEffect() const;
  engine::Template WrongParticleEffect() const;

  // A voice in the contents language, or an effect.
  engine::AudioClip Clip(const std::string& name) const;

 private:
  std::vector<std::string> correctFxEffects;
  std::string correctParticleEffect;
  std::string wrongParticleEffect;
  AIQuizType type;
  std::vector<AIQuiz> quiz;
};

class AIQuizDataManager final {
 public:
  // Shares ownership, so the data stays alive for as long as the manager does.
  explicit AIQuizDataManager(std::shared_ptr<const AISpeakingData> data) : _data(std::move(data)) {}

  // Four different cards.
  std::vector<AIQuiz> GetQuizes(AIQuizType) const;
  // Takes up to `count` cards out of the pool.
  static std::vector<AIQuiz> GetRandomElements(std::vector<AIQuiz>& pool, int count);

 private:
  std::shared_ptr<const AISpeakingData> _data;
};

// The opening has one voice for words and one for books, and CorOpening chooses between them by
// the mode.
struct AISoundData final : SoundNames {
  static constexpr const char* BGM = "as_bgm";
  static constexpr const char* OPENING = "as_00";
  static constexpr const char* OPENING_EBOOK = "as_10";
  static constexpr const char* ITSYOURTURN = "as_07";
  static constexpr const char* ONEMORETIME = "as_08";
  static constexpr const char* STAR_ON = "as_star";
  static constexpr const char* MIC_ON = "as_mic";
  static constexpr const char* TRANSITION = "as_trans";
  static constexpr const char* TURNON = "as_turnon";
};

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
