/*
 * Builds all templates and sprite lists of the car run once, from the lesson's JSON. The word list
 * comes first, because the stickers and the route map reuse its pictures.
 */
#include "games_second/car_run/run_car_data.h"

#include "games_second/car_run/car_run_template.h"

RunCarData::RunCarData(const engine::Json& json) : BaseActivityData(json), name(json["name"].Text()) {
  using namespace car_run;
  const std::vector<Word> words = ReadWords(json["targets"]);
  // One index runs through the pictures, popups and targets, so entry 2 means the same word in all
  // three lists.
  for (int index = 0; const Word& word : words) {
    m_listQuizItem.push_back(word.Picture());
    m_listQuizItemPopup.push_back(PicturePopup(word));
    m_listTarget.push_back(PictureTarget(word, index++));
  }
  m_listTarget.push_back(Puddle());
  // The cloud must stay last: the spawner takes the final entry of the list as thunder and leaves
  // the last candidate out of its random choice.
  m_listTarget.push_back(ThunderCloud());
  m_listCarSticker = m_listQuizItem;

  const Paints paints{engine::Assets::Sprites(json["bodies"]), engine::Assets::Sprites(json["spoilers"])};
  m_carObj = Car(paints);
  m_rainbow = Rainbow(paints);
  m_cloud = CloudCurtain();
  m_map = RouteMap(m_listQuizItem);
  m_Bg_Road = Road(json["road"].Text());
  m_ending = Finish();

  m_list_Bg = Scenery(json["m_list_Bg"], kRoadside);
  m_list_Bg_Back = Scenery(json["m_list_Bg_Back"], kBack);
  m_list_Bg_Floor = Scenery(json["m_list_Bg_Floor"], kFloor);
  m_list_Bg_Cloud = Scenery(json["m_list_Bg_Cloud"], kClouds);
  m_list_Bg_Cloud_Top = Scenery(json["m_list_Bg_Cloud_Top"], kHighClouds);
  m_list_Bg_Closerange = Scenery(json["m_list_Bg_Closerange"], kNear);
  m_list_Bg_Distant = Scenery(json["m_list_Bg_Distant"], kDistant);
}
