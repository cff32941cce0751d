#pragma once

#include <optional>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/object_pool.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingHintObjectPool;

// A dot of the trail or of the hint. It goes back to its pool when it, or something above it, is hidden.
class AIWritingHintPooledObject final : public engine::Component {
 public:
  engine::Ref<AIWritingHintObjectPool> _objectPool;
  bool isInPool = false;

 private:
  void OnDisable() override;
};

class AIWritingHintObjectPool final : public engine::Component {
 public:
  using Dot = engine::Ref<AIWritingHintPooledObject>;

  static inline engine::Ref<AIWritingHintObjectPool> Instance;

  engine::ObjectPool<Dot>& ObjectPool() { return *_objectPool; }
  // In the colour of the current step.
  void PlaceDot(engine::Vec3 position, const engine::Ref<engine::Object>& parent);

  engine::Template _hintPooledObjectPrefab;
  engine::Color _tracingColor, _hintColor;

 private:
  static constexpr size_t _defaultCapacity = 20;
  static constexpr size_t _maxSize = 1000;

  void Awake() override;
  void Start() override;
  Dot CreatePooledObject();
  void OnGetFromPool(Dot& dot) const;
  static void OnReleaseToPool(Dot& dot);
  static void OnDestroyPooledObject(Dot& dot) { engine::Destroy(engine::Ref(&dot->Owner())); }

  std::optional<engine::ObjectPool<Dot>> _objectPool;
};

}  // namespace TheTolvenzaCompany::AIWriting
