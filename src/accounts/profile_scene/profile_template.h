/*
 * Declares the function that builds the profile scene under a given root.
 */
#pragma once

#include "engine/objects/node.h"

void BuildProfileScene(engine::Node root);
