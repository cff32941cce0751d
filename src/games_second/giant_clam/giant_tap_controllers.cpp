#include "games_second/giant_clam/giant_tap_controllers.h"

#include "games_second/giant_clam/game_giant_tap.h"

namespace {

void ShowParticles(const auto& holder, const GiantTapParticles& particles) {
  for (int index = 0; const auto& renderer : {holder.m_b_white, holder.m_s_white, holder.m_s_lime, holder.m_s_yellow})
    renderer->SetSprite(particles[index++]);
}

}  // namespace

void GiantTap_Fx_Controller::SetFxBubble(const GiantTapParticles& particles) const { ShowParticles(*this, particles); }

void GiantTap_Obj_Controller::SetObj(const GiantTap_Obj_Controller& variant, engine::Sprite letter,
                                     engine::Sprite result, const GiantTapParticles& particles) const {
  using Clam = GiantTap_Obj_Controller;
  for (const auto part :
       {&Clam::m_clamOpen, &Clam::m_clamCover, &Clam::m_clamCoverHalf, &Clam::m_clamUnder, &Clam::m_clamElement}) {
    (this->*part)->SetSprite((variant.*part)->GetSprite());
  }
  m_alphbet->SetSprite(std::move(letter));
  m_result->SetSprite(std::move(result));
  ShowParticles(*this, particles);
}

void GiantTap_Obj_Controller::PlaySound_Open() { GameGiantTap::Instance->PlaySound_Open(); }

void GiantTap_GFN_Controller::Leading() {
  const auto game = GameGiantTap::Instance;
  if (!game->IsPlaying() || game->IsFeverAnim() || ++cnt <= 1) return;
  cnt = 0;
  game->Leading();
}

void GiantTap_AnimObjController::SetNextStep() { GameGiantTap::Instance->SetNextStep(); }
void GiantTap_AnimObjController::PlaySound_CountDown() { GameGiantTap::Instance->PlaySound_CountDown(); }
void GiantTap_AnimObjController::PlaySound_CountDown_Out() { GameGiantTap::Instance->PlaySound_CountDown_Out(); }
void GiantTap_AnimObjController::PlaySound_Success_GFN() { GameGiantTap::Instance->PlaySound_Success_GFN(); }
void GiantTap_AnimObjController::PlaySound_Success_Bubble() { GameGiantTap::Instance->PlaySound_Success_Bubble(); }
void GiantTap_AnimObjController::PlaySound_Success_Close() { GameGiantTap::Instance->PlaySound_Success_Close(); }
void GiantTap_AnimObjController::PlaySound_Success_Octopus() { GameGiantTap::Instance->PlaySound_Success_Octopus(); }
void GiantTap_AnimObjController::PlaySound_Fail_Octopus() { GameGiantTap::Instance->PlaySound_Fail_Octopus(); }
void GiantTap_AnimObjController::PlaySound_Fail_GFN() { GameGiantTap::Instance->PlaySound_Fail_GFN(); }
void GiantTap_AnimObjController::PlaySound_Warning() { GameGiantTap::Instance->PlaySound_Warning(); }
void GiantTap_AnimObjController::PlaySound_User() { GameGiantTap::Instance->PlayCommon(GiantTapSoundNames::User); }
