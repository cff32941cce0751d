#pragma once

#include <array>
#include <memory>
#include <string>

#include "ai/speaking/ai_speaking_data.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

enum class GubblefinAISupporterSpeakingType { TitleWord, TitleExpression, OneMoreTime, Now, Talking };

// The character who prompts the child, judges what was heard and reacts to it.
class GubblefinAISupporter final : public engine::Component {
 public:
  using SpeakingType = GubblefinAISupporterSpeakingType;

  // Effects are made under `parent`.
  void Initialize(std::shared_ptr<const AISpeakingData> data, engine::Ref<engine::Object> parent);

  static bool IsCorrectAnswer(const std::string& answer, const AIQuiz& card);
  static bool HasNoWords(const std::string& answer);
  // Whether `sentence1` has every word of `sentence2`, in any order.
  static bool ContainsAllWords(const std::string& sentence1, const std::string& sentence2);
  // The name of the animation state for that way of speaking.
  static std::string GetDescription(SpeakingType type);

  engine::Routine Speaking(bool needUp, engine::AudioClip sound, engine::Action done, SpeakingType type);
  engine::Routine GubblefinMoveDown(engine::Action done);
  void GubblefinMoveDown() { _gubblefinAni->Play("ai_ch_gfn_down"); }
  engine::Routine ShowGubblefinForAWhile(float seconds, engine::Action done);

  // Each answers the length of its animation.
  float ShowCorrectMotion();
  float ShowBadMotion();
  float ShowNoResponseMotion();

  bool IsFirstTimeToShow = true;

 private:
  engine::Routine Rise();
  // Answers the variant that it drew, from 0.
  int SayOneOf(const std::array<const char*, 3>& voices) const;
  float PlayVariant(const char* statePrefix, int variant) const;

  engine::Ref<engine::Animator> _gubblefinAni;
  std::shared_ptr<const AISpeakingData> _data;
  engine::Ref<engine::Object> _gameCanvasTrans;
};

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
