/*
 * Answers the setting that holds the bundles' root, chosen by `isTest` at each call, so set the
 * flag first.
 */
#include "foundation/assets/addressable_asset_loader.h"

#include "engine/storage/settings.h"

namespace Tolvenza::Addressable {

std::string AddressableWrapper::remotePath() {
  const std::string root = engine::Settings::Text(isTest ? "bundle_test_root" : "bundle_root");
  engine::Log::Debug("[Debug] runtime path : ", root);
  return root;
}

}  // namespace Tolvenza::Addressable
