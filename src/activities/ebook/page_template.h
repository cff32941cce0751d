#pragma once

#include "engine/core/json.h"
#include "engine/objects/node.h"

namespace TheTolvenzaCompany::Ebook {

// The strip at the top of a page on which the narration stands.
inline constexpr engine::Vec2 kTextStripSize{1400, 250};
inline constexpr float kTextStripY = -155;
inline constexpr int kTextStripOrder = 50;

// Builds one page of a book file on the backdrop `scene`. docs/content.md explains the fields.
void BuildPage(engine::Node root, const std::string& scene, const engine::Json& page);

}  // namespace TheTolvenzaCompany::Ebook
