/*
 * Builds the flashcard screen and six card designs in code and registers them as templates. The
 * game finds parts by object name or by child position, so names and the order in which children
 * are added matter as much as the look. The row is scaled up and each card body scaled down by the
 * same factor, which leaves cards at full size but packed closely.
 */
#include "activities/flashcard/flashcard_template.h"

#include "activities/flashcard/flashcard_content_data.h"
#include "activities/flashcard/flashcard_ctrl.h"
#include "activities/flashcard/flashcard_mgr.h"
#include "activities/flashcard/flashcard_scroll_ctrl.h"
#include "engine/core/strings.h"
#include "engine/widgets/layout.h"
#include "foundation/touch/touch_reciever.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Flashcard {

using namespace engine;

namespace {

// The position decides the template's name: orange is "lessons/flashcard_1" and red
// "lessons/flashcard_6".
constexpr Color kCardColors[] = {kit::kOrange, kit::kBlue, kit::kPink, kit::kGreen, kit::kPurple, kit::kRed};
// The row is enlarged, and each card shrunk again, so that the gap between cards is a comfortable swipe.
constexpr float kRowScale = 2.6f;

// The front is mostly picture, and the back mostly word.
void BuildFace(Node face, Color color, bool front) {
  face.Child("edge").Size(760, 920).Image("ui/panel");
  face.Child("paper").Size(690, 850).Image("ui/rounded").Tint(color);
  const Vec2 middle{0, front ? 110.f : 220.f};
  const float side = front ? 580 : 330;
  face.Child("disc").At(middle).Size(side, side).Image("kit/dot");
  // Starts blank. The picture may fill 76 percent of the disc, about 441 on the front and 251 on
  // the back.
  face.Child("picture").At(middle).Sprite(Sprite()).Fit(side * 0.76f, side * 0.76f).Animate(kit::Bob(8));
  face.Child("word")
      .At(0, front ? -290 : -150)
      .Size(620, front ? 200 : 340)
      .Text("", front ? kit::Light(160) : kit::Headline(260, kit::kInk));
}

void BuildCard(Node card, Color color) {
  using Kestrowind::Dev::TouchReciever;
  // The layout sees a card 120 wide, while its body is 760 / 2.6, about 292, in the same units.
  // Neighbours therefore overlap, and their sorting order decides which is in front.
  card.Size(FlashcardScrollCtrl::CardGap, 100).With<FlashcardCtrl>();
  const Node body = card.Child("body").Scale(1 / kRowScale).Group(0).Touchable(760, 920).With<TouchReciever>();
  BuildFace(body.Child("rear"), color, false);
  BuildFace(body.Child("front"), color, true);
  // The order of 1 keeps the button above both faces.
  const Node flip = body.Child("flip").At(330, 410).Order(1).Sprite("ui/round_green").Touchable().With<TouchReciever>();
  flip.Child("icon").At(0, 4).Sprite("ui/icons/replay");
  flip.Animator({{"idle", kit::Still()}, {"click", kit::Squash(), "idle"}});
  // The faces change at 0.2 of 0.4 seconds; a new duration needs a new call time.
  card.Animator({{"idle", kit::Still()},
                 {FlashcardCtrl::AnimFlip, kit::Flip(0.4f).Call(0.2f, &FlashcardCtrl::ChangeState), "idle"}});
}

Node BuildRow(Node view) {
  // Dividing by the scale makes the view cover 3360 by 980 on the canvas.
  const auto scroll = view.Scale(kRowScale).Size(3360 / kRowScale, 980 / kRowScale).Add<ScrollView>();
  const Node row = view.Child("row").With<LinearLayout>(LinearLayout::Axis::Horizontal);
  // The fitter stays off until the carousel has its cards and switches it on.
  row.With<FlashcardScrollCtrl>().Add<SizeFitter>(true, true)->SetEnabled(false);
  scroll->content = row;
  // The controller places the row itself, so the view must not drift on or pull it back.
  scroll->inertia = scroll->bounded = false;
  return row;
}

void BuildFlashcards(Node root) {
  const Node canvas = root.Child("GameCanvas").Canvas();
  // Must be the canvas's first child, as the manager shrinks `Child(0)` on small and foldable
  // screens. The room is added after it and is sent behind later, through its sorting order.
  const Node table = canvas.Child("table");
  kit::Backdrop(canvas.Child("bg"), "kit/room");
  const Node row = BuildRow(table.Child("carousel").At(0, -30));
  root.Add<FlashcardMgr>()->cardParent = row;

  const Node topic = table.Child("TopicBtn").At(0, 590).Size(560, 205).Image("ui/pill_green").With<Button>();
  // Has to be the button's first child, where the manager looks for the text.
  topic.Child("label").Stretch({36, 26, 36, 10}).Text("", kit::Light(130));
  kit::Character(table.Child("host").At(-500, 570).Scale(0.55f), kit::Cast::Gubblefin, {{"hello", kit::act::Wave()}});

  const Node counter = table.Child("CountPanel").At(-70, -610);
  // Track, fill and count must stay in this order: the manager takes child 1 as the bar and child
  // 2 as the text.
  counter.Child("track").Size(640, 84).Image("ui/capsule");
  counter.Child("fill").Size(616, 60).Image("ui/capsule").Tint(kit::kYellow);
  counter.Child("count").At(450, 0).Text("", kit::Headline(96, kit::kInk));

  // The sound falls at 0.3 seconds, just as the finger sets off on its 560 units to the left. It
  // has faded by 1.6, which leaves a short gap before the loop restarts.
  Clip swipe = Clip(1.8f).Loop().Call(0.3f, &FlashcardAnimObj::PlayUserSound);
  swipe.MoveX({{0.3f, 0}, {1.2f, -560}}).Alpha({{0, 0}, {0.25f, 1}, {1.3f, 1}, {1.6f, 0}});
  kit::HintFinger(table.Child("Finger").At(300, -120))
      .With<FlashcardAnimObj>()
      .Get<Animator>()
      ->AddState({"swipe", swipe});
}

}  // namespace

void RegisterFlashcards() {
  Assets::RegisterData<FlashcardContentData>("FlashcardContentData");
  Assets::RegisterTemplate("flashcards", BuildFlashcards);
  for (int number = 0; const Color color : kCardColors) {
    // The colour is captured by value, since the builder runs after this loop has ended.
    Assets::RegisterTemplate(Str("lessons/flashcard_", ++number), [color](Node card) { BuildCard(card, color); });
  }
}

}  // namespace TheTolvenzaCompany::Flashcard
