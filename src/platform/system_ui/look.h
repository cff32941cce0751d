#pragma once

#include "engine/core/event.h"
#include "engine/objects/node.h"

// The plain look of what belongs to the system rather than to the app.
namespace platform::look {

inline constexpr auto kText = engine::Color::Rgb(0x1f2733);
inline constexpr auto kQuietText = engine::Color::Rgb(0x566173);
inline constexpr auto kAccent = engine::Color::Rgb(0x1769d1);
inline constexpr auto kWell = engine::Color::Rgb(0xe9eef5);
inline constexpr auto kProblem = engine::Color::Rgb(0xc22b3a);

// A canvas above everything the app draws, which scene changes leave alone. `build` fills it.
engine::Ref<engine::Object> OpenLayer(const std::string& name, int order, const engine::Template::Build& build);
engine::Node Box(engine::Node node, float width, float height, engine::Color color);
// A text of this width that is as high as its lines.
engine::Node Paragraph(engine::Node node, const std::string& text, float width, engine::TextStyle style);
engine::Node Button(engine::Node node, const std::string& label, float width, bool primary, engine::Action action);

}  // namespace platform::look
