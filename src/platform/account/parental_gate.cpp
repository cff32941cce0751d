/*
 * Asks two multiplications and reports through a callback whether both were answered correctly.
 * Digits from the keyboard and from the on-screen keys meet in Type, which collects them in one
 * string and judges it once it is as long as the expected one. A wrong answer brings new questions
 * until the tries run out.
 */
#include "platform/account/parental_gate.h"

#include "engine/assets/translations.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "platform/system_ui/look.h"

namespace platform {

using namespace engine;

void ParentalGate::Open(Done done) {
  const auto page = SystemPage::Open("ParentalGate", Translations::Get("system_gate_title"));
  page->Owner().Add<ParentalGate>(page, std::move(done));
}

void ParentalGate::Awake() {
  _page->AddText(Translations::Get("system_gate_text"));
  AddQuestions();
  _problem = _page->AddProblemLine();
  AddKeys();
  _page->AddButtons({{"erase", Translations::Get("system_erase"), [this] { Erase(); }, false},
                     {"cancel", Translations::Get("system_cancel"), [this] { _done(false); }}});
  Ask();
}

void ParentalGate::Update() {
  for (const char letter : Input::TypedText()) {
    if (letter == '\b') Erase();
    if (letter >= '0' && letter <= '9') Type(letter);
  }
}

void ParentalGate::AddQuestions() {
  const Node row = _page->AddRow("questions", 150);
  const TextStyle style{.size = 84, .color = look::kText};
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -300.f : 300.f;
    _questions[i] = row.Child(Str("question_", i)).At(x - 105, 0).Text("", style).Get<Text>();
    const Node well = look::Box(row.Child("well"), 190, 140, look::kWell).At(x + 155, 0);
    _answers[i] = well.Child(Str("answer_", i)).Text("", style).Get<Text>();
  }
}

void ParentalGate::AddKeys() {
  const Node keys = _page->AddRow("keys", 320);
  for (int place = 0; place < 10; ++place) {
    // Places 0 to 8 give the digits 1 to 9 and place 9 gives 0. Place 7, for instance, is the
    // digit 8 in the middle of the lower row.
    const char digit = static_cast<char>('0' + (place + 1) % 10);
    look::Button(keys.Child(Str("key_", digit)), Str(digit), 212, false, [this, digit] {
      Type(digit);
    }).At(static_cast<float>(place % 5 - 2) * 237, place < 5 ? 86.f : -86.f);
  }
}

void ParentalGate::Ask() {
  _expected.clear();
  _typed.clear();
  // Shuffling gives the two questions different first factors. Every product has two digits, from
  // 6 × 3 = 18 upwards, and ShowTyped relies on this when it splits the input.
  const auto factors = Random::Shuffled(std::vector{6, 7, 8, 9});
  for (int i = 0; i < 2; ++i) {
    const int other = Random::Range(3, 10);
    _questions[i]->SetText(Str(factors[i], " × ", other, " ="));
    // The products are joined as text: 56 and 24 are expected as "5624".
    _expected += Str(factors[i] * other);
  }
  ShowTyped();
}

void ParentalGate::Type(char digit) {
  // Update may pass on several digits in one frame. Those left over after the page has closed must
  // not call the callback again.
  if (!_page->IsOpen()) return;
  _typed += digit;
  _problem->SetText("");
  ShowTyped();
  if (_typed.size() < _expected.size()) return;
  // A failure is counted only when the answer is wrong; the third one closes the page with false.
  if (const bool passed = _typed == _expected; passed || ++_failures == kTries) {
    _page->Close();
    return _done(passed);
  }
  _problem->SetTerm("system_gate_wrong");
  Ask();
}

void ParentalGate::Erase() {
  if (!_typed.empty()) _typed.pop_back();
  ShowTyped();
}

void ParentalGate::ShowTyped() {
  // The underscore marks the next place, and the spaces keep both substr calls in range. "5" shows
  // as "5_" and an empty box, "56" as "56" and "_".
  const std::string shown = _typed + "_   ";
  _answers[0]->SetText(Trim(shown.substr(0, 2)));
  _answers[1]->SetText(Trim(shown.substr(2, 2)));
}

}  // namespace platform
