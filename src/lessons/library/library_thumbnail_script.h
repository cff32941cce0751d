/*
 * Declares the script on a library thumbnail, which draws its activity and answers taps.
 */
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "lessons/data/library_rows.h"

// One activity in a row of the library.
class LibraryThumbnailScript final : public engine::Component {
 public:
  void ResetView();
  void ShowPlayButton();
  // The first child whose name contains `key`.
  engine::Ref<engine::Object> GetChildNodeByName(std::string_view key) const;
  engine::Ref<engine::Object> GetComingSoon() const { return GetChildNodeByName("ComingSoon"); }
  engine::Ref<engine::Object> GetPlayBtn() const { return GetChildNodeByName("PlayBtn"); }
  // Goes by the sprite on show, not by the activity's key, so it is meaningful once ResetView has
  // set the picture.
  bool IsSongContent() const { return PictureIsNamed("song"); }
  void SaveAnchoredPosition();
  void OnThumbnailClick();

  // Not owned. Must be set before ResetView, which reads it without a test.
  Activity* ActivityData = nullptr;

 private:
  bool PictureIsNamed(std::string_view part) const;
};
