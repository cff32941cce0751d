/*
 * Switches a category icon between its selected and its default look and announces taps on it. A
 * tap selects the cell at once and then raises the static event with its id; resetting the other
 * cells is left to whoever listens.
 */
#include "lessons/library/category_cell_view_script.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite_renderer.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/touch/touch_reciever.h"

using Kestrowind::Dev::TouchReciever;

void CategoryCellViewScript::Start() {
  // The template's own picture is the selected one. It must be read before SetToDefaultStatus
  // replaces it, or the selected look would be lost.
  if (const auto renderer = Owner().Get<engine::SpriteRenderer>()) _selectedImg = renderer->GetSprite();
  if (const auto receiver = Owner().Get<TouchReciever>())
    receiver->onTouchEnd.AddListener(this, &CategoryCellViewScript::OnClick);
  SetToDefaultStatus();
}

void CategoryCellViewScript::SetImageSprite(const engine::Sprite& sprite) {
  const auto renderer = Owner().Get<engine::SpriteRenderer>();
  // An empty sprite is ignored, so the cell keeps the picture it has.
  if (renderer && sprite) renderer->SetSprite(sprite);
}

void CategoryCellViewScript::SetToDefaultStatus() {
  SetImageSprite(defaultImg);
  EnableAnimation(false);
}

void CategoryCellViewScript::SetToSelectedStatus() {
  SetImageSprite(_selectedImg);
  EnableAnimation(true);
}

void CategoryCellViewScript::EnableAnimation(bool enable) {
  if (const auto animator = Owner().Get<engine::Animator>()) animator->SetEnabled(enable);
  // The children follow the animation: the label shows on the selected cell and is hidden on the
  // others.
  DeactivateAllChildren(!enable);
}

void CategoryCellViewScript::DeactivateAllChildren(bool deactivate) {
  for (const auto& child : Owner().Children()) child->SetActive(!deactivate);
}

void CategoryCellViewScript::OnClick() {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  engine::Log::Debug("category :", CategoryId, " click");
  SetToSelectedStatus();
  CategoryCellTap.Invoke(CategoryId);
}
