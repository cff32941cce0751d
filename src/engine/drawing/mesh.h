#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/texture.h"

namespace engine {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  // Three vertex indexes to a triangle.
  std::vector<int> triangles;

  // Centred, in the x-y plane.
  static std::shared_ptr<const Mesh> Quad(Vec2 size = {1, 1});
};

// Named values that say how something is drawn or painted. As a data asset:
// {"type": "Material", "textures": {"_MainTex": "a/sprite"}, "floats": {"_Scale": 1}}
class Material final : public DataAsset {
 public:
  explicit Material(std::string name = {}) : name(std::move(name)) {}
  explicit Material(const Json& json);

  TexturePtr GetTexture(const std::string& property) const;

  std::string name;
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, float> floats;
  std::map<std::string, std::vector<float>> floatArrays;
  std::map<std::string, Vec4> vectors;
  std::map<std::string, Color> colors;
  std::set<std::string> keywords;
};

// Draws the mesh once for each material, with that material's "_MainTex".
class MeshRenderer final : public Graphic {
 public:
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace engine
