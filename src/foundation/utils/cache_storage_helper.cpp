/*
 * Fetches a texture through the engine's cached request, which is bound on first use, and hands it
 * on only if one came.
 */
#include "foundation/utils/cache_storage_helper.h"

#include "engine/web/web.h"

void CacheStorageHelper::Init() { _request = engine::Web::GetCachedTexture; }

engine::Routine CacheStorageHelper::CorRequestTexture(std::string url, TextureAction received) {
  if (!_request) Init();
  const engine::TexturePtr texture = co_await _request(url);
  if (texture && received) received(texture);
}
