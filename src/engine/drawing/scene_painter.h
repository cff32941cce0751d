#pragma once

#include <SDL_render.h>

#include <optional>
#include <vector>

#include "engine/drawing/draw_order.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/texture_data.h"

namespace engine {

// Turns the scene's graphics into batches of triangles. For the engine alone.
class ScenePainter final : public Painter {
 public:
  // A picture of the screen's size to draw into, made when it is first asked for. One that `turns` has room
  // for the screen either way round, in its top left corner, so that turning the screen makes no new one.
  class Layer {
   public:
    explicit Layer(bool turns = false) : _turns(turns) {}
    ~Layer() { Free(); }
    SDL_Texture* Get(SDL_Renderer* renderer);
    void Free();

   private:
    bool _turns;
    SDL_Texture* _texture = nullptr;
    Vec2 _size;
  };

  explicit ScenePainter(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Null is the window.
  void Paint(SDL_Texture* target);
  // Draws a little in every way that painting does. The software driver makes its code for each way the
  // first time it is used, some milliseconds each, which is better spent before the first frame.
  void Warm(SDL_Texture* target);

  void Quad(const TexturePtr& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
            Color color) override;
  float PixelScale() const override { return std::max(_toScreen.x.Length(), _toScreen.y.Length()); }

  Layer picture{true};
  Layer masked;

 private:
  void PaintAll(SDL_Texture* target);
  void PaintView(const Camera& camera, const std::vector<DrawItem>& items);
  void PaintItem(const DrawItem& item, Rect within);
  void PaintMasked(const SpriteMask& mask, std::span<const DrawItem* const> items);
  void FillScreenRect(SDL_Texture* texture, Rect rect, Color color);
  void Add(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, Color color);
  // The part of the quad that one strip of its texture covers.
  void AddStrip(const Texture::Data::Strip& strip, int height, const std::array<Vec2, 4>& corners,
                const std::array<Vec2, 4>& uv, Color color);
  void SetClip(Rect clip);
  void SetBlend(SDL_BlendMode blend);
  void SetTarget(SDL_Texture* target);
  void Flush();

  SDL_Renderer* _renderer;
  SDL_Texture* _target = nullptr;
  bool _waitForPictures = false;
  bool _lacksPictures = false;
  // Once a first try lacks a picture, it is painted again; the rest of the try only looks for pictures.
  bool Looking() const { return _lacksPictures && !_waitForPictures; }
  Rect _screen;
  Rect _clip;
  Affine _worldToScreen;
  Affine _toScreen;
  float _alpha = 1;

  SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
  SDL_Texture* _texture = nullptr;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace engine
