#pragma once

#include "engine/widgets/button.h"

// Asks for consent to the privacy policy and the two terms. Only its OK button closes it.
class PolicyPopup final : public engine::Component {
 public:
  static constexpr auto TemplatePath = "PolicyScene/Prefabs/PolicyCanvas";
  static constexpr auto AgreedKey = "policy_agree";

  static void Open(std::function<void(bool)> answer);

  void OnClickCheck(bool ticked);
  void OnClickConfirm();

  inline static engine::Ref<PolicyPopup> Instacne;

 private:
  static constexpr int nMaxCheckCount = 3;

  void SetPopup();
  void SetChild();
  void SetCheckList();
  void BindBtnCallback(const engine::Ref<engine::Object>& row, engine::Action openPage);

  std::function<void(bool)> result;
  engine::Ref<engine::Object> rootPopup;
  engine::Ref<engine::Button> confirmButton;
  int nCheckCount = 0;
};
