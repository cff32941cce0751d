#pragma once

#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {

// The flags through which the activity's managers work together, and the names of its sounds.
struct AIWritingParameter final {
  // The free writing is the current step.
  static inline bool IsStartAIWriting = false;
  static inline bool IsStartLowerAIWriting = false;
  // The child has drawn since the board was last cleared.
  static inline bool IsUserDrawed = false;
  // The board takes no more strokes for this letter.
  static inline bool isEndAIWriting = false;

  static constexpr const char *BGM = "aw_bgm", *OPENING = "aw_opening";
  static constexpr const char *AW_01 = "aw_01", *AW_02 = "aw_02", *AW_03 = "aw_03", *AW_04 = "aw_04";
  static constexpr const char *TRANS_01 = "aw_trans_01", *TRANS_02 = "aw_trans_02";
  static constexpr const char *APPEAR = "aw_appear", *TOOL = "aw_tool", *TRACE = "aw_trace";
  static constexpr const char *ENDING = "aw_ending", *DONE = "aw_done";
  static constexpr const char *SAVE = "aw_save", *DELETE = "aw_delete", *HINTICON = "aw_hinticon";
  static constexpr const char *OUT = "aw_out", *HINT = "aw_hint", *RIGHT = "aw_right";
  static constexpr const char *R_06 = "r_06", *R_08 = "r_08", *R_30 = "r_30";
  static constexpr const char *R_22 = "r_22", *R_31 = "r_31", *R_19 = "r_19";
  static constexpr const char *R_26 = "r_26", *R_27 = "r_27", *R_28 = "r_28";
};

// Points each handle at the object's component of its type: the managers all sit on the activity's root.
template <class... Components>
void TakeFrom(const engine::Object& object, engine::Ref<Components>&... handles) {
  ((handles = object.Get<Components>()), ...);
}

}  // namespace TheTolvenzaCompany::AIWriting
