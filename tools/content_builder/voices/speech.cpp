#include "voices/speech.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include "support/refusal.h"

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace content {
namespace {

void AppendSpeech(Clip& clip, const short* samples, int count) {
  for (int i = 0; i < count; ++i) clip.samples.push_back(samples[i] / 32768.0f);
}

Clip SpeakEnglish(const std::string& text) {
  static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
  std::srand(1);  // the voice's breath is random noise
  cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
  if (!wave) Refuse("Flite cannot say \"{}\"", text);
  Clip clip{.rate = wave->sample_rate};
  AppendSpeech(clip, wave->samples, wave->num_samples);
  delete_wave(wave);
  return clip;
}

Clip SpeakOther(const std::string& text, const std::string& language) {
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  const std::string voice = (language == "pt" ? "pt-br" : language == "es" ? "es-419" : language) + "+f3";
  if (rate <= 0 || espeak_SetVoiceByName(voice.c_str()) != EE_OK) Refuse("eSpeak NG has no voice {}", voice);
  espeak_SetParameter(espeakRATE, 150, 0);
  espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
    AppendSpeech(*static_cast<Clip*>(events->user_data), samples, count);
    return 0;
  });
  Clip clip{.rate = rate};
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &clip) != EE_OK) {
    Refuse("eSpeak NG cannot say \"{}\"", text);
  }
  return clip;
}

}  // namespace

Clip Speak(const std::string& text, const std::string& language) {
  Clip clip = language == "en" ? SpeakEnglish(text) : SpeakOther(text, language);
  clip.TrimSilence();
  clip.SetLoudness(kVoiceLoudness);
  return clip;
}

}  // namespace content
