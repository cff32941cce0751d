/*
 * Holds triangle meshes and named material values, and draws a mesh through the painter's quads.
 * The renderer goes through the triangles again for each material, tinted with its own colour.
 */
#include "engine/drawing/mesh.h"

#include "engine/drawing/painter.h"
#include "engine/drawing/sprite.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::Quad(Vec2 size) {
  const auto corners = Rect::Around({}, size).Corners();
  const auto uv = Painter::kWholeTexture.Corners();
  // Both triangles share the diagonal from corner 0 to corner 2.
  return std::make_shared<const Mesh>(
      Mesh{{corners.begin(), corners.end()}, {uv.begin(), uv.end()}, {0, 1, 2, 0, 2, 3}});
}

Material::Material(const Json& json) : name(json["name"].TextOr()) {
  for (const auto& [property, key] : json["textures"].Members())
    textures[property] = Sprite::Named(key.TextOr()).GetTexture();
  for (const auto& [property, value] : json["floats"].Members()) floats[property] = value.Float();
}

TexturePtr Material::GetTexture(const std::string& property) const {
  const auto found = textures.find(property);
  return found == textures.end() ? nullptr : found->second;
}

Rect MeshRenderer::LocalBounds() const {
  Rect bounds;
  for (size_t i = 0; mesh && i < mesh->vertices.size(); ++i) bounds = bounds.Including(mesh->vertices[i].Xy());
  return bounds;
}

void MeshRenderer::Draw(Painter& painter) const {
  for (const auto& material : materials) {
    const TexturePtr texture = material->GetTexture("_MainTex");
    // A material without the texture draws nothing, and one or two indexes left over at the end
    // are passed by. `uv` needs an entry for each vertex used.
    for (size_t i = 0; texture && mesh && i + 2 < mesh->triangles.size(); i += 3) {
      std::array<Vec2, 4> corners, uv;
      for (size_t corner = 0; corner < 4; ++corner) {
        // The painter takes four corners, so the third is repeated: indexes 4, 7, 9 become 4, 7,
        // 9, 9.
        const int vertex = mesh->triangles[i + std::min<size_t>(corner, 2)];
        corners[corner] = mesh->vertices[vertex].Xy();
        uv[corner] = mesh->uv[vertex];
      }
      painter.Quad(texture, corners, uv, color);
    }
  }
}

}  // namespace engine
