/*
 * Ties the board's buttons to their actions and takes a letter to its verdict. The check button
 * closes the board, exports the drawing, wraps it in JSON, posts it and compares the reply with
 * _correctAnswer. Once the export has been tried, each outcome starts a reaction and then sets
 * IsGameEnd, on which the activity moves on. Reset, hint, saving and brush size leave the letter
 * open. Awake has to find the sibling managers before a button is pressed, and SetCorrectAnswer
 * has to come before the check.
 */
#include "ai/writing/board/ui_manager.h"

#include "ai/writing/ai_writing_gfn_manager.h"
#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_sound_manager.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "ai/writing/hint/ai_writing_hint_manager.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"

namespace TheTolvenzaCompany::AIWriting {

// Read from the settings at each call. The slash is added here, so the root is given without one
// at its end.
std::string UIManager::SERVERURL() { return engine::Settings::Text("handwriting_root") + "/charactor"; }

void UIManager::Awake() {
  TakeFrom(Owner(), _soundManager, _gfnManager, _hintManager, _aiWritingManager, _writingUIManager);
  // The limits go in before the value, so that the starting size is set against the right range.
  _paintSizeSlider->minValue = _minPaintSize;
  _paintSizeSlider->maxValue = _maxPaintSize;
  _paintSizeSlider->SetValue(_initPaintSize);
}

void UIManager::Start() {
  if (_saveBtn) _saveBtn->onClick.AddListener(this, &UIManager::SaveTexture);
  if (_inferenceBtn) _inferenceBtn->onClick.AddListener(this, &UIManager::InferenceOCRData);
  if (_resetBtn) _resetBtn->onClick.AddListener(this, &UIManager::ResetBoardTexture);
  if (_hintBtn) _hintBtn->onClick.AddListener(this, &UIManager::ShowHint);
}

void UIManager::InferenceOCRData() {
  // Closed first, so that the pen adds no strokes while the picture is made and judged.
  AIWritingParameter::isEndAIWriting = true;
  // Otherwise the idle timer could give up on the letter while the server is still judging it.
  _aiWritingManager->StopNothingReaction();
  // With the buttons off, no second request can be sent and the board cannot be cleared during
  // this one.
  _writingUIManager->SetAllButtons(false);
  if (!_paintMgr) return;
  _soundManager->PlaySound(AIWritingParameter::SAVE);
  const std::string png = _paintMgr->GetDrawedTexture();
  if (!png.empty()) {
    // The verdict comes later, from the routine, so this branch must leave without setting
    // IsGameEnd.
    StartRoutine(InferenceImageDataUsingServer(ConvertDataFormatToJSON(png)));
    return;
  }
  // The buttons and the timer are already stopped, so the letter must end here or never.
  engine::Log::Warning("The board gave no picture to judge");
  _gfnManager->SetAIIncorrectReaction();
  AIWritingManager::IsGameEnd = true;
}

std::string UIManager::ConvertDataFormatToJSON(const std::string& imageByteData) {
  // Raw PNG bytes are not valid JSON text, hence the base64.
  const std::string json = engine::Json::Object({{"image", engine::EncodeBase64(imageByteData)}}).Dump();
  engine::Log::Debug("JSON Data : ", json);
  return json;
}

engine::Routine UIManager::InferenceImageDataUsingServer(std::string jsonPacketData) {
  const engine::WebRequest request{
      .url = SERVERURL(), .method = "POST", .headers = {{"Content-Type", "application/json"}}, .body = jsonPacketData};
  const engine::WebResponse response = co_await engine::Web::Send(request);
  if (!response.Ok()) engine::Log::Error("[ERROR] NetworkError : ", response.error);
  // The body is read only after a good response. A failed request counts as a wrong answer, so the
  // letter still ends when the network is down.
  if (response.Ok() && IsCorrectReply(response.body)) {
    _gfnManager->SetAICorrectReaction();
  } else {
    _gfnManager->SetAIIncorrectReaction();
  }
  // Set after the reaction, so whoever watches the flag finds the reaction already chosen.
  AIWritingManager::IsGameEnd = true;
}

// A reply reads {"result": ["A:0.91", "H:0.05"]}, the likeliest letter first. Its first three count.
bool UIManager::IsCorrectReply(const std::string& reply) const {
  engine::Log::Debug("Success to Send Image to Server");
  engine::Log::Debug("Received Data : ", reply);
  // A reply that does not parse becomes a default Json value, so the routine can still reach a
  // verdict.
  const engine::Json json = engine::Json::TryParse(reply).value_or(engine::Json());
  std::string letters;
  bool correct = false;
  for (size_t i = 0; i < std::min<size_t>(3, json["result"].Items().size()); ++i) {
    const std::string label = json["result"][i].TextOr();
    // "A:0.91" gives "A". Without a colon, find answers npos and substr keeps the whole label.
    const std::string letter = label.substr(0, label.find(':'));
    // A match in any of the places read is enough: for the answer "H", the labels "A:0.91" and
    // "H:0.05" count as correct through the second. The comparison is exact, so upper and lower
    // case differ.
    correct |= letter == _correctAnswer;
    letters += (i > 0 ? ", " : "") + letter;
  }
  engine::Log::Debug("AI writing result : ", letters, " / ", _correctAnswer);
  engine::Log::Debug(correct ? "AIWriting Correct!" : "AIWriting Wrong!");
  return correct;
}

void UIManager::ResetBoardTexture() {
  if (!_paintMgr) return;
  _soundManager->PlaySound(AIWritingParameter::DELETE);
  _paintMgr->ResetBoardTexture();
  // Lets the next touch turn the two buttons on again; if the flag stayed true, NoteDrawing would
  // return early and they would stay off.
  AIWritingParameter::IsUserDrawed = false;
  _writingUIManager->SetTrashButtonStatus(false);
  _writingUIManager->SetCheckButtonStatus(false);
}

void UIManager::ShowHint() {
  // Saves the state of trash and check before switching everything off; the hint manager restores
  // it when the hint is over.
  _writingUIManager->SetHintActivate();
  _soundManager->PlaySound(AIWritingParameter::HINTICON);
  _hintObj->SetActive(true);
  _hintManager->StartHint();
}

void UIManager::ResetPaintBoardSetting() {
  _coloringModeFoundation->InitBrushWithPaintScale(_paintSizeSlider->Value());
  _currentPaintSize->SetText(engine::Str(_paintSizeSlider->Value()));
}

void UIManager::CNNTFLiteResult(const std::string& result) {
  engine::Log::Debug("Call CNNTFLiteResult : ", result);
  auto parts = engine::Split(result, '|');
  // Pads a short result with empty fields, so that parts[3] exists. "A|B|90|8" shows as "A [90%]"
  // above "B[8%]".
  parts.resize(4);
  resultText->SetText(engine::Str(parts[0], " [", parts[2], "%]\n", parts[1], "[", parts[3], "%]"));
}

}  // namespace TheTolvenzaCompany::AIWriting
