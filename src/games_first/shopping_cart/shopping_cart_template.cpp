/*
 * Builds the shopping cart scene and registers it with its data type. BuildShop adds the game
 * component first, then lets the helpers create the shelf, the party, the list, the hint and the
 * refusals, and stores the objects that the game will drive. Pictures that depend on the data stay
 * empty until the game fills them. Several clip lengths and child orders here have to agree with
 * the waits and indices in GameShoppingCart.
 */
#include "games_first/shopping_cart/shopping_cart_template.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/shopping_cart/game_shopping_cart.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/rewards.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/word_pager.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

using namespace engine;

namespace {

// Shared by the party and the hint hand, so that the hand's resting place moves along with the
// cart.
constexpr Vec2 kCartPlace{470, -430};
// Same order as the indices from GetWrongItemIndex: milk 0, seaweed 1, yogurt 2.
constexpr const char* kDecoys[] = {"words/img_milk", "shopping_cart/img_seaweed", "shopping_cart/img_yogurt"};

Node BuildShelf(Node shelf) {
  shelf.Sprite("shopping_cart/shelf");
  for (const float y : {140, -165}) {
    for (const float x : {-310, 0, 310}) {
      // The touch area is a little larger than the picture, 260 against 235, which makes the item
      // easier to grab.
      const Node item = shelf.Child("item").At(x, y).Sprite(Sprite()).Fit(235, 235).Touchable(260, 260);
      item.With<Rigidbody>().With<Kestrowind::Dev::TouchReciever>().With<DraggableItem>().Animate(kit::Sway(3));
    }
  }
  return shelf;
}

// The animator that plays the shoppers' parts on the party's figures.
Ref<Animator> AnimateParty(Node party) {
  using Game = GameShoppingCart;
  // Makes a clip that sets both figures to the same state at its start; its length decides how
  // long the party's own state lasts.
  const auto acting = [](float seconds, const char* state) {
    return Clip(seconds).Call(0, [state](Object& self) {
      for (const char* name : {"gubblefin", "quillem"}) self.Find(name)->Get<Animator>()->Play(state);
    });
  };
  // Quillem pops in at 1.05 seconds, just before OnGameIntro plays his sound. The leaving clip
  // lasts two seconds, the same as the wait in OnGameEnding.
  const auto animator = party.Animator(
      {{"enter", acting(3, "wave").With(kit::SlideIn({-2400, 0}, 1.05f)).On("quillem").With(kit::PopIn(), 1.05f),
        Game::GfnAnimIdle},
       {Game::GfnAnimIdle, acting(0, "idle")},
       {Game::GfnAnimCorrect, acting(1, "cheer").On("cart").With(kit::Squash(), 0.3f)},
       {Game::GfnAnimWrong, acting(1, "oops").On("cart").With(kit::Shake())},
       {Game::GfnAnimBored, acting(0, "bored")},
       {"leave", acting(2, "cheer").MoveX({{0.5f, 0}, {2, 2000, Ease::In}})}});
  animator->AddTransition({Game::GfnAnimIdle, "leave", Game::GameEnd});
  return animator;
}

void BuildParty(Node party, GameShoppingCart& game) {
  kit::Character(party.Child("gubblefin").At(-520, -10), kit::Cast::Gubblefin);
  kit::Character(party.Child("quillem").At(290, 440).Scale(0.5f), kit::Cast::Quillem);
  const Node cart = party.Child("cart");
  for (const float x : {-130, -10, 100, 200}) {
    // The tilt follows the place: about 9.3 at x = -130 and -14.3 at x = 200, so the goods fan
    // out.
    game.innerCartImg.push_back(
        cart.Child("bought").At(x, 205).Rotate(-x / 14).Sprite(Sprite()).Fit(170, 170).Get<SpriteRenderer>());
  }
  cart.Child("basket").Sprite("shopping_cart/cart");
  // The scale makes one local unit a world unit, which is why the area is only 5 by 3.6 and why
  // CorScaleDown gives its positions in such small numbers. DraggableItem looks for the tag.
  cart.Child("opening").Scale(kCanvasUnitsPerWorldUnit).Tag("Target").Touchable(5, 3.6f);
  game.correctParticle = kit::StarBurst(party.Child("stars").At(0, 160).Inactive(), 380);
  // Comes after the figures and the cart, which the clips address by name.
  game.gfnAnim = AnimateParty(party);
}

void BuildRefusal(Node refusal, const char* picture) {
  refusal.Inactive().Child("disc").Sprite("kit/dot").Fit(680, 680);
  refusal.Child("picture").Sprite(picture).Fit(420, 420);
  refusal.Child("ban").Sprite("shopping_cart/ban");
  // Two seconds long, like the wait in CorWrong before the refusal is hidden: the picture pops in,
  // the ban sign lands at 0.45, the shake follows at 0.7 and the exit starts at 1.75.
  refusal.Animate(Clip(2)
                      .With(kit::PopIn())
                      .With(kit::PopOut(), 1.75f)
                      .With(kit::Shake(0.7f, 40), 0.7f)
                      .On("ban")
                      .With(kit::PopIn(), 0.45f));
}

void BuildShop(Node root) {
  GameShoppingCart& game = *root.Canvas().Add<GameShoppingCart>();
  kit::Backdrop(root.Child("shop"), "shopping_cart/shop");
  game.itemParent = BuildShelf(root.Child("shelf").At(-330, 150));
  BuildParty(root.Child("party").At(kCartPlace), game);
  game.itemPanel = kit::Checklist(root.Child("list").Inactive());

  // The hand's place is its wrist, which lies below and to the right of the fingertip.
  constexpr Vec2 kWrist{150, -100};
  // The hand stands at {620, -430} and its finger at {-150, 100} from there, so the finger comes
  // to {470, -330}, 100 above the cart's place.
  const Node hand = root.Child("hint").At(kCartPlace + Vec2{0, 100} + kWrist).Inactive();
  kit::HintFinger(hand.Child("finger").At(-kWrist));
  game.hintTrans = hand;

  const Node refusals = root.Child("refusals").Order(SortingLayer::Foreground);
  // The children must follow the order of kDecoys, since CorWrong picks one by index.
  for (const char* decoy : kDecoys) BuildRefusal(refusals.Child("refusal"), decoy);
  game.wrongAnimParent = refusals;
  game.correctPanel = kit::CloseUp(root.Child("close-up").Order(SortingLayer::Foreground));
  // SetPopup fetches the WordPager from this object.
  game.popup = kit::WordPopup(root.Child("popup")).With<WordPager>();
}

}  // namespace

void RegisterShoppingCart() {
  Assets::RegisterData<ShoppingCartData>("ShoppingCartData");
  Assets::RegisterTemplate("shopping_cart", BuildShop);
}

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
