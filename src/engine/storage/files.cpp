#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// A draft is named after its file, then ".draft." and six letters that mkostemp fills in.
constexpr std::string_view kDraft = ".draft";
constexpr size_t kDraftLetters = 6;

std::atomic<bool> readOnly = false;

// The folders and names of what the app writes, after which an earlier version named its drafts with six letters
// alone.
constexpr struct {
  std::string_view folder;
  std::string_view ending;
} kWrittenFiles[] = {{"", "/preferences.json"}, {"system", ".json"},      {"system", ".jsonl"},
                     {"cache/bundles", ".zip"}, {"my_app_data", ".json"}, {"_SavedFiles", ".png"}};

bool IsLetterOrDigit(unsigned char c) { return std::isalnum(c) != 0; }

// Six letters as mkostemp draws them: a word such as "backup" or "BEFORE" is a person's name for a copy.
bool LooksDrawn(std::string_view letters) {
  bool lower = false, upper = false, digit = false;
  for (const unsigned char c : letters) {
    lower |= std::islower(c) != 0;
    upper |= std::isupper(c) != 0;
    digit |= std::isdigit(c) != 0;
  }
  return std::ranges::all_of(letters, IsLetterOrDigit) && int{lower} + int{upper} + int{digit} >= 2;
}

// A draft of this version, anywhere in the data folder, or of an earlier one beside a file that the app writes.
// `path` is relative to the data folder.
bool IsDraft(const std::filesystem::path& path) {
  const std::string name = path.filename();
  if (name.size() <= kDraftLetters + 1 || name[name.size() - kDraftLetters - 1] != '.') return false;
  const std::string_view stem = std::string_view(name).substr(0, name.size() - kDraftLetters - 1);
  const auto letters = std::string_view(name).substr(name.size() - kDraftLetters);
  if (stem.ends_with(kDraft)) return std::ranges::all_of(letters, IsLetterOrDigit);
  const std::string file = Str("/", stem);
  return LooksDrawn(letters) && std::ranges::any_of(kWrittenFiles, [&](const auto& written) {
           return path.parent_path() == written.folder && file.ends_with(written.ending);
         });
}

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
  if (readOnly) return false;
  if (!MakeFolder(std::filesystem::path(path).parent_path())) return false;
  std::string draft = Str(path, kDraft, ".XXXXXX");
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  const bool stored = file >= 0 && WriteAll(file, bytes) && rename(draft.c_str(), path.c_str()) == 0;
  if (!stored) Log::Error("Cannot write ", path, ": ", std::generic_category().message(errno));
  if (file >= 0) close(file);
  if (file >= 0 && !stored) Remove(draft);
  return stored;
}

void Files::Remove(const std::string& path) { unlink(path.c_str()); }

bool Files::MakeFolder(const std::string& path) {
  if (readOnly) return std::filesystem::is_directory(path);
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

void Files::OpenDataFolder(const std::string& folder) {
  readOnly = false;
  // Whatever the app and its libraries make is the family's alone.
  umask(S_IRWXG | S_IRWXO);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string probe = Str(folder, "/probe", kDraft, ".XXXXXX");
  const int file = error ? -1 : mkostemp(probe.data(), O_CLOEXEC);
  if (file < 0) {
    readOnly = true;
    const std::string reason = error ? error.message() : std::generic_category().message(errno);
    Log::Warning("Nothing can be saved: the data folder ", folder, " cannot be written (", reason, ")");
    return;
  }
  close(file);
  Remove(probe);
  // What the app keeps is the family's: nobody else on the machine may look inside.
  std::error_code shared;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, shared);
  int removed = 0;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code gone;
    if (!entry->is_regular_file(gone) || !IsDraft(entry->path().lexically_relative(folder))) continue;
    Remove(entry->path());
    ++removed;
  }
  if (removed > 0) Log::Info("Removed ", removed, " drafts that writes cut short");
}

bool Files::CanWrite() { return !readOnly; }

}  // namespace engine
