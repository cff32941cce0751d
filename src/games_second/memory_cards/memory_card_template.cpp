/*
 * Builds the memory game's scene and card faces and registers them as templates. The board gets a
 * back for each place, with a pop effect on the same spot, while the faces are templates of their
 * own, registered by pair number. Face and back are separate objects, so a turn is two clips whose
 * times have to interlock: Narrow on one side ends at the moment when Widen on the other begins.
 */
#include "games_second/memory_cards/memory_card_template.h"

#include "engine/core/strings.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/memory_cards/game_memory_card.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"

using namespace engine;

namespace {

// A turn takes two halves: one side narrows to nothing, and then the other widens.
constexpr float kHalfTurn = 0.25f;
Clip Narrow(float start = 0) { return Clip(start + kHalfTurn).ScaleX({{start, 1}, {start + kHalfTurn, 0}}); }
// Leaves the first 0.25 s after `start` to Narrow on the other side. A wrong pair uses kWrongPause
// for both: the face shakes until 0.45 and is gone at 0.70, and the back widens from 0.70 to 0.95.
Clip Widen(float start = 0) {
  return Clip(start + 2 * kHalfTurn).ScaleX({{start + kHalfTurn, 0}, {start + 2 * kHalfTurn, 1}});
}
constexpr float kWrongPause = 0.45f;

void BuildMemoryFace(Node face, int id) {
  face.Sprite("memory_cards/faces/front");
  face.Child("picture").At(0, 46).Sprite(Sprite()).Fit(270, 270);
  face.Child("word").At(0, -150).Size(320, 96).Text("", {.size = 76});
  // Card 2's states are called ani_card_2_flip and so on, so playing one takes the id as well as
  // the suffix.
  const std::string state = Str("ani_card_", id);
  face.Animator({{state + "_flip", Widen()},
                 {state + "_flip_intro", Narrow()},
                 {state + "_wrong", Narrow(kWrongPause).With(kit::Shake(kWrongPause))},
                 {state + "_correct", Clip(2).Loop().On("picture").With(kit::Jump(50))}});
}

void BuildMemoryPlace(Node board, int place) {
  // With three pairs the columns are -1, 0 and 1: place 5 gives 4 % 3 - 1 = 0, so x is 0 and y, in
  // the lower row, is -245.
  const int column = (place - 1) % GameMemoryCard::PairNum - 1;
  const Vec2 at{static_cast<float>(column) * 420, place <= GameMemoryCard::PairNum ? 245.f : -245.f};
  board.Child(Str("pos_card_0", place)).At(at);

  const Node back = board.Child(Str("img_card_back_0", place)).At(at).Sprite("memory_cards/faces/back_1").Touchable();
  back.With<MemoryCardBack>().Add<Kestrowind::Dev::TouchReciever>()->isActive = false;
  back.Animator({{"ani_card_back_idle", kit::Still()},
                 {"ani_card_back_flip", Narrow()},
                 {"ani_card_back_flip_intro", Widen()},
                 {"ani_card_back_flip_2", Widen(kWrongPause)},
                 {"ani_card_back_hint", kit::Wiggle().With(kit::Pulse(0.6f, 1.08f))}});

  const Node stars = kit::StarBurst(board.Child(Str("fx_pop_star_note_", place)).At(at).Order(25).Inactive(), 320);
  stars.Child("note").Sprite("kit/note").Alpha(0);
  stars.Animator({{"fx_pop_star_note", Clip(1).On("note").MoveY({120, 340}).Alpha({0, 1, 1, 0})}});
}

void BuildMemoryGame(Node root) {
  const Node canvas = root.With<GameMemoryCard>().Child("GameCanvas").Canvas();
  kit::Backdrop(canvas.Child("beach"), "memory_cards/beach");
  kit::Character(canvas.Child("host").At(-900, -130).Scale(0.9f), kit::Cast::Gubblefin);
  kit::Character(canvas.Child("friend").At(900, -150).Scale(0.85f), kit::Cast::Zubo);
  const Node board = canvas.Child("ani_board").Sprite("memory_cards/tray").Order(20);
  board.Animate(kit::SlideIn({0, -1400}, 1.2f));
  for (int place = 1; place <= GameMemoryCard::PlaceNum; ++place) BuildMemoryPlace(board, place);
}

}  // namespace

void RegisterMemoryCards() {
  Assets::RegisterData<TheTolvenzaCompany::Game::Maze::MemoryCardGameData>("MemoryCardGameData");
  Assets::RegisterTemplate("memory_cards", BuildMemoryGame);
  for (int id = 1; id <= GameMemoryCard::PairNum; ++id) {
    // The id is captured by value because the builder outlives this loop's variable.
    Assets::RegisterTemplate(Str("memory_cards/card_", id), [id](Node face) { BuildMemoryFace(face, id); });
  }
}
