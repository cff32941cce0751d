/*
 * Turns the command line into WalkOptions and hands them to one of the driver's entry points,
 * whose answer becomes the exit code. Walks register themselves in Walk::All() while file-scope
 * objects are built, so the table is filled before main looks a name up. The words hear, judge,
 * harness and list are taken first, and any other must be a registered walk.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/desktop.h"
#include "tests/playthrough/driver/hearing.h"
#include "tests/playthrough/driver/walk.h"

using playthrough::Temper;
using playthrough::Walk;

// The try spans the whole body, so an exception that reaches main, such as the one for an unknown
// walk, ends as a message and exit code 2.
int main(int argc, char** argv) try {
  playthrough::WalkOptions options;
  std::string screen = "1920x1080";
  std::vector<std::string> recordings;
  uint64_t seed = 1;
  const std::map<std::string, Temper> tempers{
      {"careful", Temper::Careful}, {"clumsy", Temper::Clumsy}, {"idle", Temper::Idle}};
  CLI::App cli("Plays Gubblefin English as a child would");
  cli.add_option("walk", options.walk, "The walk to play, \"list\", \"hear\", \"judge\" or \"harness\"")->required();
  cli.add_option("recordings", recordings, "For \"hear\": sound files to transcribe; for \"judge\": FILE=PHRASE pairs");
  cli.add_option("--seed", seed, "Repeats a run");
  cli.add_option("--screen", screen, "The screen's size")->type_name("WxH");
  cli.add_option("--language", options.engine.device.language, "The device's language, such as ko");
  cli.add_option("--child", options.temper, "How the child plays")->transform(CLI::CheckedTransformer(tempers));
  cli.add_option("--shots", options.shotsDir, "Save a picture at each step")->type_name("DIR");
  cli.add_option("--rounds", options.rounds, "Makes monkey, kills and mutations that many times as long");
  cli.add_flag("--timing", options.timing, "Draw every frame and measure the main thread's work");
  // Returns from main by itself on a bad option or after printing the help.
  CLI11_PARSE(cli, argc, argv);

  if (options.walk == "hear") return playthrough::Hear(recordings);
  if (options.walk == "judge") return playthrough::Judge(recordings);
  if (options.walk == "harness") return Walk::CheckHarness(options);
  if (options.walk == "list") {
    for (const auto& [name, lives] : Walk::All()) std::cout << name << '\n';
    return 0;
  }
  if (!Walk::All().contains(options.walk)) throw std::runtime_error("there is no walk " + options.walk);
  std::tie(options.engine.width, options.engine.height) = app::ParseScreenSize(screen);
  // Must be set before Run, since walks dereference it to derive a seed for each life: with 1,
  // kills counts up from 1000.
  options.engine.seed = seed;
  if (options.engine.device.language == "ko") options.engine.device.country = "KR";
  if (options.timing || !options.shotsDir.empty()) options.engine.display = engine::EngineOptions::Display::Offscreen;
  return Walk::Run(options);
} catch (const std::exception& failure) {
  std::cerr << "playthrough: " << failure.what() << '\n';
  return 2;
}
