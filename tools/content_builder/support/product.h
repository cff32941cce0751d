#pragma once

#include <string>

#include "support/json.h"

namespace content {

// A made file, with what the catalogue says about it (size, pivot, length).
struct Product {
  std::string bytes;
  Json facts = Json::object();
};

}  // namespace content
