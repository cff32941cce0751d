/*
 * Reads the cards and effect names of the speaking activity from JSON and draws random cards for a
 * game. The cards' pictures and sounds are resolved while the data is built, but the effects stay
 * names until a getter asks for their templates.
 */
#include "ai/speaking/ai_speaking_data.h"

#include "ai/spoken_clip.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

// For the content type and for each card's type, anything but the exact text "Ebook" means flash
// cards. The two are read separately, so they can differ.
AISpeakingData::AISpeakingData(const engine::Json& json)
    : BaseActivityData(json),
      correctFxEffects(json["correctFxEffects"].Texts()),
      correctParticleEffect(json["correctParticleEffect"].Text()),
      wrongParticleEffect(json["wrongParticleEffect"].Text()),
      type(json["contentType"].Text() == "Ebook" ? AIQuizType::Ebook : AIQuizType::FlashCard) {
  for (const engine::Json& card : json["quiz"].Items()) {
    quiz.push_back({card["Text"].Text(), engine::Sprite::Named(card["Thumbnail"].Text()),
                    engine::AudioClip::Named(card["Sound"].Text()),
                    card["Type"].TextOr() == "Ebook" ? AIQuizType::Ebook : AIQuizType::FlashCard});
  }
}

std::vector<engine::Template> AISpeakingData::CorrectFxEffects() const {
  std::vector<engine::Template> effects;
  for (const std::string& effect : correctFxEffects) effects.push_back(engine::Assets::Get<engine::Template>(effect));
  return effects;
}

engine::Template AISpeakingData::CorrectParticleEffect() const {
  return engine::Assets::Get<engine::Template>(correctParticleEffect);
}

engine::Template AISpeakingData::WrongParticleEffect() const {
  return engine::Assets::Get<engine::Template>(wrongParticleEffect);
}

engine::AudioClip AISpeakingData::Clip(const std::string& name) const {
  // The voice comes first, so it hides an effect of the same name; an effect is looked up only
  // when there is no voice.
  const engine::AudioClip voice = SpokenClip(*GetLocSoundData(), name);
  return voice ? voice : GetSoundData()->GetSFXClip(name);
}

std::vector<AIQuiz> AIQuizDataManager::GetQuizes(AIQuizType) const {
  // A copy, since drawing takes cards out of the pool and the loaded data must stay whole. The
  // type passed in does not filter the cards.
  std::vector<AIQuiz> pool = _data->Quiz();
  return GetRandomElements(pool, 4);
}

std::vector<AIQuiz> AIQuizDataManager::GetRandomElements(std::vector<AIQuiz>& pool, int count) {
  std::vector<AIQuiz> picked;
  // Stops early when the pool runs dry: three cards and a count of 4 give three.
  while (std::ssize(picked) < count && !pool.empty()) {
    const auto card = pool.begin() + engine::Random::Index(pool);
    // Copied before the erase, which invalidates the iterator. Removing the card keeps it from
    // being drawn twice.
    picked.push_back(*card);
    pool.erase(card);
  }
  return picked;
}

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
