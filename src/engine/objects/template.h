#pragma once

#include <functional>
#include <string>

#include "engine/objects/object.h"

namespace engine {

class Node;

// A recipe for a tree of objects.
struct Template {
  using Build = std::function<void(Node root)>;

  std::string name;
  Build build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the whole tree, names its root `name` + "(Clone)", and only then wakes its components.
Ref<Object> Instantiate(const Template& recipe, Ref<Object> parent = {});
Ref<Object> Instantiate(const Template& recipe, Vec3 worldPosition, Ref<Object> parent = {});

// Copies a live tree, without listeners or routines. Throws if one of its components is not `kCopyable`.
Ref<Object> Instantiate(const Ref<Object>& original, Ref<Object> parent = {});

}  // namespace engine
