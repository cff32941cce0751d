/*
 * Gives access to the builder of the parents' area scene.
 */
#pragma once

#include "engine/objects/node.h"

void BuildForParentScene(engine::Node root);
