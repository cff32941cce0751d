#pragma once

#include "sources/course.h"
#include "support/json.h"

namespace content {

// The placeholders' values for an activity on this subject; docs/content.md lists them.
Json SubjectValues(const Subject& subject, const Course& course, const Dictionary& dictionary);

}  // namespace content
