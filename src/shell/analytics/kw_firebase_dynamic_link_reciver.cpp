/*
 * Takes in a dynamic link: stores its address, and raises the flag only when the address is not
 * empty.
 */
#include "shell/analytics/kw_firebase_dynamic_link_reciver.h"

#include <stdexcept>

#include "engine/core/log.h"

void KWFirebaseDynamicLinkReciver::OnDynamicLinkRecived(const std::string& url) {
  dynamicLinkURL = url;
  if (url.empty()) throw std::runtime_error("Dynamic link is null");
  isRecivedDynamicLink = true;
  engine::Log::Debug("[Debug] dynamic link : ", url);
}
