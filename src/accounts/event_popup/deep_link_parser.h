#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// Reads the query of a link to the app's own scheme.
class DeepLinkParser final {
 public:
  // Runs the action first. Throws for a link that is not an absolute address.
  DeepLinkParser(const std::string& url, const engine::Action& setRecivedDynamicLinkAction);
  DeepLinkParser(bool recivedDynamicLink, const std::string& deepLinkURL,
                 const engine::Action& setRecivedDynamicLinkAction)
      : DeepLinkParser(deepLinkURL, setRecivedDynamicLinkAction) {
    isRecivedDynamicLink = recivedDynamicLink;
  }

  void ParsingURLQuery();
  // Whether there was a link, with a query.
  bool IsVaildAction() const { return isVaildAction; }
  void SetVaildState(bool valid) { isVaildAction = valid; }

  std::map<std::string, std::string> diQuerys;
  bool isRecivedDynamicLink = false;

 private:
  std::string deepLinkURI;
  bool isVaildAction = false;
};

struct EventPopupAction final {
  // When set, it is handed the links to the app's own scheme.
  static inline std::function<void(const std::string&)> selfURLSchemeAction;
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
