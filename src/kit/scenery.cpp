/*
 * Turns JSON sheets into trees of sprite nodes and fits scenery to the screen. `Sheet` makes a
 * node for each piece, lets `DressPiece` apply its attributes, and then hangs pieces below their
 * parents; `Backdrop` and `Sea` build on it. Three components do the fitting from `LateUpdate`:
 * `Cover` grows a backdrop, `WidthFitter` shrinks a layout, and `ViewWidener` changes the main
 * camera's least half width until it is disabled.
 */
#include "kit/scenery.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/grouping.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace kit {

using namespace engine;

namespace {

constexpr Vec2 kBackdropSize{3360, 1440};
// Anchored pieces are drawn where they belong on a screen this wide.
constexpr float kDrawnWidth = 2560;

// Grows its object until a backdrop covers the parent.
class Cover final : public Component {
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 room = Owner().Parent()->Size();
    // A parent of 2560 by 1800 needs 1800 / 1440 = 1.25, as its width asks for less than 1. The
    // size then becomes 2048 by 1440, which at that scale is the parent's again, so anchored
    // pieces still find its edges.
    const float scale = std::max({1.f, room.x / kBackdropSize.x, room.y / kBackdropSize.y});
    Owner().SetLocalScale(scale);
    Owner().SetSize(room / scale);
  }
};

class WidthFitter final : public Component {
 public:
  explicit WidthFitter(float width) : _width(width) {}

  void Fit() const { Owner().SetLocalScale(std::min(1.f, Owner().Parent()->Size().x / _width)); }

 private:
  void LateUpdate() override { Fit(); }

  float _width;
};

// Games place things by world position, which the canvas follows, so the camera only steps back.
class ViewWidener final : public Component {
 public:
  explicit ViewWidener(float halfWidth) : _halfWidth(halfWidth) {}

 private:
  void OnEnable() override { LateUpdate(); }
  // The camera may come after the node.
  void LateUpdate() override {
    // Goes further just once per activation: a second pass would store the widened value in
    // `_before` and lose the one to give back.
    if (_camera || !(_camera = Camera::Main())) return;
    _before = _camera->minHalfWidth;
    _camera->minHalfWidth = _halfWidth;
  }
  void OnDisable() override {
    if (_camera) _camera->minHalfWidth = _before;
    _camera = nullptr;
  }

  float _halfWidth, _before = 0;
  Ref<Camera> _camera;
};

// To and fro, turning at each end. Swimmers are drawn facing left.
Clip SwimAbout(float seconds) {
  const float half = seconds / 2;
  // Over 15 seconds it swims left until 7.5 and then back, turning in the last 0.4 of each half,
  // so that it faces the way it goes.
  return Clip(seconds)
      .Loop()
      .MoveX({160, -160, 160})
      .With(Bob(16, seconds / 5))
      .ScaleX({{half - 0.4f, 1}, {half, -1}, {seconds - 0.4f, -1}, {seconds, 1}});
}

Clip MotionNamed(const std::string& name, float pace) {
  if (name == "sway") return Sway(4, 3.6f * pace);
  if (name == "bob") return Bob(16, 2.8f * pace);
  if (name == "drift") return Clip(16 * pace).Loop().MoveX({-60, 60, -60});
  if (name == "swim") return SwimAbout(15 * pace);
  if (name == "spin") return Spin(24 * pace);
  if (name == "pulse") return Pulse(2.4f * pace, 1.06f);
  if (name == "twinkle") return Twinkle(2.6f * pace);
  throw std::runtime_error("there is no motion \"" + name + "\"");
}

Vec2 PlaceOf(const Json& piece) { return {piece["at"][0].Float(), piece["at"][1].Float()}; }

void DressPiece(Node node, const Json& piece, int index) {
  node.Sprite(piece["sprite"].Text());
  if (piece["hidden"].TextOr() == "true") node.Alpha(0);
  if (piece.Has("anchor")) {
    const bool left = piece["anchor"].Text() == "left";
    // Sheet positions count from the middle, anchored ones from an edge 1280 away: x = -1100 on
    // the left becomes 180 from that edge.
    node.Anchor(left ? anchor::kLeft : anchor::kRight).At(PlaceOf(piece) + Vec2{kDrawnWidth / (left ? 2 : -2), 0});
  }
  if (piece.Has("motion")) {
    // The golden ratio spreads the pieces' rhythms evenly.
    const float spread = std::fmod(0.618f * static_cast<float>(index), 1.f);
    // The first piece has index 1, which gives a phase of 0.618 and a pace of about 1.05; the
    // second gets 0.236 and 0.89.
    node.Animate(MotionNamed(piece["motion"].Text(), 0.8f + 0.4f * spread)).Get<Animator>()->phase = spread;
  }
}

}  // namespace

Node MainCamera(Node root) { return root.Child("Main Camera").Tag("MainCamera").With<Camera>(); }

Node Sheet(Node node, const std::string& key) {
  // Held until the end, because `pieces` refers into this document.
  const std::shared_ptr<const Json> kept = Assets::Kept(key);
  const Json& sheet = *kept;
  const std::vector<Json>& pieces = sheet["pieces"].Items();
  std::vector<Node> nodes;
  for (const Json& piece : pieces) {
    nodes.push_back(node.Child(piece["id"].Text()).At(PlaceOf(piece)));
    DressPiece(nodes.back(), piece, static_cast<int>(nodes.size()));
  }
  if (std::ranges::none_of(pieces, [](const Json& piece) { return piece.Has("parent"); })) return node;

  // A piece may move with a parent that is drawn over it, so the drawing's order is spelled out.
  for (size_t i = 0; i < pieces.size(); ++i) {
    nodes[i].Order(static_cast<int>(i));
    if (!pieces[i].Has("parent")) continue;
    const size_t parent =
        std::ranges::find(pieces, pieces[i]["parent"], [](const Json& piece) { return piece["id"]; }) - pieces.begin();
    // An unknown parent id gives an index past the end, and `at` throws on it.
    nodes[i]->SetParent(nodes.at(parent), false);
    // Both places are in sheet coordinates: a piece at {300, 50} with a parent at {200, 80} gets
    // the local place {100, -30}.
    nodes[i].At(PlaceOf(pieces[i]) - PlaceOf(pieces[parent]));
  }
  return node.With<SortingGroup>();
}

Node Backdrop(Node node, const std::string& key) {
  return Sheet(node.Order(SortingLayer::Background).With<Cover>(), key);
}

Node Sea(Node node, const std::string& key) {
  Bubbles(Backdrop(node, key).Child("bubbles"));
  return node;
}

Node FitWidth(Node node, float width) {
  // Fits at once, rather than waiting for the first `LateUpdate`.
  node.Add<WidthFitter>(width)->Fit();
  return node;
}

Node WidenView(Node node, float halfWidth) { return node.With<ViewWidener>(halfWidth); }

}  // namespace kit
