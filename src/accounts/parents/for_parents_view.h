#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"

// The page of the parents' area. It is filled once; signing in or out opens the scene again.
class ForParentsView final : public engine::Component {
 public:
  void LoginButtonClick();
  static void OpenShowProfilePage();
  // These are behind the parental gate.
  static void OpenLink(std::string url);
  static void OpenTerms();
  static void OpenPrivacy();
  static void OpenTermsApp();
  static void OpenOLS();
  static void OpenCustomerService();
  static bool IsLanguageKorean();

  engine::Sprite headerImg, defaultHeaderImg;
  engine::Ref<engine::Object> loginBtn;

 private:
  // The area is upright, and whichever scene follows it is not.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FillHeader(bool signedIn) const;
  engine::Routine CorUpdateUIByLogin();
};

// Marks the page's account line.
class ForParentProfile final : public engine::Component {};
