/*
 * Declares the builders that set up the sign-in and network screens.
 */
#pragma once

#include "engine/objects/node.h"

void BuildLoginScene(engine::Node root);
void BuildNetworkScene(engine::Node root);
