#pragma once

#include <string>

#include "engine/core/json.h"

namespace TheTolvenzaCompany::Song {

// The server's answer: where a video is, and the signed cookie that opens it.
struct ResultVideo {
  static ResultVideo From(const engine::Json& json) {
    return {json["url"].TextOr(), json["policy"].TextOr(), json["key_pair_id"].TextOr(), json["signature"].TextOr()};
  }

  std::string Cookie() const {
    return "CloudFront-Policy=" + policy + ";CloudFront-Key-Pair-Id=" + key_pair_id +
           ";CloudFront-Signature=" + signature;
  }

  // A line break would start another header, and another scheme could open a file on the device.
  bool IsSafe() const {
    constexpr std::string_view kBreaks("\r\n\0", 3);
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           (url + Cookie()).find_first_of(kBreaks) == std::string::npos;
  }

  std::string url, policy, key_pair_id, signature;
};

}  // namespace TheTolvenzaCompany::Song
