/*
 * Passes the three command-line paths and the usual cache folder to Build, prints its answer, and
 * turns an exception into a message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "output/build.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: content_builder CONTENT_FOLDER ICONS_JSON OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    fmt::print("{}\n", content::Build(argv[1], argv[2], argv[3], content::Cache(content::Cache::UsualFolder())));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
