/*
 * Reads each page's two texts, voices and order into one `AudioTextGroup`, at the index of its
 * page.
 */
#include "activities/ebook/narration_text_group.h"

#include "kit/palette.h"

namespace TheTolvenzaCompany::Ebook {
namespace {

constexpr engine::Color kAnswerColor = engine::Color::Rgb(0xe0356f);
constexpr float kUsualAudioDelay = 0.6f;

engine::AudioClip VoiceOf(const engine::Json& line) { return engine::AudioClip::Named(line["voice"].TextOr()); }

// A line that is "read" as a whole, or a cover's title, takes one step; otherwise each side has its own.
AudioTextGroup NarrationOf(const engine::Json& page) {
  const engine::Json &left = page["left"], &right = page["right"];
  // A side is either plain text or an object with `text` and `voice`.
  const auto textOf = [](const engine::Json& line) { return line.TextOr(line["text"].TextOr()); };
  AudioTextGroup group{textOf(right), textOf(left), kAnswerColor, kit::kInk, page["delay"].FloatOr(kUsualAudioDelay)};
  // A title wins over `read`. `textOrder` stays `None`, which makes the controller take one step,
  // so one clip is enough.
  if (page.Has("title") || page.Has("read")) {
    group.audioClips = {VoiceOf(page[page.Has("title") ? "title" : "read"])};
  } else if (page["rightFirst"].BoolOr(false)) {
    // The clips follow the order of speaking, not the sides: clip 0 belongs to the right line
    // here.
    group.audioClips = {VoiceOf(right), VoiceOf(left)};
    group.textOrder = TextOrder::RL;
  } else {
    group.audioClips = {VoiceOf(left), VoiceOf(right)};
    group.textOrder = TextOrder::LR;
  }
  return group;
}

}  // namespace

NarrationTextGroup::NarrationTextGroup(const engine::Json& pages) {
  for (const engine::Json& page : pages.Items()) textGroups.push_back(NarrationOf(page));
}

}  // namespace TheTolvenzaCompany::Ebook
