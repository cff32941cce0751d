/*
 * Collects the register functions of the program's modules and calls them one after another. It
 * keeps no state and checks nothing; what is registered, and under which name, is decided in the
 * modules.
 */
#include "app/registry.h"

#include "accounts/accounts.h"
#include "activities/ebook/ebook_template.h"
#include "activities/flashcard/flashcard_template.h"
#include "activities/quiz/quiz_template.h"
#include "activities/unit_quiz/unit_quiz_template.h"
#include "activities/video/video_scenes.h"
#include "ai/ai.h"
#include "foundation/foundation.h"
#include "games_first/alphabet_box/alphabet_box_template.h"
#include "games_first/arrow/arrow_template.h"
#include "games_first/ferris_wheel/ferris_wheel_template.h"
#include "games_first/fishing/fishing_template.h"
#include "games_first/magic_screen/magic_screen_template.h"
#include "games_first/maze/maze_template.h"
#include "games_first/museum/museum_template.h"
#include "games_first/scene_puzzle/scene_puzzle_template.h"
#include "games_first/shopping_cart/shopping_cart_template.h"
#include "games_first/spot_difference/spot_difference_template.h"
#include "games_second/car_run/car_run_template.h"
#include "games_second/counting_bus/counting_template.h"
#include "games_second/fruit_tracing/fruit_tracing_template.h"
#include "games_second/giant_clam/giant_clam_template.h"
#include "games_second/memory_cards/memory_card_template.h"
#include "games_second/shadow_match/shadow_match_template.h"
#include "lessons/lessons.h"
#include "shell/shell.h"

namespace app {

// App's constructor calls this after the service addresses have their defaults and before Start
// asks whether its scene exists. A scene whose module is left out here is not known by then, and
// naming it makes Start throw. A new module needs its header above and its call here.
void RegisterEverything() {
  RegisterFoundation();
  RegisterShell();
  RegisterLessons();
  RegisterAccounts();

  // The activities.
  RegisterVideoScenes();
  TheTolvenzaCompany::Flashcard::RegisterFlashcards();
  TheTolvenzaCompany::Ebook::RegisterEbook();
  TheTolvenzaCompany::Quiz::RegisterQuiz();
  TheTolvenzaCompany::Game::Fishing::RegisterFishing();
  TheTolvenzaCompany::Game::ShoppingCart::RegisterShoppingCart();
  TheTolvenzaCompany::Game::FerrisWheel::RegisterFerrisWheel();
  TheTolvenzaCompany::Game::AlphabetBox::RegisterAlphabetBox();
  TheTolvenzaCompany::Game::Arrow::RegisterArrow();
  TheTolvenzaCompany::UnitQuiz::RegisterUnitQuiz();
  TheTolvenzaCompany::Game::Maze::RegisterMaze();
  TheTolvenzaCompany::Game::ScenePuzzle::RegisterScenePuzzle();
  TheTolvenzaCompany::Game::MagicScreen::RegisterMagicScreen();
  TheTolvenzaCompany::Game::Museum::RegisterMuseum();
  TheTolvenzaCompany::Game::SpotDiff::RegisterSpotDifference();
  TheTolvenzaCompany::Game::ShadowMatch::RegisterShadowMatch();
  // The function's name differs from its namespace, GiantTap, so look for both when following this
  // game through the code.
  TheTolvenzaCompany::Game::GiantTap::RegisterGiantClam();
  // These two are called without a namespace, unlike the games above.
  RegisterCountingBus();
  RegisterMemoryCards();
  car_run::RegisterCarRun();
  RegisterAi();
  RegisterFruitTracing();
}

}  // namespace app
