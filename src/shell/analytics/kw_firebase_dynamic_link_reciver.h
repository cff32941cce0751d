#pragma once

#include <string>

// Holds the last dynamic link until the home map has dealt with it.
class KWFirebaseDynamicLinkReciver final {
 public:
  // Throws for a link without an address.
  static void OnDynamicLinkRecived(const std::string& url);
  static bool IsRecivedDynamicLink() { return isRecivedDynamicLink; }
  static void SetRecivedDynamicLink(bool recived) { isRecivedDynamicLink = recived; }
  static const std::string& GetDynamicURLString() { return dynamicLinkURL; }

 private:
  inline static std::string dynamicLinkURL;
  inline static bool isRecivedDynamicLink = false;
};
