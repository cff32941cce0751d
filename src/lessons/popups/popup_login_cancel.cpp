/*
 * Leads from the popup's button through the parental gate to the sign-in, each step started by the
 * answer to the one before. A refused gate or a failed sign-in ends the chain without LoginAction.
 */
#include "lessons/popups/popup_login_cancel.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/membership/results.h"
#include "foundation/utils/utils.h"

using Kestrowind::Tvz::MembershipManager;
using KWMembership::Data::BooleanResultData;
using KWMembership::Data::TVZCallbackResult;
using TheTolvenzaCompany::English::UI::Popup;
using TheTolvenzaCompany::English::Utils::Utils;

void PopupLoginCancel::OnButtonAction() {
  Popup::OnButtonAction();
  MembershipManager::ShowKidsLock([](const BooleanResultData& gate) {
    if (!gate.result) return;
    MembershipManager::Login([](const TVZCallbackResult& login) {
      if (login.Succeeded()) Utils::Instance()->LoginAction();
    });
  });
}
