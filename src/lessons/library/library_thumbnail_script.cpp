/*
 * Shows one activity as a thumbnail and starts it when tapped. ResetView picks the picture and the
 * overlays from ActivityData. A tap saves the row's scroll offset and then passes the activity to
 * LibraryManager, unless it is a song and there is no internet.
 */
#include "lessons/library/library_thumbnail_script.h"

#include "accounts/wrapper/kw_membership_utils.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/library/library_manager.h"

using Kestrowind::Tvz::KWMembershipUtils;
using TheTolvenzaCompany::English::UI::PopupManager;

void LibraryThumbnailScript::ResetView() {
  // The picture comes first, since ShowPlayButton judges by its name. Without a thumbnail the
  // template's picture stays.
  if (ActivityData->thumbnail()) Owner().Get<engine::Image>()->SetSprite(ActivityData->thumbnail());
  // Hidden first because ShowPlayButton can turn the button on but not off.
  if (const auto play = GetPlayBtn()) play->SetActive(false);
  if (const auto comingSoon = GetComingSoon()) comingSoon->SetActive(ActivityData->isComingSoon());
  ShowPlayButton();
}

void LibraryThumbnailScript::ShowPlayButton() {
  const auto play = GetPlayBtn();
  if (play && (PictureIsNamed("song") || PictureIsNamed("chant") || PictureIsNamed("drama"))) play->SetActive(true);
}

bool LibraryThumbnailScript::PictureIsNamed(std::string_view part) const {
  const auto image = Owner().Get<engine::Image>();
  // The sprite's name is lowered before the search, so `part` must be in lower case: "song" is
  // found in "Song_01".
  return image && engine::Contains(engine::ToLower(image->GetSprite().Name()), part);
}

engine::Ref<engine::Object> LibraryThumbnailScript::GetChildNodeByName(std::string_view key) const {
  for (const auto& child : Owner().Children()) {
    if (engine::Contains(child->Name(), key)) return child;
  }
  return {};
}

void LibraryThumbnailScript::SaveAnchoredPosition() {
  const auto row = Owner().GetInParents<engine::ScrollView>();
  // Stored by topic id, the key under which LibraryUI::AddRow looks when it rebuilds the row.
  LibraryManager::Instance()->contentsOffsetDic[ActivityData->topicId()->id()] = row->content->AnchoredPosition();
}

void LibraryThumbnailScript::OnThumbnailClick() {
  const auto animator = Owner().Get<engine::Animator>();
  if (!animator) return;
  animator->Rebind();
  animator->Play("click");
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  if (!ActivityData) return;
  // Songs are streamed, so they need a connection at the moment of the tap. The offset is not
  // saved, as the page stays open.
  if (!KWMembershipUtils::IsEnableInternet() && IsSongContent()) {
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork);
    return;
  }
  SaveAnchoredPosition();
  LibraryManager::Instance()->StartActivity(ActivityData, false);
}
