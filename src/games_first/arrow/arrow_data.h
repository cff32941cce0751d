/*
 * Reads the arrow game's settings from JSON once and hands them out by reference, so the
 * references last as long as the data object, which the game holds in a shared_ptr. ArrowData adds
 * the lesson's letter to the part that the letters share.
 */
#pragma once

#include "games_first/arrow/arrow_target_data.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::Arrow {

// What all the letters' games share. Each getter says what is missing and answers all the same.
class ShootArrowData final {
 public:
  explicit ShootArrowData(const engine::Json& json)
      : m_arrowPrefab(ReadTemplate(json["arrowPrefab"])),
        m_touchEffectPrefab(ReadTemplate(json["touchEffectPrefab"])),
        m_arrow_data(json["targets"]),
        m_hasArrowData(json["targets"].IsObject()),
        list_alphabet_board(engine::Assets::Sprites(json["alphabetBoard"])),
        list_ending_board(engine::Assets::Sprites(json["endingBoard"])),
        list_target_controller(ReadTemplates(json["targetControllers"])) {}

  // InitGame instantiates this template as the rig with mascot, archer, board and panels; the
  // arrows that fly come from GameShootArrow::arrowPrefab.
  const engine::Template& GetArrowPrefab() const { return Required(m_arrowPrefab, "Arrow game arrow prefab is null"); }
  const engine::Template& GetTouchEffectPrefab() const {
    return Required(m_touchEffectPrefab, "Arrow game touch effect prefab is null");
  }
  const Arrow_TargetData& GetArrowTargetData() const {
    if (!m_hasArrowData) engine::Log::Error("[Exception] Arrow game target data is null");
    return m_arrow_data;
  }
  // Indexed by letter from A = 0, so a lesson on J reads entry 9 and needs at least ten sprites
  // here.
  const std::vector<engine::Sprite>& GetAlphabetBoard() const {
    return Required(list_alphabet_board, "Arrow game board sprite list is null or zero");
  }
  const std::vector<engine::Sprite>& GetListEndingBoard() const {
    return Required(list_ending_board, "Arrow game ending board list is null or zero");
  }
  const std::vector<engine::Template>& GetListTargetController() const {
    return Required(list_target_controller, "Arrow game target controller list is null or zero");
  }

 private:
  engine::Template m_arrowPrefab, m_touchEffectPrefab;
  Arrow_TargetData m_arrow_data;
  // Without "targets" the data still exists, with speed 0 and empty lists, so this flag is what
  // tells a missing object from a real one.
  bool m_hasArrowData;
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
