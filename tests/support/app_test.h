#pragma once

#include "local_services/local_services.h"
#include "tests/support/engine_test.h"

// As `EngineTest`, with the app's scenes and templates, and the local services behind the default settings.
class AppTest : public EngineTest {
 protected:
  explicit AppTest(engine::EngineOptions options = {});

  void Restart();
  // Clicks the active object at that path, and lets its answer arrive.
  void Press(const std::string& path);
  static std::string TextAt(const std::string& path);
  // Saves a picture in the folder $GUBBLEFIN_SHOTS, if that is set.
  void Shot(const std::string& name);

  const local_services::LocalServices services;
};
