/*
 * Reads the command line and then either runs the app with its window or, given --serve, runs the
 * local services alone until a signal ends them. Defaults come first and the options overwrite
 * them; a standard exception ends as one message on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/app.h"
#include "app/desktop.h"
#include "engine/storage/settings.h"
#include "local_services/local_services.h"

namespace {

void ServeUntilInterrupted(const std::string& dataDir, int port) {
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Blocked before the services exist, so that threads they start inherit the mask and the signal
  // stays pending for sigwait instead of ending the process.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  const local_services::LocalServices services(
      {.dataFolder = dataDir, .contentFolder = engine::Engine::DefaultContentDir(), .port = port});
  std::cout << "Serving at " << services.Root() << std::endl;
  int signal = 0;
  // Returning from here destroys the services.
  sigwait(&endings, &signal);
}

CLI::Validator TwoLetters() {
  // An empty answer means the code is accepted.
  return {[](const std::string& code) {
            return code.size() == 2 && std::isalpha(code[0]) && std::isalpha(code[1]) ? ""
                                                                                      : code + " is not two letters";
          },
          ""};
}

}  // namespace

int main(int argc, char** argv) try {
  engine::EngineOptions options{.dataDir = app::DefaultDataDir(),
                                .display = engine::EngineOptions::Display::Window,
                                .title = "Gubblefin English",
                                .device = app::DesktopFacts()};
  std::string settings, screen, scene;
  int port = 0;
  CLI::App cli(options.title);
  cli.add_option("--data-dir", options.dataDir, "Where progress and downloads are kept")->type_name("DIR");
  cli.add_option("--settings", settings, "A JSON file of settings")->type_name("FILE");
  cli.add_option("--screen", screen, "The window's size, such as 1920x1080")->type_name("WxH");
  cli.add_option("--language", options.device.language, "The device's language, such as ko")->check(TwoLetters());
  cli.add_option("--country", options.device.country, "The device's country, such as KR")->check(TwoLetters());
  cli.add_option("--link", options.device.link, "The link that opens the app")->type_name("URL");
  cli.add_option("--scene", scene, "Start in this scene")->type_name("NAME");
  cli.add_option("--serve", port, "Run the local services alone, without a window")
      ->type_name("PORT")
      ->check(CLI::Range(1, 65535));
  // Help is not a failure and goes out through CLI11; other parse errors travel on to the catch at
  // the end of main.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  }
  if (!screen.empty()) std::tie(options.width, options.height) = app::ParseScreenSize(screen);
  // Loaded before App is made, which fills in the settings still missing.
  if (!settings.empty()) engine::Settings::Load(settings);

  // 0 means --serve was not given, as the option accepts 1 to 65535.
  if (port != 0) {
    ServeUntilInterrupted(options.dataDir, port);
  } else {
    app::App app(options);
    app.Start(scene);
    app.GetEngine().Run();
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "gubblefin: " << failure.what() << '\n';
  return 1;
}
