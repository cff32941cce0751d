/*
 * Serves the entries of one zip, which lies in the shipped folder, in the cache folder or in
 * memory. An open zip handle is what makes it readable: a shipped file is opened on construction,
 * a cached one once its hash has been checked, and downloaded bytes after they are stored. One
 * mutex guards the handle and the buffer behind it. It is recursive because reading holds it while
 * asking for availability, which locks it again.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {

Bundle::Bundle(std::string name, const Json& entry, const std::string& shippedFolder, const std::string& cacheFolder)
    : name(std::move(name)),
      file(entry["file"].Text()),
      size(entry["size"].Int()),
      needs(entry["needs"].Texts()),
      _hash(entry["hash"].Text()) {
  // The name is joined as it stands to a folder and to a web address, so one that escaping would
  // change is refused. A positive size also keeps the total that download progress is divided by
  // above zero. The message uses the member, as the parameter of that name has been moved from.
  if (EscapeUrl(file) != file || !file.ends_with(".zip") || size <= 0)
    throw std::runtime_error("the bundle \"" + this->name + "\" has a bad file name or size");
  _shipped = entry["shipped"].BoolOr(false) && Files::Exists(shippedFolder + "/" + file);
  _path = (_shipped ? shippedFolder : cacheFolder) + "/" + file;
  // Opened now, the file stays readable even if the content is rebuilt while the app runs.
  if (_shipped) _zip = zip_open(_path.c_str(), ZIP_RDONLY, nullptr);
}

Bundle::~Bundle() {
  if (_zip) zip_discard(_zip);
}

bool Bundle::KnownAvailable() {
  // A lock held elsewhere counts as not known, so a false answer means only that the full check is
  // still to be made.
  const std::unique_lock lock(_mutex, std::try_to_lock);
  return _shipped || (lock && _zip);
}

bool Bundle::Available() {
  const std::lock_guard lock(_mutex);
  if (_zip || _shipped) return true;
  const auto bytes = Files::Read(_path);
  // The hash is taken only while no handle is open, so later calls return early.
  if (bytes && HashOf(*bytes) == _hash) _zip = zip_open(_path.c_str(), ZIP_RDONLY, nullptr);
  if (bytes && !_zip) {
    Log::Warning("The cached bundle ", file, " is damaged and will be downloaded again");
    Files::Remove(_path);
  }
  return _zip;
}

void Bundle::Store(const std::string& bytes) {
  // Checked before either way of storing, so wrong bytes reach neither the disk nor memory.
  if (HashOf(bytes) != _hash) throw std::runtime_error("the download of " + file + " is cut short or altered");
  if (!Files::CanWrite()) return KeepInMemory(bytes);
  if (!Files::Write(_path, bytes) || !Available()) throw std::runtime_error("cannot store " + file);
}

// Where nothing can be written, a download serves this run from memory.
void Bundle::KeepInMemory(const std::string& bytes) {
  const std::lock_guard lock(_mutex);
  if (_zip) return;
  _inMemory = bytes;
  zip_error_t error;
  zip_error_init(&error);
  // The zero leaves the buffer ours: libzip reads from it in place, so it must stay unchanged for
  // as long as the handle is open.
  zip_source_t* source = zip_source_buffer_create(_inMemory.data(), _inMemory.size(), 0, &error);
  _zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  // A successful open takes the source over; after a failed one it is still ours to free.
  if (source && !_zip) zip_source_free(source);
  zip_error_fini(&error);
  if (!_zip) throw std::runtime_error("cannot open " + file);
}

void Bundle::Evict() {
  const std::lock_guard lock(_mutex);
  if (_shipped) return;
  // The handle goes before the buffer and the file that it may be reading from.
  if (_zip) zip_discard(std::exchange(_zip, nullptr));
  std::string().swap(_inMemory);
  Files::Remove(_path);
}

std::string Bundle::Read(const std::string& key) {
  constexpr zip_uint64_t kLargestEntry = 256 << 20;
  const std::lock_guard lock(_mutex);
  if (!Available() || !_zip) throw std::runtime_error("the bundle \"" + name + "\" is not on the device");
  zip_stat_t facts;
  // The size limit, 268435456 bytes, is tested before a buffer of the listed size is allocated.
  const bool listed = zip_stat(_zip, key.c_str(), 0, &facts) == 0 && facts.size <= kLargestEntry;
  zip_file_t* entry = listed ? zip_fopen_index(_zip, facts.index, 0) : nullptr;
  std::string bytes(entry ? facts.size : 0, '\0');
  // An empty entry reads 0 of 0 bytes and counts as whole; a missing one has no handle and throws
  // below.
  const bool whole = entry && zip_fread(entry, bytes.data(), bytes.size()) == std::ssize(bytes);
  if (entry) zip_fclose(entry);
  if (!whole) throw std::runtime_error("the bundle \"" + name + "\" lacks \"" + key + "\"");
  return bytes;
}

}  // namespace engine
