/*
 * Declares the function that builds the writing activity under a root node.
 */
#pragma once

#include "engine/objects/node.h"

namespace TheTolvenzaCompany::AIWriting {

void BuildWriting(engine::Node root);

}  // namespace TheTolvenzaCompany::AIWriting
