/*
 * Paints the scene with SDL, camera by camera and from back to front. `PaintAll` hands each
 * camera's items to `PaintView`, which sends them to `PaintItem` or, for a run under one mask, to
 * `PaintMasked`. A graphic's `Draw` comes back through `Quad`, which places the corners on the
 * screen, chooses the texture and queues triangles with `Add`. The queue shares one texture, clip,
 * blend mode and target, so a change to any of them must `Flush` first.
 */
#include "engine/drawing/scene_painter.h"

#include "engine/core/guard.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/grouping.h"
#include "engine/drawing/texture_data.h"
#include "engine/runtime/screen.h"

namespace engine {
namespace {

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// All colours on the graphics card have their alpha multiplied in, so that edges do not darken.
const SDL_BlendMode kBlendOver = Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// Adds nothing of the source and multiplies what is there by the source's alpha, in all four
// channels.
const SDL_BlendMode kBlendKeepInside = Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

// Pictures this near the screen are decoded ahead, as a share of its height.
constexpr float kLookAhead = 0.5f;

struct Corner {
  Vec2 at;
  Vec2 uv;
};
// A triangle cut by two lines has five corners at most.
struct Polygon {
  std::array<Corner, 8> corners;
  size_t size = 0;
  void Add(const Corner& corner) { corners[size++] = corner; }
};

// The part of a convex polygon where `side` times the texture's v is at most `side` times `limit`.
Polygon Below(const Polygon& polygon, float limit, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size; ++i) {
    const Corner &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.size];
    const float overA = side * (a.uv.y - limit), overB = side * (b.uv.y - limit);
    if (overA <= 0) kept.Add(a);
    // Both tests are strict, so a corner right on the limit, already kept above, is not added
    // twice.
    if ((overA < 0 && overB > 0) || (overA > 0 && overB < 0)) {
      // With limit 0.5 and side 1, an edge from v 0.25 to 0.75 gives -0.25 and 0.25, so it is cut
      // at share 0.5.
      const float share = overA / (overA - overB);
      kept.Add({Lerp(a.at, b.at, share), Lerp(a.uv, b.uv, share)});
    }
  }
  return kept;
}

Rect WholePixels(Rect rect) {
  return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

}  // namespace

// With `_turns` the layer is a square of the longer side, 1280 by 1280 for a screen of 1280 by
// 720, and is kept while it is wide enough. Otherwise it must match the screen exactly, since
// `FillScreenRect` finds its place in a layer by screen position.
SDL_Texture* ScenePainter::Layer::Get(SDL_Renderer* renderer) {
  const float side = std::max(Screen::Size().x, Screen::Size().y);
  const Vec2 size = _turns ? Vec2{side, side} : Screen::Size();
  const bool fits = _turns ? size.x <= _size.x : size == _size;
  if (!fits) Free();
  if (!_texture) {
    _size = size;
    _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.x),
                                 static_cast<int>(size.y));
  }
  return _texture;
}

void ScenePainter::Layer::Free() {
  if (_texture) SDL_DestroyTexture(std::exchange(_texture, nullptr));
}

void ScenePainter::Paint(SDL_Texture* target) {
  // The first try only starts decoding the pictures it lacks, side by side; a second one waits for them.
  _waitForPictures = _lacksPictures = false;
  PaintAll(target);
  _waitForPictures = true;
  // The second pass starts again with the first camera's clearing, so nothing of the incomplete
  // picture shows through.
  if (_lacksPictures) PaintAll(target);
}

