/*
 * Moves bodies, keeps dynamic ones out of walls, reports contacts and answers point, box and mesh
 * queries. `Step` must keep its order: velocities first, then `HoldBodies` to correct the moves,
 * and only then the search for touching pairs, so that contacts reflect the corrected places.
 * `contacts` remembers the pairs of the last step and compares them with the new ones to tell
 * enter, stay and exit apart.
 */
#include "engine/physics/physics.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/mesh.h"
#include "engine/objects/object.h"
#include "engine/objects/registry.h"
#include "engine/physics/shape.h"

namespace engine {

// The pairs of colliders that touch, and the calls that tell their components.
class Contacts final {
 public:
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  void Replace(std::vector<Pair> touching) {
    const std::vector<Pair> before = std::exchange(_touching, std::move(touching));
    // Exits are told without asking whether the colliders still run, so disabling one collider
    // still gives the other side its exit.
    for (const Pair& pair : before) {
      if (!Holds(_touching, pair)) Tell(pair, &Component::OnTriggerExit, &Component::OnCollisionExit);
    }
    for (const Pair& pair : _touching) {
      if (!pair.first->Running() || !pair.second->Running()) continue;
      if (Holds(before, pair)) {
        Tell(pair, &Component::OnTriggerStay, &Component::OnCollisionStay);
      } else {
        Tell(pair, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
      }
    }
  }

 private:
  using TriggerHook = void (Component::*)(Collider&);
  using CollisionHook = void (Component::*)(const Collision&);

  // Matches a pair in either order, since re-enabling a collider moves it in the running list and
  // can swap the two.
  static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::any_of(
        pairs, [&](const Pair& p) { return p == pair || (p.first == pair.second && p.second == pair.first); });
  }

  static void Tell(const Pair& pair, TriggerHook onTrigger, CollisionHook onCollision) {
    if (!pair.first || !pair.second) return;
    const bool trigger = pair.first->isTrigger || pair.second->isTrigger;
    for (const auto& [own, other] : {pair, Pair{pair.second, pair.first}}) {
      auto listeners = own->Owner().GetAll<Component>();
      // A body on a parent hears the contacts of colliders below it; if it shares the collider's
      // object, its components are already listed and must not be told twice.
      if (const auto body = own->Body(); body && &body->Owner() != &own->Owner()) {
        std::ranges::copy(body->Owner().GetAll<Component>(), std::back_inserter(listeners));
      }
      for (const Ref<Component>& listener : listeners) {
        // The list was gathered before the hooks ran, and one of them may have stopped a later
        // listener.
        if (!listener->Running()) continue;
        Guarded(
            [&] { return listener->Owner().Path(); },
            [&, &other = other] { trigger ? ((*listener).*onTrigger)(*other) : ((*listener).*onCollision)({other}); });
      }
    }
  }

  std::vector<Pair> _touching;
};

namespace {

Contacts contacts;

// Holds raw pointers, so it must not outlive a call to component hooks; `Step` makes references of
// them before `Replace` tells anyone.
struct Placed {
  Collider* collider;
  Rigidbody* body;
  Shape shape;
};

// Bodies are few, so this is far quicker than asking each object for one.
Rigidbody* BodyAbove(const Object& object) {
  Rigidbody* nearest = nullptr;
  for (Rigidbody* body : RunningOnes<Rigidbody>()) {
    // A body found within the nearest so far lies deeper and takes its place, whatever the order
    // of the list.
    if (object.IsWithin(body->Owner()) && (!nearest || body->Owner().IsWithin(nearest->Owner()))) nearest = body;
  }
  return nearest;
}

std::vector<Placed> PlaceColliders() {
  std::vector<Placed> placed;
  placed.reserve(RunningOnes<Collider>().size());
  for (Collider* collider : RunningOnes<Collider>())
    placed.push_back({collider, BodyAbove(collider->Owner()), Shape(*collider)});
  return placed;
}

// Walks the body's shapes along `move`, which they have already made, and answers how far the walls set them back.
Vec2 SetBack(const Rigidbody& body, Vec2 move, const std::vector<Placed>& placed) {
  constexpr float kStride = 0.05f;
  constexpr float kMaxStrides = 1000;
  // A move of 0.12 gives 2.4, so 3 strides of 0.04. A move of 100 hits the cap and takes 1001
  // strides of about 0.1.
  const int strides = static_cast<int>(std::min(move.Length() / kStride, kMaxStrides)) + 1;
  // The shapes already stand at the end of the move, so the shift starts back at its beginning and
  // reaches about zero if no wall interferes. Pushes out of walls add up and later strides
  // continue from there, which keeps the part of the move that runs along a wall.
  Vec2 shift = -move;
  for (int stride = 0; stride < strides; ++stride) {
    shift += move / static_cast<float>(strides);
    for (const Placed& own : placed) {
      if (own.body != &body || own.collider->isTrigger) continue;
      for (const Placed& wall : placed) {
        if (!wall.body && !wall.collider->isTrigger) shift += own.shape.WayOut(shift, wall.shape);
      }
    }
  }
  return shift;
}

std::vector<Ref<Collider>> Touching(const Shape& probe, uint32_t layerMask) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : RunningOnes<Collider>()) {
    // The layer is a bit number and must be below 32: layer 3 passes a mask of 8.
    if ((layerMask >> collider->Owner().layer & 1) && Shape(*collider).Touches(probe)) found.emplace_back(collider);
  }
  if (found.size() > 1) {
    DrawOrder::RankAll();
    // Highest rank first, which is why `OverlapPoint` can take the front; equal ranks keep the
    // order of enabling.
    std::ranges::stable_sort(found, std::greater(),
                             [](const auto& collider) { return DrawOrder::RankOf(collider->Owner()); });
  }
  return found;
}

