/*
 * Declares the one call that builds the home scene under a root node.
 */
#pragma once

#include "engine/objects/node.h"

namespace TheTolvenzaCompany::English::UI {

void BuildMainScene(engine::Node root);

}  // namespace TheTolvenzaCompany::English::UI
