/*
 * Keeps a stock of dots, so that placing one seldom has to create an object. PlaceDot takes a dot
 * out, and hiding it sends it back through OnDisable. Awake must have built the pool and set
 * Instance before a dot is placed.
 */
#include "ai/writing/hint/ai_writing_hint_object_pool.h"

#include "ai/writing/ai_writing_parameter.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingHintPooledObject::OnDisable() {
  // Passes over a dot that is already back, and one that has not been given its pool yet.
  if (!isInPool && _objectPool && _objectPool->Running()) _objectPool->ObjectPool().Release(this);
}

void AIWritingHintObjectPool::Awake() {
  Instance = this;
  _objectPool.emplace(engine::ObjectPool<Dot>::Options{.create = [this] { return CreatePooledObject(); },
                                                       .onGet = [this](Dot& dot) { OnGetFromPool(dot); },
                                                       .onRelease = OnReleaseToPool,
                                                       .onDestroy = OnDestroyPooledObject,
                                                       .defaultCapacity = _defaultCapacity,
                                                       .maxSize = _maxSize});
}

void AIWritingHintObjectPool::Start() {
  // Makes 20 dots in advance and releases each at once, so the first ones placed come from the
  // stock.
  for (size_t i = 0; i < _defaultCapacity; ++i) _objectPool->Release(CreatePooledObject());
}

void AIWritingHintObjectPool::PlaceDot(engine::Vec3 position, const engine::Ref<engine::Object>& parent) {
  engine::Object& dot = _objectPool->Get()->Owner();
  dot.SetParent(parent, false);
  // Set after the parent, so the change of parent cannot move the dot away from its place.
  dot.SetPosition(position);
}

AIWritingHintObjectPool::Dot AIWritingHintObjectPool::CreatePooledObject() {
  const Dot dot = engine::Instantiate(_hintPooledObjectPrefab, &Owner())->Get<AIWritingHintPooledObject>();
  // Without this handle OnDisable would do nothing, and the dot would never return to the stock.
  dot->_objectPool = this;
  return dot;
}

void AIWritingHintObjectPool::OnGetFromPool(Dot& dot) const {
  // Dots are reused across the steps, so their look is set at each get. Before the free writing
  // they take the tracing colour, are maskable and sort at 0; during it they take the hint colour,
  // are not maskable and sort at 15.
  const bool isTracing = !AIWritingParameter::IsStartAIWriting;
  const auto renderer = dot->Owner().Get<engine::SpriteRenderer>();
  renderer->color = isTracing ? _tracingColor : _hintColor;
  renderer->maskable = isTracing;
  dot->Owner().sortingOrder = isTracing ? 0 : 15;
  // Cleared before the dot is shown, so that hiding it from then on counts as a return.
  dot->isInPool = false;
  dot->Owner().SetActive(true);
}

void AIWritingHintObjectPool::OnReleaseToPool(Dot& dot) {
  // The flag has to come first: SetActive(false) leads to OnDisable, which would release the dot a
  // second time if it still read false.
  dot->isInPool = true;
  dot->Owner().SetActive(false);
}

}  // namespace TheTolvenzaCompany::AIWriting
