#include "engine/drawing/display.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/drawing/font.h"
#include "engine/drawing/scene_painter.h"
#include "engine/drawing/texture_data.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"

namespace engine {
namespace {

Display* currentDisplay = nullptr;

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return {};
  }
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  const auto feed = finger.type == SDL_FINGERDOWN ? Input::FeedPress
                    : finger.type == SDL_FINGERUP ? Input::FeedRelease
                                                  : Input::FeedMove;
  feed(static_cast<int>(finger.fingerId & 0xffffff), Vec2{finger.x, 1 - finger.y} * Screen::Size());
}

}  // namespace

Display::Display(bool windowed, const std::string& title, int width, int height) : _windowed(windowed) {
  if (!windowed) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Str("cannot open a window: ", SDL_GetError()));

  if (SDL_Rect desktop{0, 0, 1600, 900}; width == 0) {
    SDL_GetDisplayUsableBounds(0, &desktop);
    height = std::min(desktop.h, desktop.w * 9 / 16) * 5 / 6;
    width = height * 16 / 9;
  }
  // Without a display we draw into a texture, so the window may as well be tiny.
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed ? width : 16,
                             windowed ? height : 16, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  _renderer =
      _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!_renderer) throw std::runtime_error(Str("cannot draw: ", SDL_GetError()));
  if (windowed) SDL_SetWindowMinimumSize(_window, 320, 320);
  _corner = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 16, 16);
  _painter = std::make_unique<ScenePainter>(_renderer);
  detail::SetScreenSize(width, height);
  // Making a picture as large as the screen takes a while; better before the first frame than within one.
  if (!windowed) _painter->picture.Get(_renderer);
  _painter->Warm(windowed ? nullptr : _corner);
  currentDisplay = this;
}

Display::~Display() {
  currentDisplay = nullptr;
  _painter.reset();
  _capture.reset();
  Texture::Data::UnloadAll();
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() { return currentDisplay; }

void Display::Resize(int width, int height) {
  if (_windowed) SDL_SetWindowSize(_window, width, height);
}

void Display::Turn() {
  Vec2 size{Screen::Size().y, Screen::Size().x};
  if (SDL_Rect desktop; Live() && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    Display& display = *Current();
    // A window shrunk to fit comes back to the very size it had, unless it was resized in between.
    const auto unshrunk = std::exchange(display._unshrunk, std::nullopt);
    if (unshrunk && Screen::Size() == display._shrunkTo) size = {unshrunk->y, unshrunk->x};
    const float shrink = size.y > size.x ? std::min(1.f, 0.92f * static_cast<float>(desktop.h) / size.y) : 1;
    if (shrink < 1) {
      display._unshrunk = size;
      size = Vec2{std::round(size.x * shrink), std::round(size.y * shrink)};
      display._shrunkTo = size;
    }
  }
  Screen::Resize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

float Display::DotsPerInch() const {
  const int index = SDL_GetWindowDisplayIndex(_window);
  float dots = 0;
  return _windowed && index >= 0 && SDL_GetDisplayDPI(index, &dots, nullptr, nullptr) == 0 ? dots : 0;
}

void Display::SetVSync(bool on) { SDL_RenderSetVSync(_renderer, on && _windowed); }

void Display::PollEvents(const std::function<void(bool)>& setPaused) {
  const auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(Screen::Height() - y)}; };
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        // As a phone does before it ends an app, so that what is kept at a pause (play time) is kept.
        setPaused(true);
        Application::Quit();
        break;
      case SDL_MOUSEMOTION:
        Input::FeedMove(Input::kMouse, at(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        setPaused(false);
        [[fallthrough]];
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        (event.button.state == SDL_PRESSED ? Input::FeedPress : Input::FeedRelease)(Input::kMouse,
                                                                                    at(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL:
        Input::FeedWheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
      case SDL_FINGERDOWN:
        setPaused(false);
        [[fallthrough]];
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        FeedFinger(event.tfinger);
        break;
      case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = KeyFor(event.key.keysym.sym)) Input::FeedKey(*key, event.key.state == SDL_PRESSED);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(false);
        break;
    }
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  detail::SetScreenSize(width, height);
}

void Display::DrawTo(SDL_Texture* target) {
  constexpr double kKeepSeconds = 10;
  if (Time::UnscaledNow() > _lastCleaning + kKeepSeconds) {
    const double since = std::exchange(_lastCleaning, Time::UnscaledNow());
    Texture::Data::UnloadUnusedSince(since);
    Texture::Data::FreeSparesKeptBefore(since);
    Font::DropPagesUnusedSince(since);
  }
  Font::TrimGlyphs();
  _painter->Paint(target);
  Texture::Data::UnloadSome();
}

void Display::Draw() {
  // About half a millisecond of copying; more would make the frame late.
  constexpr size_t kUploadBytes = 512 << 10;
  Texture::Data::AllowUploads(kUploadBytes);
  if (_windowed) return DrawTo(nullptr);
  // Nobody sees these frames, and filling their pixels in software takes far longer than the app's own
  // work. So every frame's commands and uploads reach the card, but only some frames get a whole target.
  constexpr int kFramesToAWholeOne = 60;
  DrawTo(Time::FrameCount() % kFramesToAWholeOne == 0 ? _painter->picture.Get(_renderer) : _corner);
}

void Display::Present() {
  if (_windowed) return SDL_RenderPresent(_renderer);
  // Reading a pixel makes the card finish the frame, as showing it would.
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

TexturePtr Display::Capture() {
  Texture::Data::AllowUploads(std::nullopt);
  DrawTo(_painter->picture.Get(_renderer));
  const int width = Screen::Width(), height = Screen::Height();
  // The last picture, once nobody else holds it, lends its memory and its copy on the card to the next.
  if (_capture.use_count() != 1 || _capture->Width() != width || _capture->Height() != height)
    _capture = Texture::Create(width, height);
  // The screen is opaque.
  _capture->premultiplied = true;
  const std::span<Pixel> pixels = _capture->EditPixels();
  const SDL_Rect screen{0, 0, width, height};
  SDL_RenderReadPixels(_renderer, &screen, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                       width * static_cast<int>(sizeof(Pixel)));
  for (auto top = pixels.begin(), bottom = pixels.end() - width; top < bottom; top += width, bottom -= width) {
    std::swap_ranges(top, top + width, bottom);
  }
  return _capture;
}

void Display::ForgetScene() {
  _capture.reset();
  Texture::Data::UnloadUnusedSince(Time::UnscaledNow() + 1);
  _painter->masked.Free();
  if (_windowed) _painter->picture.Free();
}

}  // namespace engine
