#pragma once

#include "plan/workshop.h"

namespace content {

// Answers the job that draws a standalone SVG.
std::string SpriteJob(Plan& plan, const std::string& label, const std::string& svg);

// Adds the sprite, or the sheet and its pieces, of a standalone SVG, with the silhouettes it asks for.
void PlanPicture(Plan& plan, const std::string& key, const Origin& origin, const std::string& svg);

// An SVG file is one picture or, with data-each, a family of them.
void PlanSvgFile(Workshop& shop, const std::string& key, const Origin& origin, const fs::path& file);

// A video goes into the bundle under `key`, or to the server when its recipe names a path there.
void PlanVideo(Workshop& shop, const std::string& key, const Origin& origin, Json recipe);

}  // namespace content
