/*
 * Holds what the car run needs to build its scene, filled by the constructor and read through
 * getters. The getters pass their field through Required with a message that tells which part is
 * lacking, so a gap in the data shows up where the part is asked for. They hand out references, so
 * the data object must stay alive while those are in use.
 */
#pragma once

#include <vector>

#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

class RunCarData final : public BaseActivityData {
 public:
  using Template = engine::Template;
  using Templates = std::vector<Template>;
  using Sprites = std::vector<engine::Sprite>;

  explicit RunCarData(const engine::Json& json);

  const Template& GetCar() const { return Required(m_carObj, "Run B gmae car obj data is null"); }
  const Template& GetCloud() const { return Required(m_cloud, "Run B gmae cloud obj data is null"); }
  // Runs parallel to the picture targets but has no entry for the puddle or the thunder cloud, so
  // not every target index is valid here.
  const Sprites& GetCarQuizItem() const {
    return Required(m_listQuizItem, "Run B gmae quiz item list data is null or zero");
  }
  const Templates& GetListQuizItemPopup() const {
    return Required(m_listQuizItemPopup, "Run B gmae quiz item popup list data is null or zero");
  }
  // The constructor copies the quiz pictures into this list, so it is empty exactly when they are.
  const Sprites& GetListCarSticker() const {
    return Required(m_listCarSticker, "Run B gmae car sticker list data is null or zero");
  }
  // The position in this list is the target index used throughout the run: 0 to 5 are pictures, 6
  // is the puddle and 7 the thunder cloud.
  const Templates& GetListTarget() const {
    return Required(m_listTarget, "Run B gmae target list data is null or zero");
  }
  const Template& GetRainbow() const { return Required(m_rainbow, "Run B gmae rainbow obj data is null"); }
  const Template& GetMap() const { return Required(m_map, "Run B gmae map prefab data is null"); }
  const Templates& GetBgObjList() const { return Required(m_list_Bg, "Run B gmae bg objects is null or zero"); }
  const Templates& GetBgBackObjList() const {
    return Required(m_list_Bg_Back, "Run B gmae bg back objects is null or zero");
  }
  const Templates& GetBgFloorObjList() const {
    return Required(m_list_Bg_Floor, "Run B gmae bg floor objects is null or zero");
  }
  const Templates& GetBgCloudObjList() const {
    return Required(m_list_Bg_Cloud, "Run B gmae bg cloud objects is null or zero");
  }
  const Templates& GetBgCloudTopObjList() const {
    return Required(m_list_Bg_Cloud_Top, "Run B gmae bg cloud top objects is null or zero");
  }
  const Templates& GetBgCloserangeList() const {
    return Required(m_list_Bg_Closerange, "Run B gmae bg closerange objects is null or zero");
  }
  const Templates& GetBgDistantList() const {
    return Required(m_list_Bg_Distant, "Run B gmae bg distant objects is null or zero");
  }
  const Template& GetBgRoadObj() const { return Required(m_Bg_Road, "Run B gmae bg road object data is null"); }
  const Template& GetEndingPrefab() const { return Required(m_ending, "Run B gmae ending prefab data is null"); }

  // With "Shape" in it, the run is the shape variant.
  std::string name;

 private:
  // The car and the rainbow share one set of body and spoiler sprites, and the map is made from
  // the quiz pictures, so a change to those sprites shows in several templates.
  Template m_carObj, m_cloud, m_rainbow, m_map, m_Bg_Road, m_ending;
  Sprites m_listQuizItem, m_listCarSticker;
  // The targets are the six pictures, the puddle and the thunder cloud.
  Templates m_listQuizItemPopup, m_listTarget;
  // Each list is read from the JSON key of the same name and built with a layer constant of its
  // own.
  Templates m_list_Bg, m_list_Bg_Back, m_list_Bg_Floor, m_list_Bg_Cloud, m_list_Bg_Cloud_Top, m_list_Bg_Closerange,
      m_list_Bg_Distant;
};