// Draws a small triangle with each combination of blend mode, texture or none, and clip or none,
// so that what the card prepares at first use is prepared here. It goes past the queue and leaves
// `target` set and drawn on; the next `PaintAll` sets its target and clears it.
void ScenePainter::Warm(SDL_Texture* target) {
  SDL_Texture* sample = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
  const std::array<Pixel, 4> white{
      {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}};
  SDL_UpdateTexture(sample, nullptr, white.data(), 2 * sizeof(Pixel));
  SDL_SetRenderTarget(_renderer, target);
  const SDL_Color tint{255, 255, 255, 128};
  const std::array<SDL_Vertex, 3> corner{{{{0, 0}, tint, {0, 0}}, {{16, 0}, tint, {1, 0}}, {{0, 16}, tint, {0, 1}}}};
  const SDL_Rect part{0, 0, 8, 8};
  for (const SDL_BlendMode blend : {kBlendOver, kBlendKeepInside, SDL_BLENDMODE_NONE}) {
    for (SDL_Texture* texture : {static_cast<SDL_Texture*>(nullptr), sample}) {
      for (const SDL_Rect* clip : {static_cast<const SDL_Rect*>(nullptr), &part}) {
        SDL_RenderSetClipRect(_renderer, clip);
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_RenderGeometry(_renderer, texture, corner.data(), static_cast<int>(corner.size()), nullptr, 0);
      }
    }
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
  // Reading makes the card finish.
  Pixel pixel;
  const SDL_Rect first{0, 0, 1, 1};
  SDL_RenderReadPixels(_renderer, &first, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_DestroyTexture(sample);
}

void ScenePainter::PaintAll(SDL_Texture* target) {
  _screen = {{}, Screen::Size()};
  // `_screen` must be set before this, because `SetTarget` resets the clip to it.
  SetTarget(_target = target);
  SetBlend(kBlendOver);
  // This is a reference into the draw order, so nothing drawn below may change the scene.
  const std::vector<DrawItem>& items = DrawOrder::Collect();
  for (bool first = true; const Camera* camera : DrawOrder::Viewers()) {
    const bool clears = camera->backgroundColor && camera != &Camera::Overlay();
    // The first camera clears even without a background colour, to black; later ones draw over
    // what is there unless they have one.
    if (std::exchange(first, false) || clears) {
      // Quads still queued would otherwise reach the card after the clearing and show on top of
      // it.
      Flush();
      const Pixel color = Pixel::From(camera->backgroundColor.value_or(kBlack));
      SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, 255);
      SDL_RenderClear(_renderer);
    }
    PaintView(*camera, items);
  }
  Flush();
}

void ScenePainter::PaintView(const Camera& camera, const std::vector<DrawItem>& items) {
  _worldToScreen = camera.WorldToScreen();
  std::vector<const DrawItem*> run;
  const auto endRun = [&] {
    if (!run.empty()) PaintMasked(*run[0]->mask, run);
    run.clear();
  };
  for (const DrawItem& item : items) {
    if (!item.SeenBy(camera)) continue;
    // An unmasked item has a null mask and so ends a run too, before it is drawn itself; that
    // keeps the order. Masks A, A, none, A make two runs of A.
    if (!run.empty() && run[0]->mask != item.mask) endRun();
    if (item.mask) {
      run.push_back(&item);
    } else {
      PaintItem(item, _screen);
    }
  }
  endRun();
}

void ScenePainter::PaintItem(const DrawItem& item, Rect within) {
  // `Quad` reads `_toScreen` and `_alpha`, so both must be in place before `Draw`.
  _toScreen = _worldToScreen * item.object->LocalToWorld();
  _alpha = item.alpha;
  Guarded([&] { return "drawing " + item.object->Path(); },
          [&] {
            // On a screen 720 high the margin is 360 pixels. Items inside it but off the screen
            // still draw: `Quad` finds them hidden and just prefetches their pictures.
            if (!_toScreen.BoundsOf(item.graphic->LocalBounds()).Overlaps(_screen.Grown(kLookAhead * _screen.Height())))
              return;
            SetClip(item.clip ? within.Intersection(WholePixels(_worldToScreen.BoundsOf(*item.clip))) : within);
            item.graphic->Draw(*this);
          });
}

void ScenePainter::PaintMasked(const SpriteMask& mask, std::span<const DrawItem* const> items) {
  const Affine maskToScreen = _worldToScreen * mask.Owner().LocalToWorld();
  const Rect inner = mask.LocalBounds();
  const Rect area = WholePixels(maskToScreen.BoundsOf(inner)).Intersection(_screen);
  if (area.Empty() || !mask.sprite) return;
  // `Add` queues nothing in this state, so the layer would be wasted work. The items are still
  // walked, for `Quad` to prefetch the pictures they need.
  if (Looking()) {
    for (const DrawItem* item : items) PaintItem(*item, area);
    return;
  }

  SDL_Texture* layer = masked.Get(_renderer);
  SetTarget(layer);
  // The layer still holds what an earlier mask left. Blending a clear colour over that would
  // change nothing, so it is written without blending.
  SetBlend(SDL_BLENDMODE_NONE);
  FillScreenRect(nullptr, area, kClear);
  SetBlend(kBlendOver);
  for (const DrawItem* item : items) PaintItem(*item, area);

  // The last item may have left a narrower clip, which would let the mask miss part of the layer.
  SetClip(area);
  SetBlend(kBlendKeepInside);
  _toScreen = maskToScreen;
  // Otherwise the last item's alpha would fade the mask, and with it all the items.
  _alpha = 1;
  Fill(mask.sprite.GetTexture(), inner, kWhite);
  // A turned mask leaves corners of the area uncovered; a frame around it empties them.
  const auto in = inner.Corners(), out = inner.Grown(inner.Size().Length()).Corners();
  for (int side = 0, next = 1; side < 4; ++side, next = (side + 1) % 4) {
    // This calls `Add` directly, as `Quad` drops colours with no alpha. Under the blend mode set
    // above, clear multiplies the layer by 0.
    Add(nullptr, {_toScreen * in[side], _toScreen * out[side], _toScreen * out[next], _toScreen * in[next]}, {},
        kClear);
  }

  // Changing the target flushes first, so the mask and frame still land on the layer before it is
  // read below.
  SetTarget(_target);
  SetBlend(kBlendOver);
  FillScreenRect(layer, area, kWhite);
}

void ScenePainter::FillScreenRect(SDL_Texture* texture, Rect rect, Color color) {
  auto uv = rect.Corners();
  // Screen y runs upwards and the texture's v downwards: y = 180 on a height of 720 is v = 0.75.
  for (Vec2& corner : uv) corner = {corner.x / _screen.Width(), 1 - corner.y / _screen.Height()};
  Add(texture, rect.Corners(), uv, color);
}

void ScenePainter::Quad(const TexturePtr& texture, const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv,
                        Color color) {
  color.a *= _alpha;
  if (color.a <= 0) return;
  std::array<Vec2, 4> corners;
  std::ranges::transform(local, corners.begin(), [this](Vec2 point) { return _toScreen * point; });
  const Rect bounds = Rect{corners[0], corners[0]}.Including(corners[1]).Including(corners[2]).Including(corners[3]);
  const bool hidden = bounds.Intersection(_clip).Empty();
  const bool lacking = texture && !_waitForPictures && !texture->Internal().Ready();
  // A hidden picture does not call for the second pass.
  _lacksPictures |= lacking && !hidden;
  if (hidden || lacking) {
    if (texture) texture->Internal().Prefetch();
    return;
  }
  if (Looking()) return;
  // Judged by the axis that is stretched more, so that a squeezed picture stays sharp.
  const auto stretch = [&](int to) {
    // Screen pixels for the whole texture along one side: a quad 100 pixels wide that shows half
    // the picture gives 200. The lower bound avoids dividing by 0.
    return (corners[to] - corners[0]).Length() / std::max((uv[to] - uv[0]).Length(), 1e-4f);
  };
  const float squeeze = std::max(_toScreen.x.Length(), _toScreen.y.Length()) /
                        std::max(std::min(_toScreen.x.Length(), _toScreen.y.Length()), 1e-6f);
  if (!texture) return Add(nullptr, corners, uv, color);
  const auto& level = texture->Internal().OnCard(_renderer, stretch(1) * stretch(3) * squeeze, texture->premultiplied);
  if (level.strips.size() == 1) return Add(level.strips[0].texture, corners, uv, color);
  for (const auto& strip : level.strips) AddStrip(strip, level.height, corners, uv, color);
}

// Draws the part of a quad that falls into one horizontal strip of a picture stored in several
// textures. `firstRow` and `rows` bound what the strip answers for, `heldFrom` and `held` what its
// texture contains.
void ScenePainter::AddStrip(const Texture::Data::Strip& strip, int height, const std::array<Vec2, 4>& corners,
                            const std::array<Vec2, 4>& uv, Color color) {
  constexpr float kBeyond = 1e6f;
  const float rows = static_cast<float>(height);
  // The outer strips also take what lies beyond the picture's edge.
  const float low = strip.firstRow == 0 ? -kBeyond : static_cast<float>(strip.firstRow) / rows;
  const float high =
      strip.firstRow + strip.rows == height ? kBeyond : static_cast<float>(strip.firstRow + strip.rows) / rows;
  const auto [top, bottom] = std::ranges::minmax({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
  if (bottom <= low || top >= high) return;
  const auto toStrip = [&](float v) {
    // Of 4000 rows, v 0.5 is row 2000; in a strip that holds 1002 rows from 1999 on, it becomes 1
    // / 1002.
    return (v * rows - static_cast<float>(strip.heldFrom)) / static_cast<float>(strip.held);
  };
  // Most pieces of a picture lie within one strip, and need no cutting.
  if (top >= low && bottom <= high) {
    std::array<Vec2, 4> own = uv;
    for (Vec2& corner : own) corner.y = toStrip(corner.y);
    return Add(strip.texture, corners, own, color);
  }
  // Cut as triangles, since position and uv change together linearly across a triangle but need
  // not across a whole quad.
  for (const auto& triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    Polygon polygon;
    for (const int i : triangle) polygon.Add({corners[i], uv[i]});
    polygon = Below(Below(polygon, high, 1), low, -1);
    for (size_t i = 0; i < polygon.size; ++i) polygon.corners[i].uv.y = toStrip(polygon.corners[i].uv.y);
    // The kept piece is convex, so it splits into a fan from corner 0: five corners make three
    // triangles.
    for (size_t i = 1; i + 1 < polygon.size; ++i) {
      const Corner &a = polygon.corners[0], &b = polygon.corners[i], &c = polygon.corners[i + 1];
      // The repeated last corner makes the quad's second triangle empty.
      Add(strip.texture, {a.at, b.at, c.at, c.at}, {a.uv, b.uv, c.uv, c.uv}, color);
    }
  }
}

void ScenePainter::Add(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                       Color color) {
  if (Looking()) return;
  // One SDL call takes one texture. Flushing at the change, rather than sorting by texture, keeps
  // the drawing order.
  if (texture != _texture) Flush();
  _texture = texture;
  const float alpha = Clamp01(color.a);
  // Colour is multiplied by alpha to suit `kBlendOver`: full red at alpha 0.5 becomes half red
  // with half alpha.
  const Pixel tint = Pixel::From((color * alpha).WithAlpha(alpha));
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    // SDL counts y from the top, the scene from the bottom.
    _vertices.push_back({{corners[i].x, _screen.Height() - corners[i].y},
                         {tint.r, tint.g, tint.b, tint.a},
                         {Clamp01(uv[i].x), Clamp01(uv[i].y)}});
  }
}

void ScenePainter::SetClip(Rect clip) {
  // An unchanged clip returns early, so neighbouring items can share one draw call.
  if (clip == _clip) return;
  Flush();
  _clip = clip;
  // SDL wants the upper edge: a clip reaching up to 500 on a height of 720 starts at 220.
  const SDL_Rect rect{static_cast<int>(clip.min.x), static_cast<int>(_screen.Height() - clip.max.y),
                      static_cast<int>(clip.Width()), static_cast<int>(clip.Height())};
  // An empty clip is not passed on; `Quad` already drops everything against `_clip`.
  SDL_RenderSetClipRect(_renderer, clip == _screen || clip.Empty() ? nullptr : &rect);
}

void ScenePainter::SetBlend(SDL_BlendMode blend) {
  Flush();
  _blend = blend;
}

void ScenePainter::SetTarget(SDL_Texture* target) {
  Flush();
  SDL_SetRenderTarget(_renderer, target);
  SDL_RenderSetClipRect(_renderer, nullptr);
  // `_clip` must agree with the renderer, or `SetClip` would skip a change that is needed.
  _clip = _screen;
}

void ScenePainter::Flush() {
  if (_vertices.empty()) return;
  // SDL keeps the blend mode with the texture, or with the renderer for plain colour, so it is set
  // again for each batch.
  _texture ? SDL_SetTextureBlendMode(_texture, _blend) : SDL_SetRenderDrawBlendMode(_renderer, _blend);
  SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
  _vertices.clear();
}

}  // namespace engine
