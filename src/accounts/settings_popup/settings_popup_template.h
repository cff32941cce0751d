/*
 * Declares the function that builds the settings pop-up under a root.
 */
#pragma once

#include "engine/objects/node.h"

void BuildSettingsPopup(engine::Node root);
