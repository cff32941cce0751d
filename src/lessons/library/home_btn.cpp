/*
 * Leads from the library back to the map through LibraryManager::MoveToMain, with a click
 * animation and a sound on the home button.
 */
#include "lessons/library/home_btn.h"

#include "engine/animation/animator.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/library/library_manager.h"

void HomeBtn::BackButtonClick() {
  const auto animator = Owner().Get<engine::Animator>();
  if (!animator) return;
  animator->Rebind();
  animator->Play("click");
  // MoveToMain leaves the row offsets alone, so they are dropped here and the next visit starts
  // with its rows unscrolled.
  LibraryManager::Instance()->contentsOffsetDic.clear();
  SoundController::Instance()->PlaySound(UISoundNames::BackBtn);
  LibraryManager::Instance()->MoveToMain();
}

void Navigationbar::BackButtonClick() { LibraryManager::Instance()->MoveToMain(); }
