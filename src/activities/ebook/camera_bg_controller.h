/*
 * Tints the camera's background when the book starts and turns it white again when the component
 * is disabled.
 */
#pragma once

#include <string>

#include "engine/drawing/camera.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Ebook {

// Colours what lies behind the pages.
class CameraBGController final : public engine::Component {
 public:
  explicit CameraBGController(std::string hexColor) : hexColor(std::move(hexColor)) {}

 private:
  void Start() override {
    const auto own = engine::Find("UICamera");
    camera = own ? own->Get<engine::Camera>() : engine::Camera::Main();
    // The digits come without the `#`, as in `fffaf0`; text that does not parse gives white.
    camera->backgroundColor = engine::Color::Parse("#" + hexColor).value_or(engine::kWhite);
  }
  void OnDisable() override {
    if (camera) camera->backgroundColor = engine::kWhite;
  }

  std::string hexColor;
  engine::Ref<engine::Camera> camera;
};

}  // namespace TheTolvenzaCompany::Ebook
