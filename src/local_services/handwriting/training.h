#pragma once

#include <filesystem>
#include <vector>

#include "local_services/handwriting/classifier.h"
#include "local_services/handwriting/skeleton.h"

namespace local_services::handwriting {

// The files that hold the ways to write the letters: those of `folder` (content/writing) and two of the
// Hershey fonts, created by Dr. A. V. Hershey at the U. S. National Bureau of Standards, in the format of
// James Hurt, Cognition, Inc.
std::vector<std::filesystem::path> SkeletonFiles(const std::filesystem::path& folder);

// Throws std::runtime_error when a file is missing or cannot be understood.
std::vector<Skeleton> ReadSkeletons(const std::vector<std::filesystem::path>& files);

// Learns the letters from unsteady copies of the skeletons, and to tell them from scribbles. Takes a few
// seconds, and gives the same classifier every time.
Classifier Train(const std::vector<Skeleton>& skeletons);

}  // namespace local_services::handwriting
