/*
 * Shows one picture and its word at a time and moves between them with the buttons. Every change
 * goes through `ShowPage`, which derives the picture, the word and the visible buttons from
 * `_page`, so these cannot drift apart.
 */
#include "lessons/activity/word_pager.h"

#include "engine/core/strings.h"
#include "engine/objects/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void WordPager::Awake() {
  const engine::Node popup(Owner());
  popup["prev"].Get<engine::Button>()->onClick.AddListener(this, [this] { Turn(-1); });
  popup["next"].Get<engine::Button>()->onClick.AddListener(this, [this] { Turn(1); });
  popup["close"].Get<engine::Button>()->onClick.AddListener(this, &WordPager::Close);
}

void WordPager::AddPage(engine::Sprite picture) {
  _pictures.push_back(std::move(picture));
  // Redrawn because the page on show may no longer be the last: adding a second page swaps its
  // close button for the next button.
  ShowPage();
}

void WordPager::Turn(int pages) {
  onButton.Invoke();
  // At least one page must have been added, since the upper bound is the count minus one. With 3
  // pages, a step on from page 2 stays at 2.
  _page = std::clamp(_page + pages, 0, static_cast<int>(_pictures.size()) - 1);
  ShowPage();
  onPage.Invoke(_page);
}

void WordPager::Close() {
  onButton.Invoke();
  Owner().SetActive(false);
  onClose.Invoke();
}

void WordPager::ShowPage() const {
  const engine::Node popup(Owner());
  const bool last = _page + 1 == std::ssize(_pictures);
  popup["picture"].Get<engine::Image>()->SetSprite(_pictures.at(_page));
  popup["word"].Get<engine::Text>()->SetText(engine::Replace(_pictures[_page].Name(), "img_", ""));
  popup["prev"]->SetActive(_page > 0);
  popup["next"]->SetActive(!last);
  popup["close"]->SetActive(last);
}
