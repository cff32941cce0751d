#pragma once

#include <memory>
#include <vector>

#include "activities/ebook/narration_text_group.h"
#include "engine/objects/template.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Ebook {

// A picture book, read from the book file that the activity names. Page 0 is the cover.
class EbookData final : public BaseActivityData {
 public:
  explicit EbookData(const engine::Json& json);

  // Null outside the book.
  const engine::Template* GetGroup(int index) const { return HasPage(index) ? &lstGroups[index] : nullptr; }
  int GetGroupCount() const { return static_cast<int>(lstGroups.size()); }
  const std::vector<engine::Template>& GetListPage() const { return lstGroups; }
  // One table serves all pages.
  std::shared_ptr<NarrationTextGroup> GetNarrationGroup(int index) const {
    return HasPage(index) ? narrationGroups.front() : nullptr;
  }

 private:
  bool HasPage(int index) const { return index >= 0 && index < GetGroupCount(); }

  std::vector<engine::Template> lstGroups;
  std::vector<std::shared_ptr<NarrationTextGroup>> narrationGroups;
};

}  // namespace TheTolvenzaCompany::Ebook
