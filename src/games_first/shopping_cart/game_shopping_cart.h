/*
 * Declares the controller of the shopping cart game and what other code uses of it. The template
 * fills the public references while it builds the scene, and draggable items reach the controller
 * through Instance. The private part holds the wanted items, the progress and the running hint.
 */
#pragma once

#include <utility>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/shopping_cart/draggable_item.h"
#include "games_first/shopping_cart/shopping_cart_data.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

// The child fills Gubblefin's cart with the four things on the shopping list.
class GameShoppingCart final : public Kestrowind::Dev::BaseGameFramework {
 public:
  // Set in Awake; the draggable items use it without a check.
  static inline engine::Ref<GameShoppingCart> Instance;
  static constexpr const char* GfnAnimIdle = "ani_characters_idle";
  static constexpr const char* GfnAnimCorrect = "ch_characters_correct";
  static constexpr const char* GfnAnimWrong = "ch_characters_wrong";
  static constexpr const char* GfnAnimBored = "ani_characters_bored";
  // A bool parameter of the animator, unlike the state names above.
  static constexpr const char* GameEnd = "game_end";

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void CheckCorrect(engine::Ref<DraggableItem> item);
  void SetInnerImg(engine::Sprite sprite) const;
  void TouchSound() const;
  void DoHint();
  void DoHintImmediate();
  void StopHint();
  // False for a decoy.
  static bool CheckName(const std::string& name);
  // Gives the child of wrongAnimParent that shows this decoy's refusal.
  static int GetWrongItemIndex(const engine::Sprite& sprite);

  // True only while the child may drag; it is off during the intro and while a dropped item is
  // being judged.
  bool canTouch = false;
  engine::Ref<engine::Object> popup, itemPanel, itemParent, correctPanel, correctParticle, wrongAnimParent, hintTrans;
  engine::Ref<engine::Animator> gfnAnim;
  // Needs a renderer for each of the EndCnt purchases, in the order in which they should fill.
  std::vector<engine::Ref<engine::SpriteRenderer>> innerCartImg;

 private:
  static constexpr int EndCnt = 4;
  // Voices 0 and 1 are played by the intro and the loop, so the words start at 2: the item with
  // data index 3 has voice 5.
  static constexpr int _voiceOffset = 2;

  void Awake() override { Instance = this; }
  void SetPopup();
  void SetItems();
  void SayWord(int slot) { PlayVoice(_voiceOffset + _keyValuePair.at(slot).second); }
  engine::Routine CorCorrect(engine::Ref<DraggableItem> item, int slot);
  engine::Routine CorWrong(engine::Sprite sprite);
  engine::Routine CorHint(float delay);
  engine::Vec3 HintStart() const;

  std::shared_ptr<ShoppingCartData> _data;
  // The wanted items in the list's order, each with its place in the data.
  std::vector<std::pair<engine::Sprite, int>> _keyValuePair;
  std::vector<engine::Ref<DraggableItem>> _items;
  // Items bought so far; it also picks the next image in innerCartImg.
  int _curCnt = 0;
  engine::Vec2 _hintOriginPos;
  engine::RoutineHandle _hintCor;
};

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
