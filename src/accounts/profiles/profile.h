#pragma once

#include <string>

#include "engine/core/json.h"

struct ProfileImage {
  std::string code;
  std::string src;
};

// A child's profile on the content server.
struct Profile {
  static Profile FromJson(const engine::Json& json);

  int id = 0;
  int age = 0;
  std::string name;
  ProfileImage image;
};
