/*
 * Each overload ends in `World::Construct` and differs in the callback that fills the new root: a
 * recipe, a recipe plus a position, or a live tree.
 */
#include "engine/objects/template.h"

#include "engine/objects/node.h"
#include "engine/objects/world.h"

namespace engine {

Ref<Object> Instantiate(const Template& recipe, Ref<Object> parent) {
  if (!recipe) throw std::logic_error("the template \"" + recipe.name + "\" is empty");
  return World::Get().Construct(recipe.name + "(Clone)", parent.Get(), [&](Object& root) { recipe.build(Node(root)); });
}

Ref<Object> Instantiate(const Template& recipe, Vec3 worldPosition, Ref<Object> parent) {
  const Template placed{recipe.name, [&](Node root) {
                          recipe.build(root);
                          // Set after the recipe, so it overrides a position the recipe gave the
                          // root, and still before the components wake.
                          root->SetPosition(worldPosition);
                        }};
  return Instantiate(placed, std::move(parent));
}

Ref<Object> Instantiate(const Ref<Object>& original, Ref<Object> parent) {
  return World::Get().Construct(original->Name() + "(Clone)", parent.Get(),
                                [&](Object& copy) { World::Get().Copy(*original, copy); });
}

}  // namespace engine
