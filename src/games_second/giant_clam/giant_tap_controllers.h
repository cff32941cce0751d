#pragma once

#include <array>

#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"

// The letter in four bubbles: big white, small white, small lime and small yellow.
using GiantTapParticles = std::array<engine::Sprite, 4>;

// The bubbles of one tap.
class GiantTap_Fx_Controller final : public engine::Component {
 public:
  void SetFxBubble(const GiantTapParticles& particles) const;

  engine::Ref<engine::SpriteRenderer> m_b_white, m_s_white, m_s_lime, m_s_yellow;

 private:
  void OnDisable() override { engine::Destroy(&Owner()); }
};

// A clam that carries a letter.
class GiantTap_Obj_Controller final : public engine::Component {
 public:
  // Takes its shell from `variant`.
  void SetObj(const GiantTap_Obj_Controller& variant, engine::Sprite letter, engine::Sprite result,
              const GiantTapParticles& particles) const;
  void PlaySound_Open();

  engine::Ref<engine::SpriteRenderer> m_clamOpen, m_clamCover, m_clamCoverHalf, m_clamUnder, m_clamElement;
  engine::Ref<engine::SpriteRenderer> m_alphbet, m_result, m_b_white, m_s_white, m_s_lime, m_s_yellow;
};

// On Gubblefin, whose idle animation asks for a hint.
class GiantTap_GFN_Controller final : public engine::Component {
 public:
  void Tap() { cnt = 0; }
  void Leading();

  // Lead events since the last tap.
  int cnt = 0;
};

// Passes animation events on to the game.
class GiantTap_AnimObjController final : public engine::Component {
 public:
  void SetNextStep();
  void PlaySound_CountDown();
  void PlaySound_CountDown_Out();
  void PlaySound_Success_GFN();
  void PlaySound_Success_Bubble();
  void PlaySound_Success_Close();
  void PlaySound_Success_Octopus();
  void PlaySound_Fail_Octopus();
  void PlaySound_Fail_GFN();
  void PlaySound_Warning();
  void PlaySound_User();
};
