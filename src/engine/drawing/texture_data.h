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

  // A run of rows of one size on the card. Beside a neighbour it holds that one's nearest row as well, so
  // that smooth drawing across the seam blends the right colours.
  struct Strip {
    SDL_Texture* texture = nullptr;
    // The rows it stands for.
    int firstRow = 0;
    int rows = 0;
    // The rows it holds.
    int heldFrom = 0;
    int held = 0;
  };

  // One size of the texture. A lazy one's pixels wait here until they are all on the card, a strip at a
  // time, so that no frame has to send a whole large picture.
  struct Level {
    Bitmap waiting;
    std::vector<Strip> strips;
    int height = 0;
    // When a drawing last asked for this size.
    double wanted = 0;

    bool Ready() const { return !strips.empty() && waiting.pixels.empty(); }
    // Let go of before it was sent, as nothing drew at this size.
    bool Dropped() const { return strips.empty() && waiting.pixels.empty(); }
  };

  // Lets go, over the next frames, of lazy textures that have not been drawn since then and are not drawn
  // until their turn comes. Of the others, the sizes still waiting to be sent that no drawing has asked
  // for since then are let go at once; one that is asked for later is decoded again.
  static void UnloadUnusedSince(double time);
  // The textures on the card that pictures let go of before then and no other has taken since are freed
  // over the next frames.
  static void FreeSparesKeptBefore(double time);
  static size_t SpareBytes();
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
  void StartDecoding();
  void DropUnwantedSince(double time);
  // The size that suits a drawing `area` screen pixels large, or the nearest one on the card so far.
  const Level& OnCard(SDL_Renderer* renderer, float area, bool premultiplied);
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
  // Its pixels go once the card has them all.
  bool sealed = false;
};

}  // namespace engine
