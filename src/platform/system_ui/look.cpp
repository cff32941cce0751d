/*
 * Builds the shared pieces of the system's own screens: a layer to hold them, and the boxes,
 * paragraphs and buttons on it. Button starts from Box, while Paragraph measures its own text.
 */
#include "platform/system_ui/look.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace platform::look {

using namespace engine;

Ref<Object> OpenLayer(const std::string& name, int order, const Template::Build& build) {
  const auto layer = Instantiate(Template{name, [&](Node root) {
                                            root.With<CanvasScaler>(Vec2{1500, 1440});
                                            root.With<Canvas>(Canvas::Mode::Overlay).Order(SortingLayer::System, order);
                                            build(root);
                                          }});
  layer->SetName(name);
  KeepAcrossScenes(layer);
  return layer;
}

Node Box(Node node, float width, float height, Color color) {
  return node.Size(width, height).Image("system/box").Tint(color);
}

Node Paragraph(Node node, const std::string& text, float width, TextStyle style) {
  constexpr float kTallest = 800;
  node.Size(width, kTallest).Text(text, style);
  return node.Size(width, std::min(kTallest, node.Get<Text>()->PreferredSize().y + 4));
}

Node Button(Node node, const std::string& label, float width, bool primary, Action action) {
  Box(node, width, 148, primary ? kAccent : kWell);
  node.Child("label").Stretch({20, 8, 20, 8}).Text(label, {.size = 54, .color = primary ? kWhite : kAccent});
  // The engine's type needs its full name, since plain Button means this function here.
  node.Add<engine::Button>()->onClick.AddListener(std::move(action));
  return node;
}

}  // namespace platform::look
