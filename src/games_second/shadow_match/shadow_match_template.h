#pragma once

#include "engine/objects/template.h"
#include "lessons/data/subject.h"

namespace TheTolvenzaCompany::Game::ShadowMatch {

// The pieces of a shadow theatre. `place` counts its three lanterns from the left.
engine::Template Puppet(const Word& word, int place);
engine::Template PuppetTarget(const Word& word, int place);
engine::Template BowingPuppet(const Word& word, int place);
engine::Template Applause();

void RegisterShadowMatch();

}  // namespace TheTolvenzaCompany::Game::ShadowMatch
