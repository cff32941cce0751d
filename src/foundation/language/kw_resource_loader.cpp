/*
 * Builds the path of a resource in one language, or the plain path when no language is given.
 */
#include "foundation/language/kw_resource_loader.h"

#include "foundation/language/kw_language_manager.h"

namespace Kestrowind::Util {

std::string KWResourceLoader::CombineResourcePath(const std::string& path, Language language) {
  const std::string name = path.substr(path.rfind('/') + 1);
  const std::string folder = name.empty() ? path : engine::Replace(path, name, "");
  if (!language) return folder + name;
  // For Korean, "Common/btn" becomes "Common/res-ko/btn".
  const std::string translated = folder + "res-" + LanguageCode::GetCode(*language) + "/" + name;
  // The English path is returned unchecked; LoadBelow tries the plain path when nothing is found
  // there.
  return engine::Assets::Exists(translated) ? translated : folder + "res-en/" + name;
}

}  // namespace Kestrowind::Util
