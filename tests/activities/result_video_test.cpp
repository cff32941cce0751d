/*
 * Checks which addresses and cookie parts a video reply may carry, and how the three parts are
 * joined into one cookie.
 */
#include "activities/video/result_video.h"

#include <gtest/gtest.h>

namespace TheTolvenzaCompany::Song {
namespace {

TEST(ResultVideo, OnlyWebAddressesAndOneLineCookiesAreSafe) {
  const ResultVideo sound{"https://example.org/a.mp4", "p", "k", "s"};
  EXPECT_TRUE(sound.IsSafe());
  EXPECT_EQ(sound.Cookie(), "CloudFront-Policy=p;CloudFront-Key-Pair-Id=k;CloudFront-Signature=s");
  // Each case spoils one field of a good reply. A line break in a cookie part would begin another
  // header line, so all three parts are tried with one.
  for (const ResultVideo& video : {ResultVideo{"file:///etc/passwd", "p", "k", "s"},
                                   {"concat:http://a|b", "p", "k", "s"},
                                   {"", "p", "k", "s"},
                                   {sound.url, "p\r\nHost: x", "k", "s"},
                                   {sound.url, "p", "k\n", "s"},
                                   {sound.url, "p", "k", "s\r"}}) {
    EXPECT_FALSE(video.IsSafe()) << video.url << video.Cookie();
  }
}

}  // namespace
}  // namespace TheTolvenzaCompany::Song
