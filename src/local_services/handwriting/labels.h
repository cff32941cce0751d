#pragma once

#include <vector>

#include "local_services/handwriting/classifier.h"
#include "local_services/handwriting/ink.h"

namespace local_services::handwriting {

struct Label {
  char letter;
  float confidence;
};

// The letters that the drawing may be, the likeliest first. None for a scribble, a speck or blank paper.
std::vector<Label> ReadLetter(const Classifier& classifier, const Ink& ink);

}  // namespace local_services::handwriting
