#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/objects/template.h"

// The objects that stand for one stroke, given its points in canvas units.
namespace TheTolvenzaCompany::AIWriting {

// Arrows from the start, which is the first child, to the star named "TargetPoint".
engine::Template GuideGroup(std::vector<engine::Vec2> points);
engine::Template CollisionGroup(std::vector<engine::Vec2> points, float pen);
engine::Template HintGuideGroup(std::vector<engine::Vec2> points);
engine::Template LetterBackground();

}  // namespace TheTolvenzaCompany::AIWriting
