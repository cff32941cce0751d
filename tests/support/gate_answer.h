#pragma once

#include <cstdio>
#include <string>

#include "engine/objects/object.h"
#include "engine/widgets/text.h"

// The digits that open the parental gate, worked out from the questions that it shows.
inline std::string GateAnswer() {
  std::string digits;
  for (const char* name : {"questions/question_0", "questions/question_1"}) {
    int left = 0, right = 0;
    std::sscanf(engine::Find(name)->Get<engine::Text>()->GetText().c_str(), "%d × %d", &left, &right);
    digits += std::to_string(left * right);
  }
  return digits;
}
