/*
 * Runs the maze game around a maze object that is created from the data. Closing the word pop-up
 * starts the spoken instruction and a short hint, after which `touchBan` is lifted and play
 * begins. Correct and PlayWrongAnim answer the player's finds with animations, lift the ban again
 * and restart the hint timer. The game loop waits for `isGameEnd`, then the outro sends the player
 * to the end of the maze.
 */
#include "games_first/maze/game_maze.h"

#include "foundation/services/common_constant.h"
#include "foundation/utils/sequence_utils.h"
#include "games_first/maze/maze_ctrl.h"
#include "games_first/maze/maze_data.h"
#include "games_first/maze/maze_player_ctrl.h"
#include "games_first/maze/maze_sound_names.h"
#include "lessons/activity/word_pager.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;

void GameMaze::InitGame() {
  Instance = this;
  const auto data = DataAs<MazeData>();
  if (!data) return;
  _maze = Instantiate(data->GetMaze(), &Owner())->Get<MazeCtrl>();
  _maze->SetItems();
  SetPopup(*data);

  const Ref<Object> wrongAnims = Find("WrongAnims");
  // The animations are taken by position: turtle, then octopus, and the clam as the third child of
  // their parent.
  _turtleAnim = wrongAnims->Child(0)->Get<Animator>();
  _octopusAnim = wrongAnims->Child(1)->Get<Animator>();
  _correctClamAnim = wrongAnims->Parent()->Child(2)->Get<Animator>();
  _clamImgSr = _correctClamAnim->Owner().Child(0)->Child(0)->Get<SpriteRenderer>();
  _fxStar = Find("fx_pop_star_maze");
  _fxStar->SetActive(false);
  PlaySound(MazeSoundNames::BGM);
}

void GameMaze::SetPopup(const MazeData& data) {
  const auto pictures = data.GetFlashcardData().GetContentSprite(data.GetContentType(), data.GetAlphabetIndex());
  // With too few pictures the pop-up gets neither pages nor listeners.
  if (!popup || std::ssize(pictures) < KeywordNum) return;
  _pairs = Random::Shuffled(PairListMaker::MakeKeyValuePairs(pictures));
  _pairs.resize(KeywordNum);
  // Shuffling and cutting picks the words at random; sorting puts them back in the data's order.
  // If three were kept and the shuffle began with 4, 0, 2, the pages would run 0, 2, 4.
  std::ranges::sort(_pairs, {}, [](const auto& pair) { return pair.second; });

  const auto pager = popup->Get<WordPager>();
  for (const auto& [picture, index] : _pairs) pager->AddPage(picture);
  pager->onButton.AddListener(this, [this] { PlaySound(MazeSoundNames::Arrow); });
  pager->onPage.AddListener(this, &GameMaze::SayWord);
  pager->onClose.AddListener(this, [this] { StartRoutine(CorIntroClam()); });
}

void GameMaze::ShowPopup() {
  PlaySound(MazeSoundNames::Pop);
  SayWord(0);
  popup->SetActive(true);
}

Routine GameMaze::CorIntroClam() {
  if (const auto player = FindOfType<MazePlayerCtrl>()) player->PlaySecondIntroAnim();
  PlayVoice(InstructionVoice);
  co_await Seconds(VoiceClip(InstructionVoice).Length());
  PlaySound(MazeSoundNames::Item);
  // The hint is shown briefly as part of the instruction, then hidden before touches are allowed.
  _maze->DoHint();
  co_await Seconds(1.2);
  _maze->StopHint();
  touchBan = false;
  DoHint();
}

Routine GameMaze::OnGameIntro() { co_await NextFrame(); }

Routine GameMaze::OnGameLoop() {
  while (!isGameEnd) co_await NextFrame();
  touchBan = true;
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameMaze::OnGameOutro() {
  PlaySound(MazeSoundNames::Done);
  _maze->RebindAnim();
  FindOfType<MazePlayerCtrl>()->MoveToEnd(_maze->quillemObj->LocalPosition().y);
  // A frame passes before the length is read, giving the animator time to enter the state started
  // above.
  co_await NextFrame();
  co_await Seconds(_maze->quillemObj->Get<Animator>()->StateLength());
}

Routine GameMaze::OnGameEnding() {
  co_await NextFrame();
  ShowEnding();
}

// The star and the clam run side by side. The star's routine restarts the hint, and the clam's
// lifts the touch ban.
void GameMaze::Correct(Vec3 position) {
  _fxStar->SetPosition(position);
  _fxStar->SetActive(true);
  StartRoutine(CorFxStar());
  StartRoutine(CorCorrect());
}

Routine GameMaze::CorFxStar() {
  co_await Seconds(FxStarTime);
  PlaySound(MazeSoundNames::Right);
  _fxStar->SetActive(false);
  DoHint();
}

Routine GameMaze::CorCorrect() {
  _clamImgSr->SetSprite(_pairs.at(_correctCnt).first);
  _correctClamAnim->Owner().SetActive(true);
  _correctClamAnim->Rebind();
  co_await Seconds(VoiceDelay);
  // The old count goes to SayWord, so the voice matches the picture already on the clam; the count
  // then moves to the next word.
  SayWord(_correctCnt++);
  co_await Seconds(VoiceDelay);
  // The three waits add up to the length of the animation. With a length of 3 and a delay of 0.5
  // they are 0.5, 0.5 and 2.
  co_await Seconds(_correctClamAnim->StateLength() - 2 * VoiceDelay);
  _correctClamAnim->Owner().SetActive(false);
  touchBan = false;
}

void GameMaze::PlayWrongAnim(MazeItemCtrl::ItemType type) {
  // Any type other than the octopus gets the turtle.
  const auto anim = type == MazeItemCtrl::ItemType::Octopus ? _octopusAnim : _turtleAnim;
  if (anim) StartRoutine(CorWrong(anim));
}

Routine GameMaze::CorWrong(Ref<Animator> anim) {
  PlaySound(MazeSoundNames::Wrong);
  anim->Owner().SetActive(true);
  anim->Rebind();
  co_await NextFrame();
  co_await Seconds(anim->StateLength());
  anim->Owner().SetActive(false);
  touchBan = false;
  DoHint();
}

void GameMaze::DoHint() {
  // Once the last word has been counted, no further hint is started.
  if (_correctCnt >= KeywordNum) return;
  StopHint();
  _hintCor = StartRoutine(CorHint());
}

void GameMaze::StopHint() {
  // CorHint loops without end, so stopping its routine is what silences it.
  StopRoutine(_hintCor);
  _maze->StopHint();
}

Routine GameMaze::CorHint() {
  co_await Seconds(CommonConstant::HintTime);
  _maze->DoHint();
  while (true) {
    PlaySound(MazeSoundNames::User);
    co_await Seconds(HintSoundGap);
  }
}

}  // namespace TheTolvenzaCompany::Game::Maze
