/*
 * Puts the state of the run on screen: effect colours, the route map, the rainbow ride and the
 * sounds that animations ask for. The indices passed in are target indices, and they pick entries
 * from parallel sprite and template lists.
 */
#include "games_second/car_run/run_b_displays.h"

#include "games_second/car_run/game_run_car.h"
#include "games_second/car_run/run_b_sound_names.h"
#include "games_second/car_run/run_b_target_controller.h"

using namespace engine;

void RunB_CarController::SetFxColor(Color color) const {
  for (const auto& renderer : listFxSR) renderer->color = color;
}

void RunB_MapController::SetMap(const std::vector<int>& sequence) const {
  // The sequence needs at least one entry per map slot, since at() throws on a shorter one.
  for (size_t slot = 0; slot < listMapItemSR.size(); ++slot)
    listMapItemSR[slot]->SetSprite(listTargetSprite.at(sequence.at(slot)));
}

void RunB_RainbowController::SetRainbowItem(int itemIndex, int previousIndex) const {
  const auto game = GameRunCar::Instance();
  if (!game->IsShape()) {
    carSR_1->SetSprite(list_car_color_1.at(previousIndex));
    carSR_2->SetSprite(list_car_color_2.at(previousIndex));
  }
  for (const Ref<Object>& slot : Owner().Find("group_heart")->Children()) {
    const Ref<Object> target = Instantiate(game->ListTarget().at(itemIndex), slot);
    // An enabled controller would drive the item out of its slot to the left and destroy it.
    target->Get<RunB_TargetController>()->SetEnabled(false);
    // The shape variant keeps just the target's first child, so the emptied target around it is
    // destroyed below.
    const Ref<Object> item = game->IsShape() ? target->Child(0) : target;
    item->SetParent(slot, false);
    item->SetLocalScale(1);
    item->SetLocalPosition({});
    item->GetInChildren<Animator>()->SetEnabled(true);
    if (item != target) Destroy(target);
  }
}

void RunB_AnimObjSound::PlayTutorialSound() { GameRunCar::Instance()->PlayEffect(RunBSoundNames::TUTORIAL); }
void RunB_AnimObjSound::PlayMapSound() { GameRunCar::Instance()->PlayEffect(RunBSoundNames::MAP); }
