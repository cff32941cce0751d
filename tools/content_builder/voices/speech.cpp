/*
 * Turns text into a clip of speech, by Flite for two of the English voices and by eSpeak NG for
 * the rest. Both paths collect 16-bit samples as floats in a Clip at the engine's own rate, and
 * refuse text they cannot say. Speak then trims and levels the result, whichever engine made it.
 */
#include "voices/speech.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include "support/refusal.h"

extern "C" cst_voice* register_cmu_us_rms(const char* folder);
extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace content {
namespace {

void AppendSpeech(Clip& clip, const short* samples, int count) {
  // Maps -32768 to -1.0 and 16384 to 0.5; 32767 lands just under 1.0.
  for (int i = 0; i < count; ++i) clip.samples.push_back(samples[i] / 32768.0f);
}

Clip SpeakWithFlite(const std::string& text, const std::string& name) {
  // The comma runs flite_init before either voice is registered, once per process.
  static cst_voice* const rms = (flite_init(), register_cmu_us_rms(nullptr));
  static cst_voice* const slt = register_cmu_us_slt(nullptr);
  // Reseeded on every call, so a clip does not depend on what was spoken before it.
  std::srand(1);  // the voice's breath is random noise
  cst_wave* wave = flite_text_to_wave(text.c_str(), name == "slt" ? slt : rms);
  if (!wave) Refuse("Flite cannot say \"{}\"", text);
  Clip clip{.rate = wave->sample_rate};
  AppendSpeech(clip, wave->samples, wave->num_samples);
  delete_wave(wave);
  return clip;
}

// `speed` in words a minute.
Clip SpeakWithEspeak(const std::string& text, const std::string& voice, int speed) {
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName(voice.c_str()) != EE_OK) Refuse("eSpeak NG has no voice {}", voice);
  espeak_SetParameter(espeakRATE, speed, 0);
  espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
    AppendSpeech(*static_cast<Clip*>(events->user_data), samples, count);
    return 0;
  });
  Clip clip{.rate = rate};
  // Synchronous output runs the callback before this returns, so pointing it at the local clip is
  // sound. The size counts the closing null.
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &clip) != EE_OK) {
    Refuse("eSpeak NG cannot say \"{}\"", text);
  }
  return clip;
}

Clip SpeakOther(const std::string& text, const std::string& language) {
  return SpeakWithEspeak(text, (language == "pt" ? "pt-br" : language == "es" ? "es-419" : language) + "+f3", 150);
}

}  // namespace

Clip Speak(const std::string& text, const std::string& language, const std::string& voice) {
  // eSpeak NG's own speed: slower, some of its words are heard as others.
  Clip clip = language != "en"    ? SpeakOther(text, language)
              : voice == "espeak" ? SpeakWithEspeak(text, "en-us", 175)
                                  : SpeakWithFlite(text, voice);
  clip.TrimSilence();
  clip.SetLoudness(kVoiceLoudness);
  return clip;
}

}  // namespace content
