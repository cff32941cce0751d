/*
 * Requests one video record at start and logs a reduced copy of it as indented JSON, or the
 * message if the request fails. The copy is put together field by field, so other parts of the
 * reply do not reach the log.
 */
#include "shell/test_scenes/play_list.h"

#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"

using engine::Json;

namespace {

// Goes by the given keys and not by what the reply holds, so the record has the same shape for
// each reply.
Json TextFields(const Json& from, std::initializer_list<const char*> keys) {
  Json record;
  for (const char* key : keys) record.Set(key, from[key].TextOr());
  return record;
}

// The reply as a GFNWPLAYLIST. Its cookie holds the headers' names, never the signed values.
Json PlayListRecord(const Json& reply) {
  return Json::Object(
      {{"id", reply["id"].IntOr(0)},
       {"prev", reply["prev"].TextOr()},
       {"next", reply["next"].TextOr()},
       {"info", TextFields(reply["info"], {"code", "title", "identifyKeyword", "duration", "key", "thumbnailImage",
                                           "childVideoInfos", "currentLocale", "usableLocales"})},
       {"signedUrl", reply["signedUrl"].TextOr()},
       {"cookie", Json::Object({{"CloudFront_Policy", "CloudFront-Policy"},
                                {"CloudFront_Key_Pair_ID", "CloudFront-Key-Pair-ID"},
                                {"CloudFront_Signature", "CloudFront-Signature"}})},
       {"rawMenu", reply["rawMenu"].TextOr()}});
}

}  // namespace

void PlayList::Start() {
  // Neither callback captures anything, so a reply that comes after the component is gone touches
  // no dead object.
  engine::RestClient::Get({.url = engine::Settings::Text("content_test_root") + "/api/v3/videos/1"})
      .Then([](const Json& reply) { engine::Log::Info("data", PlayListRecord(reply).Dump(2)); },
            [](const std::string& message) { engine::Log::Error("[Exception] ", message); });
}
