/*
 * Turns the pages of the book file into templates, in file order, and into one narration table
 * with the same indices.
 */
#include "activities/ebook/ebook_data.h"

#include "activities/ebook/page_template.h"
#include "engine/assets/assets.h"

namespace TheTolvenzaCompany::Ebook {

EbookData::EbookData(const engine::Json& json) : BaseActivityData(json) {
  const auto book = engine::Assets::Get<engine::Json>(json["book"].Text());
  for (const engine::Json& page : book["pages"].Items()) {
    const std::string scene = page["scene"].TextOr(book["scene"].Text());
    // The builder runs later, so it captures the scene name and the page by value.
    lstGroups.push_back(
        {engine::Str("page_", lstGroups.size()), [=](engine::Node root) { BuildPage(root, scene, page); }});
  }
  narrationGroups.push_back(std::make_shared<NarrationTextGroup>(book["pages"]));
}

}  // namespace TheTolvenzaCompany::Ebook
