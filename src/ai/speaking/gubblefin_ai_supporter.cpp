/*
 * Judges a heard answer against a card, and moves and voices the character. The judging functions
 * are static and need only text. The others need Initialize first, since it finds the animator and
 * keeps the data and the parent of the effects. Speaking and the timed routines wait between
 * animations, while each reaction draws one of three variants, plays its voice and answers the
 * animation's length.
 */
#include "ai/speaking/gubblefin_ai_supporter.h"

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {
namespace {

// In their order, lower-case, split at spaces and punctuation; apostrophes and hyphens stay inside words.
std::vector<std::string> Words(const std::string& sentence) {
  std::string text = engine::ToLower(sentence);
  // Each mark becomes a space and isn't just dropped, so "red,blue" gives two words and not
  // "redblue".
  std::ranges::replace_if(
      text, [](char c) { return std::string_view(".,!?;:").find(c) != std::string_view::npos; }, ' ');
  std::vector<std::string> words = engine::Split(text, ' ');
  std::erase(words, "");
  return words;
}

std::set<std::string> DistinctWords(const std::string& sentence) {
  const auto words = Words(sentence);
  return {words.begin(), words.end()};
}

}  // namespace

void GubblefinAISupporter::Initialize(std::shared_ptr<const AISpeakingData> data, engine::Ref<engine::Object> parent) {
  _data = std::move(data);
  _gameCanvasTrans = std::move(parent);
  _gubblefinAni = engine::Find("ch_gfn")->Get<engine::Animator>();
}

bool GubblefinAISupporter::IsCorrectAnswer(const std::string& answer, const AIQuiz& card) {
  // Only white space stops here. An answer such as "?" goes on to the comparison below.
  if (HasNoWords(answer)) return false;
  if (card.Type == AIQuizType::Ebook) return ContainsAllWords(answer, card.Text);
  // A word card is said as whole words: "donkey" is not "key", nor "pineapple" "apple".
  const auto said = Words(answer), wanted = Words(card.Text);
  // The wanted words must stand together and in order: "red apple" is found in "a red apple", but
  // not in "apple red".
  return !wanted.empty() && !std::ranges::search(said, wanted).empty();
}

bool GubblefinAISupporter::HasNoWords(const std::string& answer) { return engine::Trim(answer).empty(); }

bool GubblefinAISupporter::ContainsAllWords(const std::string& sentence1, const std::string& sentence2) {
  // std::includes needs both ranges sorted, which the sets ensure. They also drop repeats, so one
  // "no" is enough for "no no".
  return std::ranges::includes(DistinctWords(sentence1), DistinctWords(sentence2));
}

std::string GubblefinAISupporter::GetDescription(SpeakingType type) {
  // In the order of the enum, whose value is the index. AddSupporter registers its talking states
  // under these names, and a value past the table makes at() throw.
  constexpr std::array kStates{"ai_speaking_title_words", "ai_speaking_title_expressions", "ai_speaking_onemoretime",
                               "ai_speaking_talking_now", "ai_ch_gfn_talking"};
  return kStates.at(static_cast<size_t>(type));
}

engine::Routine GubblefinAISupporter::Rise() {
  _gubblefinAni->Play("ai_ch_gfn_up");
  co_await engine::Seconds(1);
}

engine::Routine GubblefinAISupporter::Speaking(bool needUp, engine::AudioClip sound, engine::Action done,
                                               SpeakingType type) {
  // For a character that is already up, pass false: otherwise it rises again and the voice starts
  // a second later.
  if (needUp) co_await Rise();
  _gubblefinAni->Play(GetDescription(type));
  co_await Kestrowind::Util::KWSoundManager::Instance()->PlaySoundAsync(sound, done);
}

engine::Routine GubblefinAISupporter::GubblefinMoveDown(engine::Action done) {
  // This picks the overload without arguments, which only starts the animation; the wait for it
  // follows here.
  GubblefinMoveDown();
  co_await engine::Seconds(1.5);
  if (done) done();
}

engine::Routine GubblefinAISupporter::ShowGubblefinForAWhile(float seconds, engine::Action done) {
  co_await Rise();
  _gubblefinAni->Play(GetDescription(SpeakingType::Talking));
  co_await engine::Seconds(seconds);
  // Unlike GubblefinMoveDown(done), this doesn't wait for the descent: `done` runs as soon as the
  // down animation has been started.
  GubblefinMoveDown();
  if (done) done();
}

float GubblefinAISupporter::ShowCorrectMotion() {
  const int variant = SayOneOf({"r_06", "r_08", "r_30"});
  // The drawn index ties everything together: "r_08" is variant 1, so it brings the second effect
  // and the state "ai_ch_gfn_correct_02".
  engine::Instantiate(_data->CorrectFxEffects().at(variant), _gameCanvasTrans);
  engine::Instantiate(_data->CorrectParticleEffect(), _gameCanvasTrans);
  return PlayVariant("ai_ch_gfn_correct_0", variant);
}

float GubblefinAISupporter::ShowBadMotion() {
  const int variant = SayOneOf({"r_22", "r_31", "r_19"});
  // Only the third voice, "r_19", comes with this effect.
  if (variant == 2) engine::Instantiate(_data->WrongParticleEffect(), _gameCanvasTrans);
  return PlayVariant("ai_ch_gfn_wrong_0", variant);
}

float GubblefinAISupporter::ShowNoResponseMotion() {
  return PlayVariant("ai_ch_gfn_nothing_0", SayOneOf({"r_26", "r_27", "r_28"}));
}

int GubblefinAISupporter::SayOneOf(const std::array<const char*, 3>& voices) const {
  const int variant = engine::Random::Index(voices);
  Kestrowind::Util::KWSoundManager::Instance()->PlaySound(_data->Clip(voices[variant]));
  return variant;
}

float GubblefinAISupporter::PlayVariant(const char* statePrefix, int variant) const {
  // Variants count from 0 and the states from 1. The length is read after Play, because it is that
  // of the state just started.
  _gubblefinAni->Play(engine::Str(statePrefix, variant + 1));
  return _gubblefinAni->StateLength();
}

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
