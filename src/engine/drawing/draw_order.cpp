/*
 * Walks the tree of active objects and lists what to draw, from back to front. `Visit` hands a
 * `DrawItem` down by value, so layer, order, alpha, clip, mask and camera pass from parent to
 * child without reaching siblings. `Sorted` then orders the whole list by layer and order. The
 * same walk serves two ends: `Collect` lists running graphics, while `RankAll` lists each active
 * object once to number it.
 */
#include "engine/drawing/draw_order.h"

#include <span>

#include "engine/drawing/camera.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/grouping.h"
#include "engine/objects/world.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

enum DrawRole { kGraphic, kSortingGroup, kSpriteMask, kRectMask, kCanvasGroup, kCanvas, kNoRole };

// The casts run in turn and the first match wins. `Visit` stores the answer in the component, so
// this search is made once for each.
DrawRole RoleOf(Component* component) {
  if (detail::As<Graphic>(component)) return kGraphic;
  if (detail::As<SortingGroup>(component)) return kSortingGroup;
  if (detail::As<SpriteMask>(component)) return kSpriteMask;
  if (detail::As<RectMask>(component)) return kRectMask;
  if (detail::As<CanvasGroup>(component)) return kCanvasGroup;
  return detail::As<Canvas>(component) ? kCanvas : kNoRole;
}

void SortBackToFront(std::span<DrawItem> items) {
  const auto key = [](const DrawItem& item) { return std::pair(item.layer, item.order); };
  // The sort is stable, so items with equal keys keep the order of the walk: parents behind
  // children, earlier siblings behind later ones. The check spares a sort when nothing is out of
  // place.
  if (!std::ranges::is_sorted(items, {}, key)) std::ranges::stable_sort(items, {}, key);
}

const Camera* OnlyViewer(const Canvas& canvas) {
  const Ref<Camera> camera = canvas.EffectiveCamera();
  // Null means no single viewer: a world canvas leaves the choice to each camera's culling mask. A
  // canvas without a camera falls to the overlay, whatever its mode.
  return !camera ? &Camera::Overlay() : canvas.mode == Canvas::Mode::World ? nullptr : camera.Get();
}

}  // namespace

bool DrawItem::SeenBy(const Camera& viewer) const {
  // An item bound to a camera ignores culling masks. Otherwise the layer picks the bit: layer 3
  // needs bit 3, the value 8, to be set.
  return camera ? camera == &viewer : &viewer != &Camera::Overlay() && (viewer.cullingMask >> object->layer & 1);
}

void DrawOrder::Visit(Object& object, DrawItem item, bool everyObject, std::vector<DrawItem>& items) {
  item.object = &object;
  item.layer = object.sortingLayer.value_or(item.layer);
  item.order = object.sortingOrder.value_or(item.order);
  item.alpha *= object._pose.alpha;
  // A mask found on this object is held back until its own graphics are added, so it applies to
  // the children alone.
  const SpriteMask* maskBelow = item.mask;
  bool group = false;
  for (const auto& component : object._components) {
    // A negative role means not yet looked up. It is kept apart from `_running`, which can change
    // from one walk to the next.
    if (component->_drawRole < 0) component->_drawRole = RoleOf(component.get());
    const int role = component->_running ? component->_drawRole : kNoRole;
    group |= role == kSortingGroup;
    if (role == kSpriteMask) maskBelow = static_cast<const SpriteMask*>(component.get());
    if (role == kCanvas) item.camera = OnlyViewer(static_cast<const Canvas&>(*component));
    if (role == kCanvasGroup) {
      item.alpha *= static_cast<const CanvasGroup&>(*component).alpha;
      item.takesPointer &= static_cast<const CanvasGroup&>(*component).blocksRaycasts;
    }
    if (role == kRectMask) {
      const Rect own = object.LocalToWorld().BoundsOf(object.LocalRect());
      // Without a clip from above, the object's own rectangle is the clip; otherwise the two are
      // intersected, so a nested mask can only narrow it.
      item.clip = item.clip.value_or(own).Intersection(own);
    }
  }
  // Alpha multiplies down the tree, so nothing below an invisible object can show. Ranking goes
  // on, because invisible objects need a rank too.
  if (item.alpha <= 0 && !everyObject) return;

  // An index, not an iterator, as the list may move in memory while the children add to it.
  const size_t first = items.size();
  // Copied before the order is set to 0, since the group's outer place is needed again at the end.
  const DrawItem asOnePiece = item;
  if (group) item.order = 0;
  if (everyObject) items.push_back(item);
  for (const auto& component : object._components) {
    if (everyObject || component->_drawRole != kGraphic || !component->_running) continue;
    DrawItem& added = items.emplace_back(item);
    added.graphic = static_cast<Graphic*>(component.get());
    if (!added.graphic->maskable) added.mask = nullptr;
  }
  item.mask = maskBelow;
  for (const auto& child : object._children) {
    if (child->_active) Visit(*child, item, everyObject, items);
  }
  if (!group) return;
  const auto inside = std::span(items).subspan(first);
  SortBackToFront(inside);
  // Members are sorted among themselves, then all take the group's own place. In a group of order
  // 5, children of order 2 and -1 end up around its own graphic at 0, then all carry 5, and the
  // later stable sort keeps them together.
  for (DrawItem& member : inside) std::tie(member.layer, member.order) = std::tie(asOnePiece.layer, asOnePiece.order);
}

const std::vector<DrawItem>& DrawOrder::Sorted(bool everyObject) {
  // One list for each mode, so ranking does not overwrite what `Collect` returned. The reference
  // stays good until the next call in the same mode, which clears the list but reuses its memory.
  static std::vector<DrawItem> lists[2];
  std::vector<DrawItem>& items = lists[everyObject];
  items.clear();
  for (const auto& root : World::Get().Roots()) {
    if (root->_active) Visit(*root, {}, everyObject, items);
  }
  SortBackToFront(items);
  return items;
}

const std::vector<DrawItem>& DrawOrder::Collect() { return Sorted(false); }

std::vector<const Camera*> DrawOrder::Viewers() {
  std::vector<const Camera*> viewers;
  for (const Ref<Camera>& camera : Camera::All()) viewers.push_back(camera.Get());
  // Comes last whatever the depths of the others, so the overlay is drawn over them.
  viewers.push_back(&Camera::Overlay());
  return viewers;
}

void DrawOrder::RankAll() {
  int rank = 0;
  // Inactive objects are not visited and keep the rank they had.
  for (const DrawItem& item : Sorted(true)) item.object->_drawRank = rank++;
}

}  // namespace engine
