/*
 * Checks which questions the two quiz makers ask, over many random seeds, since a single run
 * proves little about a random draw. The fixture builds both makers and records each question they
 * raise in one list; a test seeds the generator, clears the list, starts a maker, lets it run and
 * then judges the list. The first letter of a word tells which bank it came from, and its number
 * tells which word of that bank it is.
 */
#include <set>

#include "activities/quiz/quiz_maker.h"
#include "activities/unit_quiz/unit_quiz_maker.h"
#include "engine/core/random.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using GFNE::Game::Quiz::ButtonType;
using GFNE::Game::Quiz::Quiz;
using GFNE::Game::Quiz::QuizBank;
using GFNE::Game::Quiz::QuizData;
using GFNE::Game::Quiz::QuizItems;
using GFNE::Game::Quiz::QuizMaker;
using TheTolvenzaCompany::UnitQuiz::UnitQuizBank;
using TheTolvenzaCompany::UnitQuiz::RunGame::UnitQuizMaker;

// Words named `prefix` + index; `excluded` lists, for a word, the indexes it must not be paired with.
std::shared_ptr<QuizBank> Bank(const std::string& prefix, int words, std::map<int, std::vector<int>> excluded = {}) {
  auto bank = std::make_shared<QuizBank>(Json::Object());
  for (int index = 0; index < words; ++index) {
    // For a word without an entry, excluded[index] adds an empty list to this function's own copy
    // of the map, which means no exclusions.
    bank->QuizDataList.push_back(std::make_shared<QuizData>(
        QuizData{.Index = index, .Word = prefix + std::to_string(index), .IncorrectExclusion = excluded[index]}));
  }
  return bank;
}

// One question as the listener received it: the two words and the side on which the right one
// stood.
struct Asked {
  std::string right, wrong;
  ButtonType side;
};

class QuizMakerTest : public EngineTest {
 protected:
  QuizMakerTest() {
    Build([this](Node root) {
      maker = root.Add<QuizMaker>();
      unitMaker = root.Add<UnitQuizMaker>();
    });
    // Both makers raise the same kind of event into the same list, so a test should run only one
    // of them between two clears.
    for (const auto& any : {&maker->SendQuizData, &unitMaker->QuizMakeDone}) {
      any->AddListener([this](const Quiz& quiz) {
        asked.push_back({quiz.CorrectQuizData().Word, quiz.IncorrectQuizData().Word, quiz.Type()});
      });
    }
    maker->CountQuizProgress.AddListener([this](int answered) { progress.push_back(answered); });
    maker->QuizDone.AddListener([this] { ++done; });
  }

  // Answers every question at once, until no further one comes.
  void AnswerAll() {
    // The list grows inside the loop: each answer may raise the next question before the call
    // returns. The size is therefore read again each time round, and the loop ends when an answer
    // brings nothing new.
    for (size_t answered = 0; answered < asked.size();) {
      ++answered;
      maker->QuizPanelManager_QuizSelect();
    }
  }

  Ref<QuizMaker> maker;
  Ref<UnitQuizMaker> unitMaker;
  std::vector<Asked> asked;
  std::vector<int> progress;
  int done = 0;
};

TEST_F(QuizMakerTest, TheRightAnswerChangesSidesAtOnceAndNoWordComesTwice) {
  // Word 0 may only be paired with 3 or 4.
  const auto bank = Bank("w", 5, {{0, {1, 2}}});
  std::set<std::string> patterns;
  // Two hundred seeds are enough for each allowed order of sides to turn up, which the comparison
  // of whole sets after the loop requires.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Random::Seed(seed);
    asked.clear();
    maker->InitializeQuizMaker(bank);
    AnswerAll();
    ASSERT_EQ(asked.size(), 3u);
    std::string pattern;
    std::set<std::string> rights;
    for (const auto& [right, wrong, side] : asked) {
      pattern += side == ButtonType::Left ? "L" : "R";
      rights.insert(right);
      EXPECT_NE(right, wrong);
      // The exclusions leave only two partners for word 0; the other words may be paired with
      // whatever is not themselves.
      if (right == "w0") {
        EXPECT_TRUE(wrong == "w3" || wrong == "w4") << wrong;
      }
    }
    EXPECT_EQ(rights.size(), 3u) << "seed " << seed;
    patterns.insert(pattern);
  }
  // One side all along is never right, nor the same side twice at the start.
  EXPECT_EQ(patterns, (std::set<std::string>{"LRL", "LRR", "RLL", "RLR"}));
}

