#pragma once

#include "engine/drawing/sprite.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Game::Museum {

// The picture come to life in the big frame, with its word; inactive until it is found.
engine::Template LivingPicture(const engine::Sprite& picture);

void RegisterMuseum();

}  // namespace TheTolvenzaCompany::Game::Museum
