#pragma once

#include "engine/objects/component.h"
#include "engine/objects/template.h"
#include "engine/routines/task.h"

// Tries out the profile request, and shows each profile's avatar.
class SampleProfile final : public engine::Component {
 public:
  void SetProfileURL(const std::string& url);

  // One entry, with an `Image`.
  engine::Template obj;

 private:
  void Start() override;
  engine::Task<> ShowProfiles();
  engine::Routine CorRequestTexture(std::string url, engine::Ref<engine::Object> entry);

  inline static std::string accessToken;
};
