#pragma once

#include "engine/core/log.h"
#include "engine/objects/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "lessons/activity/error_manager.h"

namespace TheTolvenzaCompany::Song {

// Actions for the buttons of a list of songs.
class PlayListHelper final : public engine::Component {
 public:
  void MoveVideoScene(int /*index*/) {
    engine::Scenes::Load(CommonConstant::SceneVideo);
    engine::Log::Debug("MoveVideoScene");
  }

  void HandleFailure(const std::string& message) {
    using Errors = _1_Activity::Framework::Error::ErrorManager;
    engine::Log::Error(Errors::ErrorMessage::PROGRESS_FETCH_FAILURE,
                       " code: ", Errors::ErrorCode::PROGRESS_FETCH_FAILURE, " ", message);
    English::UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
  }

 private:
  void Start() override { engine::Log::Debug("PlayListHelper Strat"); }
};

}  // namespace TheTolvenzaCompany::Song
