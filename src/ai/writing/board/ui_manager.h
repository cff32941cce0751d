/*
 * Holds the board's widgets as public handles, assigned from outside, and the sibling managers as
 * private ones, which Awake fills. The expected letter comes in through SetCorrectAnswer; the
 * verdict goes out through the reaction calls and AIWritingManager::IsGameEnd.
 */
#pragma once

#include <string>
#include <vector>

#include "ai/writing/board/ai_writing_paint.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingGFNManager;
class AIWritingHintManager;
class AIWritingSoundManager;

// What the board's buttons do, the check button's question to the recognition server above all.
class UIManager final : public engine::Component {
 public:
  static std::string SERVERURL();

  // Has to be current before the check button is pressed, since the reply is compared with
  // whatever is stored at that time.
  void SetCorrectAnswer(std::string answer) { _correctAnswer = std::move(answer); }

  // Closes the letter: the pen stays off until isEndAIWriting is cleared.
  void InferenceOCRData();
  static std::string ConvertDataFormatToJSON(const std::string& imageByteData);
  engine::Routine InferenceImageDataUsingServer(std::string jsonPacketData);

  // Clears the drawing but keeps the expected letter, so the child can try the same one again.
  void ResetBoardTexture();
  void ShowHint();
  void SaveTexture() { _paintMgr->SaveTexture(); }
  // Reads the slider, so it belongs after Awake, which gives the slider its range and first value.
  void ResetPaintBoardSetting();
  void CNNTFLiteResult(const std::string& result);

  engine::Ref<AIWritingPaint> _paintMgr;
  // Each button may be absent.
  engine::Ref<engine::Button> _inferenceBtn, _resetBtn, _hintBtn, _saveBtn;
  // Awake uses the slider without a test, so unlike the buttons it must be assigned.
  engine::Ref<engine::Slider> _paintSizeSlider;
  engine::Ref<engine::Text> _currentPaintSize;
  engine::Ref<engine::Text> resultText;
  engine::Ref<Foundation::ColoringModeFoundation> _coloringModeFoundation;
  engine::Ref<engine::Object> _hintObj;
  // Should lie between _minPaintSize and _maxPaintSize, the limits the slider gets.
  float _initPaintSize = 0.05f;

 private:
  static constexpr float _minPaintSize = 0.005f;
  static constexpr float _maxPaintSize = 0.2f;

  void Awake() override;
  void Start() override;
  bool IsCorrectReply(const std::string& reply) const;

  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingGFNManager> _gfnManager;
  engine::Ref<AIWritingHintManager> _hintManager;
  engine::Ref<AIWritingManager> _aiWritingManager;
  engine::Ref<AIWritingUIManager> _writingUIManager;
  std::string _correctAnswer;
};

}  // namespace TheTolvenzaCompany::AIWriting
