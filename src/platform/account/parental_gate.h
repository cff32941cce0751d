#pragma once

#include <array>

#include "platform/system_ui/system_page.h"

namespace platform {

// Two products from the times tables, judged together: tapping around finds them once in thousands of tries.
// The object "ParentalGate", with the texts "question_0" and "question_1" and the buttons "key_0" to "key_9".
class ParentalGate final : public engine::Component {
 public:
  using Done = std::function<void(bool passed)>;

  static void Open(Done done);

  ParentalGate(engine::Ref<SystemPage> page, Done done) : _page(std::move(page)), _done(std::move(done)) {}

 private:
  static constexpr int kTries = 3;

  void Awake() override;
  void Update() override;
  void AddQuestions();
  void AddKeys();
  void Ask();
  void Type(char digit);
  void Erase();
  void ShowTyped();

  const engine::Ref<SystemPage> _page;
  const Done _done;
  std::array<engine::Ref<engine::Text>, 2> _questions;
  std::array<engine::Ref<engine::Text>, 2> _answers;
  engine::Ref<engine::Text> _problem;
  std::string _expected;
  std::string _typed;
  int _failures = 0;
};

}  // namespace platform
