/*
 * Reads, writes, lists and hashes whole files, held in memory as strings of bytes.
 */
#include "support/files.h"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "support/refusal.h"

namespace content {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse("cannot read {}", file.string());
  // The size is taken beforehand, so a file that shrinks meanwhile fails the read and is refused.
  std::string bytes(fs::file_size(file), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes))) Refuse("cannot read {}", file.string());
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // It lies beside the target because a rename works only within one file system. The process id
  // keeps two builds from writing to the same partial file.
  const fs::path partial = fmt::format("{}.{}.partial", file.string(), getpid());
  std::ofstream out(partial, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the rest, so a full disk may show only now. The check below must therefore
  // come after it, and it catches a failed opening too.
  out.close();
  if (!out) Refuse("cannot write {}", file.string());
  fs::rename(partial, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directories are listed in no fixed order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
  std::vector<fs::path> folders;
  if (!fs::is_directory(folder)) return folders;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::ranges::sort(folders);
  return folders;
}

std::string Hash(std::string_view bytes) {
  // Runs once per process, before the first hash.
  static const bool ready = sodium_init() >= 0;
  if (!ready) Refuse("libsodium does not start");
  std::array<unsigned char, 32> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  // 32 bytes make 64 digits, plus the closing null.
  std::array<char, 65> hex;
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

}  // namespace content
