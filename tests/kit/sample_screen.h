#pragma once

#include "engine/objects/node.h"

// A screen made of the kit alone, for tests. Its button is named "back".
void BuildSampleScreen(engine::Node root);
