#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/maze/maze_item_ctrl.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::Maze {

class MazeCtrl;
class MazeData;

// The child leads Gubblefin through a maze to the goal. Each clam on the way opens and shows a word.
class GameMaze final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameMaze> Instance;
  static constexpr int GreetingVoice = 0;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayVoice;
  void PlaySound(const std::string& name) const { PlayMusicOrEffect(name); }
  void ShowPopup();
  void DoHint();
  void StopHint();
  // A clam at this world position was touched.
  void Correct(engine::Vec3 position);
  void PlayWrongAnim(MazeItemCtrl::ItemType type);

  engine::Ref<engine::Object> popup;
  // While set, the character ignores touches.
  bool touchBan = true;
  bool isGameEnd = false;

 private:
  static constexpr int KeywordNum = 4;
  static constexpr int InstructionVoice = 1;
  static constexpr int VoiceOffset = 2;
  static constexpr float FxStarTime = 0.75f;
  static constexpr float VoiceDelay = 1;
  static constexpr float HintSoundGap = 3;

  void SetPopup(const MazeData& data);
  void SayWord(int index) const { PlayVoice(_pairs.at(index).second + VoiceOffset); }
  engine::Routine CorIntroClam();
  engine::Routine CorFxStar();
  engine::Routine CorCorrect();
  engine::Routine CorWrong(engine::Ref<engine::Animator> anim);
  engine::Routine CorHint();

  engine::Ref<MazeCtrl> _maze;
  // The run's pictures, each with its index in the whole set.
  std::vector<std::pair<engine::Sprite, int>> _pairs;
  engine::Ref<engine::Animator> _turtleAnim, _octopusAnim, _correctClamAnim;
  engine::Ref<engine::SpriteRenderer> _clamImgSr;
  engine::Ref<engine::Object> _fxStar;
  engine::RoutineHandle _hintCor;
  int _correctCnt = 0;
};

}  // namespace TheTolvenzaCompany::Game::Maze
