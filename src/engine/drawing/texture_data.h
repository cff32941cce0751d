#pragma once

#include <future>
#include <optional>

#include "engine/drawing/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// A texture's pixels and its copies on the graphics card. For the engine alone.
struct Texture::Data {
  ~Data() { Unload(); }

  // One size of a lazy texture. Its pixels wait here until they are all on the card.
  struct Level {
    SDL_Texture* onCard = nullptr;
    Bitmap waiting;
    int rowsOnCard = 0;

    bool Ready() const { return onCard && waiting.pixels.empty(); }
  };

  // Lets go, over the next frames, of lazy textures that have not been drawn since then and are not drawn
  // until their turn comes.
  static void UnloadUnusedSince(double time);
  // Takes a frame's share of those.
  static void UnloadSome();
  static void UnloadAll();
  // How many bytes of pictures may reach the card until the next call; none means no limit. A picture
  // that does not fit is drawn from a smaller or larger size it has there, and sharpens in later frames.
  static void AllowUploads(std::optional<size_t> bytes);

  Bitmap& Loaded();
  bool Ready() const { return !read || !levels.empty(); }
  // Starts decoding a lazy texture in the background.
  void Prefetch();
  // The copy that suits a drawing `area` screen pixels large, or the nearest one on the card so far.
  SDL_Texture* OnCard(SDL_Renderer* renderer, float area, bool opaque);
  void Unload();

  Bitmap bitmap;
  std::optional<PixelRect> changed;

  std::string name;
  std::function<std::string()> read;
  std::future<std::vector<Bitmap>> decoding;

  // Each half the size of the one before, so that small drawings stay smooth.
  std::vector<Level> levels;
  float fullArea = 0;
  double lastUsed = 0;
  long uses = 0;
  bool listed = false;
};

}  // namespace engine
