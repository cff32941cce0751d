/*
 * Reads one profile from JSON, with 0 for an id or age that cannot be read.
 */
#include "accounts/profiles/profile.h"

Profile Profile::FromJson(const engine::Json& json) {
  return {.id = json["id"].IntOr(0),
          .age = json["age"].IntOr(0),
          .name = json["name"].TextOr(),
          .image = {json["image"]["code"].TextOr(), json["image"]["src"].TextOr()}};
}
