#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0;
}

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
  if (!Exists(path)) return {};
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  if (!error && std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  Log::Error("Cannot read ", path);
  return {};
}

bool Files::Write(const std::string& path, std::string_view bytes) {
  if (!MakeFolder(std::filesystem::path(path).parent_path())) return false;
  std::string draft = path + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  const bool stored = file >= 0 && WriteAll(file, bytes) && rename(draft.c_str(), path.c_str()) == 0;
  if (!stored) Log::Error("Cannot write ", path, ": ", std::generic_category().message(errno));
  if (file >= 0) close(file);
  if (file >= 0 && !stored) Remove(draft);
  return stored;
}

void Files::Remove(const std::string& path) { unlink(path.c_str()); }

bool Files::MakeFolder(const std::string& path) {
  std::error_code error;
  if (!path.empty()) std::filesystem::create_directories(path, error);
  if (error) Log::Error("Cannot make the folder ", path, ": ", error.message());
  return !error;
}

void Files::SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = Str(path, ".damaged", number);
  Log::Error(path, " is damaged", rename(path.c_str(), aside.c_str()) == 0 ? "; it is kept as " + aside : "");
}

}  // namespace engine
