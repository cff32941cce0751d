#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/drawing/texture.h"
#include "engine/objects/object.h"
#include "engine/routines/task.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// Title, message, the two labels and the two actions.
using AlertBuilder = std::function<void(std::string, std::string, std::optional<std::string>,
                                        std::optional<std::string>, engine::Action, engine::Action)>;

// Shows an event's "dialog": an alert, or a picture with two hot spots. Its buttons keep it alive.
class EventPopupDraw final : public std::enable_shared_from_this<EventPopupDraw> {
 public:
  explicit EventPopupDraw(engine::Json dialog) : joEventPopupDialogType(std::move(dialog)) {}

  void DrawPopup(const AlertBuilder& builder);
  void CreateAlertEventPopup(const AlertBuilder& builder);
  engine::Task<> CreateImageEventPopup();
  // The rectangles are picture pixels from its top left corner, y down.
  void CreateImage(const engine::TexturePtr& texture, engine::Rect okRect, engine::Rect closeRect);
  void OnOKBtn() { Answer(true); }
  void OnCloseBtn() { Answer(false); }

  // With true for OK.
  engine::Event<bool> onClickPopup;

 private:
  void Answer(bool isOK);

  engine::Json joEventPopupDialogType;
  engine::Ref<engine::Object> eventPopupObj;
  // Two fingers can press both hot spots in one frame.
  bool _answered = false;
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
