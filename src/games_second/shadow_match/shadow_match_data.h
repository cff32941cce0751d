/*
 * Holds the templates and shadow sprites of one shadow game, built from JSON in the constructor
 * and then handed out by const reference.
 */
#pragma once

#include <vector>

#include "engine/objects/template.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::ShadowMatch {

class ShadowMatchData final : public BaseActivityData {
 public:
  explicit ShadowMatchData(const engine::Json& json);

  const std::vector<engine::Template>& GetOriginalSprites() const { return originalSprites; }
  const std::vector<engine::Template>& GetTargetSprites() const { return targetSprites; }
  const std::vector<engine::Template>& FinalSprites() const { return finalSprites; }
  const engine::Template& CorrectAnswerMotion() const { return correctAnswerMotion; }
  const std::vector<engine::Sprite>& ShadowImages() const { return shadowImages; }

 private:
  // Parallel lists: index 1 is the same word in all three.
  std::vector<engine::Template> originalSprites, targetSprites, finalSprites;
  engine::Template correctAnswerMotion;
  // Sorted by name length, so its indexes don't line up with the templates; a shadow is looked up
  // by name.
  std::vector<engine::Sprite> shadowImages;
};

}  // namespace TheTolvenzaCompany::Game::ShadowMatch
