#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// Replaces the file in one step, so that no reader meets half of it. Makes the folders it needs.
void WriteFile(const fs::path& file, std::string_view bytes);

// Both are sorted, and empty when the folder does not exist.
std::vector<fs::path> FilesBelow(const fs::path& folder);
std::vector<fs::path> FoldersIn(const fs::path& folder);

// BLAKE2b-256, in hex.
std::string Hash(std::string_view bytes);

}  // namespace content
