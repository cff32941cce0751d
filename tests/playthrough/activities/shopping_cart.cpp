/*
 * Fills the shopping cart with the four wanted items by asking the game itself, through CheckName,
 * which things on the shelf are on the list. NextItem waits for canTouch before it looks, so an
 * item is never chosen while the last drop is still being handled. A clumsy child first offers a
 * thing that is not wanted.
 */
#include "games_first/shopping_cart/game_shopping_cart.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::shopping_cart {

using namespace engine;

namespace {

using namespace TheTolvenzaCompany::Game::ShoppingCart;

Child::Thing NextItem(Child& child, bool wanted) {
  child.WaitUntil("the shelf to take touches", [] { return GameShoppingCart::Instance->canTouch; });
  for (const auto& item : FindAllOfType<DraggableItem>()) {
    // The argument chooses the side: true finds an item from the list, false a decoy.
    if (GameShoppingCart::CheckName(item->itemSprite.Name()) == wanted) return &item->Owner();
  }
  throw WalkFailure("the shelf has no such item");
}

void PutInCart(Child& child, const Child::Thing& item) {
  child.Drag(item, Child::OnScreen(FindWithTag("Target")->Position()));
}

void OfferADecoy(Child& child) {
  const Child::Thing decoy = NextItem(child, false);
  const Vec3 place = decoy->Position();
  child.Drag(decoy, Child::OnScreen({-5, -5}));
  // A judged drop would have closed the shelf for a moment, so canTouch still being set shows that
  // the game took no notice.
  child.Expect(GameShoppingCart::Instance->canTouch, "a drop beside the cart is not judged");
  child.Wait(0.2);
  PutInCart(child, decoy);
  child.Wait(1);
  child.Shot("refusal");
  child.Expect(!Find("refusals")->GetAllInChildren<Animator>().empty(), "the decoy is refused");
  // Both place and size are compared, with a little room for rounding, as an item may be enlarged
  // while it is held.
  child.Expect(Distance(decoy->Position(), place) < 0.01f && decoy->LocalScale().x < 1.01f,
               "the decoy is back as it was");
}

void PlayShopping(Child& child) {
  ReadWordPopup(child);
  if (child.IsClumsy()) OfferADecoy(child);
  for (int slot = 0; slot < 4; ++slot) {
    const Child::Thing item = NextItem(child, true);
    if (child.IsIdle()) child.WaitFor("hint/finger/hand", 9);
    child.Wait(0.4);
    child.Shot(slot < 3 ? "shelf" : "nearly-full");
    PutInCart(child, item);
    child.Wait(2);
    child.Shot("close-up");
  }
  child.Wait(2);
  // The first child of each entry is its tick, so all entries must show theirs after the four
  // items.
  for (const auto& slot : Find("list")->Children())
    child.Expect(Child::Sees(slot->Child(0)), "the whole list is ticked");
}

const ActivityWalk walk({.name = "shopping-cart", .key = "shopping_cart", .play = PlayShopping});

}  // namespace

}  // namespace playthrough::shopping_cart
