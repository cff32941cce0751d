#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

// The system's alert dialogs and toasts.
class Dialogs final {
 public:
  struct Button {
    std::string label;
    engine::Action action;
  };

  // The object "NativeDialog", with the buttons "ok" and "cancel".
  static void Open(const std::string& title, const std::string& message, Button ok);
  static void Open(const std::string& title, const std::string& message, Button ok, Button cancel);
  // The object "Toast". It replaces the one before.
  static void Toast(const std::string& text, bool isLong);
};

}  // namespace platform
