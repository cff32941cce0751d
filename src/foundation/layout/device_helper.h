/*
 * Answers questions about the device from its model name and reports the screen's width and height
 * as separate floats.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"

class DeviceHelper final {
 public:
  static constexpr std::array foldableModels{"SM-F900", "SM-F916", "SM-F926", "SM-F936", "SM-F946"};
  static constexpr std::array iphonesModelsForSong{"iPhone10,6", "iPhone10,4", "iPhone10,5"};

  static bool CheckFoldableDevice() { return std::ranges::any_of(foldableModels, IsModel); }
  static bool CheckiPhoneDevices() { return std::ranges::any_of(iphonesModelsForSong, IsModel); }
  static bool IsIos() { return IsModel("iPhone") || IsModel("iPad"); }
  static float GetScreenWidth() { return engine::Screen::Size().x; }
  static float GetScreenHeight() { return engine::Screen::Size().y; }

 private:
  /* Matches any part of the model name, so a listed model with a suffix still counts, and "iPhone"
     covers every name that contains it. */
  static bool IsModel(const char* model) { return engine::Contains(engine::Application::Device().model, model); }
};