std::optional<Vec2> TextureCoordAt(const Mesh& mesh, Vec2 point) {
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    const Vec2 origin = mesh.vertices[a].Xy();
    const Affine triangle{mesh.vertices[b].Xy() - origin, mesh.vertices[c].Xy() - origin, origin};
    // The shares are the weights of corners b and c. With corner coordinates (0, 0), (1, 0) and
    // (0, 1) in `uv`, a share of (0.25, 0.5) gives (0.25, 0.5). A negative share, or a sum above 1
    // beyond a little rounding slack, lies outside, and a triangle without area is skipped.
    const Vec2 share = triangle.Inverse() * point;
    if (triangle.x.Cross(triangle.y) == 0 || share.x < 0 || share.y < 0 || share.x + share.y > 1.0001f) continue;
    return Affine{mesh.uv[b] - mesh.uv[a], mesh.uv[c] - mesh.uv[a], mesh.uv[a]} * share;
  }
  return {};
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  return Touching(Shape({{point}}, {}), layerMask);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, uint32_t layerMask) {
  const auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? Ref<Collider>() : all.front();
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(Vec2 center, Vec2 size, uint32_t layerMask) {
  return Touching(Shape(BoxCollider(size, center).LocalOutline(), {}), layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, Vec2 screenPoint) {
  const Vec2 point = camera.ScreenToWorldPoint(screenPoint).Xy();
  std::vector<RaycastHit> hits;
  for (const auto& collider : FindAllOfType<MeshCollider>()) {
    if (!collider->Running()) continue;
    const auto uv = TextureCoordAt(*collider->mesh, collider->Owner().ToLocal(point));
    // Each hit goes to the front, so the result reverses the order of the search, and `Raycast`
    // answers the last collider found.
    if (uv) hits.insert(hits.begin(), {collider, {point, collider->Owner().Position().z}, *uv});
  }
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Camera& camera, Vec2 screenPoint) {
  const auto hits = RaycastAll(camera, screenPoint);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::HoldBodies() {
  for (Rigidbody* body : RunningOnes<Rigidbody>()) {
    Object& object = body->Owner();
    // After `Teleport` the first call only records the place. Kinematic bodies are recorded as
    // well, so one that turns dynamic is measured from its latest place.
    if (body->kind == Rigidbody::Kind::Dynamic && body->_placed && object.LocalPosition() != body->_lastPlace) {
      const Vec2 localMove = (object.LocalPosition() - body->_lastPlace).Xy();
      const Vec2 move = object.Parent() ? object.Parent()->LocalToWorld().Direction(localMove) : localMove;
      object.Translate(SetBack(*body, move, PlaceColliders()));
    }
    body->_lastPlace = object.LocalPosition();
    body->_placed = true;
  }
}

void Physics::Step() {
  for (Rigidbody* body : RunningOnes<Rigidbody>()) {
    if (body->velocity != Vec2{}) body->Owner().Translate(body->velocity * Time::kFixedDelta);
  }
  HoldBodies();

  // A body held by a wall rests against it, and that counts as touching.
  constexpr float kRestingGap = 0.01f;
  // Contacts need a body, so without one nothing is placed, yet `Replace` still runs and tells the
  // exits.
  const std::vector<Placed> placed = RunningOnes<Rigidbody>().empty() ? std::vector<Placed>() : PlaceColliders();
  std::vector<Contacts::Pair> touching;
  for (const Placed& mover : placed) {
    if (!mover.body) continue;
    for (const Placed& other : placed) {
      // Two colliders with bodies meet twice in these loops, and the address test keeps one
      // meeting: for places 0 and 1, (0, 1) stays and (1, 0) is dropped. One without a body is
      // never the mover, so its pair comes up once anyway.
      if (other.body == mover.body || (other.body && &other < &mover)) continue;
      const float reach = mover.collider->isTrigger || other.collider->isTrigger ? 0 : kRestingGap;
      if (mover.shape.Touches(other.shape, reach)) touching.emplace_back(mover.collider, other.collider);
    }
  }
  contacts.Replace(std::move(touching));
}

// Forgets the pairs without telling any exit.
void Physics::Reset() { contacts = {}; }

}  // namespace engine
