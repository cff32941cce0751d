/*
 * Declares the function that registers the shopping cart game's data and template.
 */
#pragma once

namespace TheTolvenzaCompany::Game::ShoppingCart {

void RegisterShoppingCart();

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
