#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"

// Turns the pages of a `kit::WordPopup` on the same object. The close button shows on the last page only.
class WordPager final : public engine::Component {
 public:
  // The page's word is the picture's name without "img_".
  void AddPage(engine::Sprite picture);

  // Any of the three buttons was pressed; raised before the other two events.
  engine::Event<> onButton;
  engine::Event<int> onPage;
  // The pop-up is hidden by then.
  engine::Event<> onClose;

 private:
  void Awake() override;
  void Turn(int pages);
  void Close();
  void ShowPage() const;

  std::vector<engine::Sprite> _pictures;
  int _page = 0;
};
