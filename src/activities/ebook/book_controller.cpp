#include "activities/ebook/book_controller.h"

#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/texture.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.9f;
constexpr float kTurnDistance = 25;
constexpr float kPixelsPerUnit = 100;

// Clears the edge that trails, so that the new page shows there at once.
TexturePtr CapturePage(bool isNext) {
  const TexturePtr picture = Screen::Capture();
  const int width = picture->Width(), twelfth = width / 12;
  const int from = isNext ? 11 * twelfth : 0, to = isNext ? width : 3 * twelfth;
  const std::span<Pixel> pixels = picture->EditPixels();
  // Clear is black with no alpha, so the picture keeps its alpha multiplied in.
  for (auto row = pixels.begin(); row != pixels.end(); row += width) std::fill(row + from, row + to, Pixel{});
  return picture;
}

// The book's own buttons, and those that lie over every activity.
std::vector<Ref<Object>> ButtonGroups() {
  std::vector<Ref<Object>> groups;
  for (const Ref<Object>& root : RootObjects()) {
    if (const auto group = root->FindBelow("Btns"); group && group->ActiveSelf()) groups.push_back(group);
  }
  return groups;
}

}  // namespace

Ref<BookController> BookController::Instance() {
  if (_instance) return _instance;
  const Ref<Object> object = Object::Create("BookController");
  object->sortingOrder = 100;
  _instance = object->Add<BookController>();
  _instance->loadingSprite = object->Add<SpriteRenderer>();
  _instance->loadingSprite->canvasUnitsPerLocalUnit = kPixelsPerUnit;
  return _instance;
}

Routine BookController::CorChangeScene(bool isNext) {
  ShowTexts(false);
  isMoving = true;
  co_await CorScreenShot(isNext);
  ebookController->ActiveNextPageInGroup();
  co_await CorTransScene(isNext);
  isMoving = false;
}

// The buttons are away only while the picture is taken, so they never blink.
Routine BookController::CorScreenShot(bool isNext) {
  co_await EndOfFrame();
  const std::vector<Ref<Object>> buttons = ButtonGroups();
  for (const Ref<Object>& group : buttons) group->SetActive(false);
  loadingSprite->SetSprite(Sprite::FromTexture(CapturePage(isNext)));
  Owner().SetLocalScale(Camera::Main()->View().Height() * kPixelsPerUnit / Screen::Size().y);
  for (const Ref<Object>& group : buttons) group->SetActive(true);
  co_await NextFrame();
}

Routine BookController::CorTransScene(bool isNext) {
  const Vec3 originalPosition = Owner().Position();
  // On a very wide screen the page has further to go.
  const float distance = std::max(kTurnDistance, Camera::Main()->View().Width());
  const Vec3 end = originalPosition + Vec3{isNext ? -distance : distance, 0};
  ShowTexts(true);
  for (float elapsed = 0; elapsed < kTurnSeconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    Owner().SetPosition(Lerp(originalPosition, end, elapsed / kTurnSeconds));
  }
  Owner().SetPosition(originalPosition);
  loadingSprite->SetSprite({});
  co_await NextFrame();
}

void BookController::ShowTexts(bool shown) const {
  ebookController->LText->Owner().SetActive(shown);
  ebookController->RText->Owner().SetActive(shown);
}

}  // namespace TheTolvenzaCompany::Ebook
