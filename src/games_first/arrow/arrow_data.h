#pragma once

#include "games_first/arrow/arrow_target_data.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::Arrow {

// What all the letters' games share. The content builder has checked that nothing is missing.
class ShootArrowData final {
 public:
  explicit ShootArrowData(const engine::Json& json)
      : m_arrowPrefab(engine::Assets::Get<engine::Template>(json["arrowPrefab"].Text())),
        m_touchEffectPrefab(engine::Assets::Get<engine::Template>(json["touchEffectPrefab"].Text())),
        m_arrow_data(json["targets"]),
        list_alphabet_board(engine::Assets::Sprites(json["alphabetBoard"])),
        list_ending_board(engine::Assets::Sprites(json["endingBoard"])),
        list_target_controller(ReadTemplates(json["targetControllers"])) {}

  const engine::Template& GetArrowPrefab() const { return m_arrowPrefab; }
  const engine::Template& GetTouchEffectPrefab() const { return m_touchEffectPrefab; }
  const Arrow_TargetData& GetArrowTargetData() const { return m_arrow_data; }
  const std::vector<engine::Sprite>& GetAlphabetBoard() const { return list_alphabet_board; }
  const std::vector<engine::Sprite>& GetListEndingBoard() const { return list_ending_board; }
  const std::vector<engine::Template>& GetListTargetController() const { return list_target_controller; }

 private:
  engine::Template m_arrowPrefab, m_touchEffectPrefab;
  Arrow_TargetData m_arrow_data;
  std::vector<engine::Sprite> list_alphabet_board, list_ending_board;
  std::vector<engine::Template> list_target_controller;
};

class ArrowData final : public BaseActivityData {
 public:
  explicit ArrowData(const engine::Json& json)
      : BaseActivityData(json), data(json["data"]), letter(json["letter"].Text()) {}

  const ShootArrowData& GetData() const { return data; }
  const std::string& GetLetter() const { return letter; }

 private:
  ShootArrowData data;
  std::string letter;
};

}  // namespace TheTolvenzaCompany::Game::Arrow