TEST_F(QuizMakerTest, ItEndsAFewSecondsAfterTheLastQuestionItCouldAsk) {
  // Five words still give only three questions, while two words give no more than two because none
  // is asked twice.
  for (const auto& [words, questions] : {std::pair(5, 3), {2, 2}}) {
    asked.clear();
    progress.clear();
    done = 0;
    maker->InitializeQuizMaker(Bank("w", words));
    AnswerAll();
    EXPECT_EQ(std::ssize(asked), questions) << words << " words";
    EXPECT_EQ(progress.back(), questions) << "each answer is counted";
    // The two steps stand on either side of three seconds: nothing at 2.9, and exactly one end by
    // 3.1.
    StepSeconds(2.9);
    EXPECT_EQ(done, 0);
    StepSeconds(0.2);
    EXPECT_EQ(done, 1) << words << " words";
  }
}

TEST_F(QuizMakerTest, TheFirstLetterQuestionIsNeitherAskedAgainNorOfferedAsWrong) {
  using TheTolvenzaCompany::Quiz::AlphabetTheme;
  const auto letterA = Bank("a", 3), letterB = Bank("b", 3), letterC = Bank("c", 2);
  // The word bank begins with the asked letter's items, as the maker expects.
  const auto words = std::make_shared<QuizBank>(Json::Object());
  words->QuizDataList = letterB->QuizDataList;
  words->QuizDataList.push_back(Bank("x", 1)->QuizDataList[0]);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random::Seed(seed);
    asked.clear();
    // The first question takes its right word from the asked letter's bank and its wrong one from
    // another letter's. The later ones draw on the word bank, which holds the same b words, so the
    // first word could come back if it were not barred.
    maker->InitializeAlphabetQuizMaker(words, {AlphabetTheme::B, {letterA, letterB, letterC}});
    AnswerAll();
    ASSERT_EQ(asked.size(), 3u);
    const std::string first = asked[0].right;
    EXPECT_EQ(first[0], 'b');
    EXPECT_TRUE(asked[0].wrong[0] == 'a' || asked[0].wrong[0] == 'c') << asked[0].wrong;
    for (size_t later = 1; later < asked.size(); ++later) {
      EXPECT_NE(asked[later].right, first);
      EXPECT_NE(asked[later].wrong, first);
    }
    EXPECT_NE(asked[1].side, asked[0].side) << "the first draw counts for the balance";
  }
}

TEST_F(QuizMakerTest, TheUnitQuizTakesTheKindsInTurnAndEveryWordOnceAPass) {
  UnitQuizBank bank(Json::Object());
  // Word 0 may not meet word 1, which leaves t2 as its only partner in a bank of three.
  bank.TopicWordQuizBanks = {Bank("t", 3, {{0, {1}}})};
  bank.GFNQuizBanks = {Bank("g", 2)};
  bank.MotherGooseQuizBanks = {Bank("m", 2)};
  bank.ABCQuizBanks = {Bank("a", 2), Bank("b", 2), Bank("c", 2)};
  std::set<char> abcBanks;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    asked.clear();
    unitMaker->Initialize(bank);
    // Twelve questions are three rounds of the four kinds, and so exactly one pass through the
    // three topic words.
    for (int question = 0; question < 12; ++question) {
      unitMaker->MakeQuiz();
      Step(2);
    }
    ASSERT_EQ(asked.size(), 12u);
    std::set<std::string> topicPass;
    for (size_t question = 0; question < asked.size(); ++question) {
      const auto& [right, wrong, side] = asked[question];
      const char kind = right[0];
      EXPECT_EQ(wrong[0], kind) << "both answers come from one bank";
      EXPECT_NE(right, wrong);
      // The place in the round decides the kind: questions 0, 4 and 8 are topic words, 1, 5 and 9
      // come from the g bank, and so on.
      switch (question % 4) {
        case 0:
          EXPECT_EQ(kind, 't');
          if (right == "t0") {
            EXPECT_EQ(wrong, "t2");
          }
          topicPass.insert(right);
          break;
        case 1:
          EXPECT_EQ(kind, 'g');
          break;
        case 2:
          EXPECT_EQ(kind, 'm');
          break;
        default:
          EXPECT_TRUE(kind == 'a' || kind == 'b' || kind == 'c') << right;
          abcBanks.insert(kind);
      }
    }
    EXPECT_EQ(topicPass.size(), 3u) << "three topic questions ask the three topic words";
  }
  // Gathered over all the seeds, since one run asks only three letter questions and need not touch
  // each bank.
  EXPECT_EQ(abcBanks.size(), 3u);
}

}  // namespace
