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

  // Lets go of lazy textures that have not been drawn since then.
  static void UnloadUnusedSince(double time);
  static void UnloadAll();

  Bitmap& Loaded();
  bool Ready() const { return !read || !levels.empty(); }
  // Starts decoding a lazy texture in the background.
  void Prefetch();
  // The copy that suits a drawing `area` screen pixels large.
  SDL_Texture* OnCard(SDL_Renderer* renderer, float area, bool opaque);
  void Unload();

  Bitmap bitmap;
  std::optional<PixelRect> changed;

  std::string name;
  std::function<std::string()> read;
  std::future<std::vector<Bitmap>> decoding;

  // Each half the size of the one before, so that small drawings stay smooth.
  std::vector<SDL_Texture*> levels;
  float fullArea = 0;
  double lastUsed = 0;
  bool listed = false;
};

}  // namespace engine
