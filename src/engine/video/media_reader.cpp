/*
 * Reads sound and pictures through FFmpeg, from bytes in memory or from a web address. A
 * constructor opens the container and a decoder for one audio and one video track; ReadPacket then
 * hands out their compressed packets in file order, and the caller passes each to DecodeSound or
 * DecodePictures. Those give 16-bit stereo samples and RGBA textures, with times in seconds. Both
 * decode into the same frame, so they must not run at the same time.
 */
#include "engine/video/media_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>

#include "engine/audio/speakers.h"

namespace engine {
namespace {

// FFmpeg reports failure as a negative number; zero and counts pass.
void CheckMedia(int result) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

// -1 when no track lies within the limits.
int PreferredTrack(const AVFormatContext& format, const VideoPreference& preference) {
  const AVStream* chosen = nullptr;
  for (const AVStream* stream : std::span(format.streams, format.nb_streams)) {
    const AVCodecParameters& track = *stream->codecpar;
    // Cover art is stored as a video track of a single picture, so it is passed over.
    if (track.codec_type != AVMEDIA_TYPE_VIDEO || stream->disposition & AV_DISPOSITION_ATTACHED_PIC) continue;
    if (track.height > preference.maxHeight || track.bit_rate > preference.peakMegabits * 1e6) continue;
    // The first track that fits wins, unless the highest bit rate is wanted: of 2, 5 and 5 Mbit/s
    // that takes the second, as a tie keeps the earlier one.
    if (!chosen || (preference.highestBitRate && track.bit_rate > chosen->codecpar->bit_rate)) chosen = stream;
  }
  return chosen ? chosen->index : -1;
}

}  // namespace

struct MediaReader::State {
  struct Track {
    ~Track() { avcodec_free_context(&codec); }

    void Open(AVFormatContext* format, AVMediaType type, int wanted = -1) {
      const AVCodec* decoder = nullptr;
      // A missing track is no error: the index stays negative, which matches no packet, and the
      // codec stays null, which the other methods test for.
      if ((index = av_find_best_stream(format, type, wanted, -1, &decoder, 0)) < 0) return;
      // Seconds per tick: with a time base of 1/90000, a stamp of 180000 is 2 seconds.
      unit = av_q2d(format->streams[index]->time_base);
      codec = avcodec_alloc_context3(decoder);
      CheckMedia(avcodec_parameters_to_context(codec, format->streams[index]->codecpar));
      codec->pkt_timebase = format->streams[index]->time_base;
      // The decoder refuses larger pictures: 3840 x 2160 fits, 7680 x 4320 does not.
      codec->max_pixels = 4096 * 4096;
      CheckMedia(avcodec_open2(codec, decoder, nullptr));
    }

    double Seconds(int64_t stamp) const { return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * unit; }

    int index = -1;
    double unit = 0;
    AVCodecContext* codec = nullptr;
  };

  // The container is closed before the memory reader it may still use. FFmpeg leaves a reader
  // supplied by the caller alone, so it is freed here, and its buffer is taken from the reader
  // because FFmpeg may have replaced the first one. The tracks free their decoders after this
  // body.
  ~State() {
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    avformat_close_input(&format);
    if (memory) av_freep(&memory->buffer);
    avio_context_free(&memory);
  }

  // Takes over the options and frees them even when opening fails, before the result is checked.
  void Open(const char* url, AVDictionary* options, const VideoPreference& preference = {}) {
    av_log_set_level(AV_LOG_QUIET);
    // Other formats, such as play lists, could make FFmpeg open further addresses.
    av_dict_set(&options, "format_whitelist", "ogg,mov", 0);
    const int result = avformat_open_input(&format, url, nullptr, &options);
    av_dict_free(&options);
    CheckMedia(result);
    audio.Open(format, AVMEDIA_TYPE_AUDIO);
    // When no track fits the preference, the -1 leaves the choice to FFmpeg, so a track beyond the
    // limits can still be opened.
    video.Open(format, AVMEDIA_TYPE_VIDEO, PreferredTrack(*format, preference));
  }

  // Called by FFmpeg for its next bytes. In requests of 32768, a file of 100000 bytes comes as
  // three full blocks, then 1696 bytes, then the end-of-file code.
  static int ReadMemory(void* self, uint8_t* buffer, int size) {
    State& state = *static_cast<State*>(self);
    if (state.offset >= state.bytes.size()) return AVERROR_EOF;
    const size_t copied = state.bytes.copy(reinterpret_cast<char*>(buffer), size, state.offset);
    state.offset += copied;
    return static_cast<int>(copied);
  }

  static int64_t SeekMemory(void* self, int64_t offset, int from) {
    State& state = *static_cast<State*>(self);
    // Asks for the length only, so the position must not move.
    if (from == AVSEEK_SIZE) return std::ssize(state.bytes);
    // With 1000 bytes, -100 from the end gives 900. A position past the end is accepted here, and
    // ReadMemory answers it with end of file.
    return static_cast<int64_t>(state.offset = offset + (from == SEEK_END   ? state.bytes.size()
                                                         : from == SEEK_CUR ? state.offset
                                                                            : 0));
  }

  std::string bytes;
  size_t offset = 0;
  AVIOContext* memory = nullptr;
  // Made before opening, because the constructors attach their reader or interrupt callback to it
  // first.
  AVFormatContext* format = avformat_alloc_context();
  AVFrame* frame = av_frame_alloc();
  SwrContext* resampler = nullptr;
  SwsContext* scaler = nullptr;
  Track audio, video;
};

MediaReader::MediaReader(std::string bytes) : _state(std::make_unique<State>()) {
  constexpr int kBufferSize = 32768;
  _state->bytes = std::move(bytes);
  // The buffer must come from av_malloc, since FFmpeg may free or replace it. The callbacks get
  // the address of the state, which stays put on the heap for the reader's life.
  _state->format->pb = _state->memory =
      avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, _state.get(), State::ReadMemory,
                         nullptr, State::SeekMemory);
  _state->Open("", nullptr);
}

MediaReader::MediaReader(const std::string& url, const std::string& headers, const std::atomic<bool>& abandon,
                         const VideoPreference& preference)
    : _state(std::make_unique<State>()) {
  // FFmpeg polls the flag while it waits on the network, and once it is set the call under way
  // fails and throws. Only its address is kept, so the flag must outlive the reader.
  _state->format->interrupt_callback = {[](void* flag) -> int { return *static_cast<const std::atomic<bool>*>(flag); },
                                        const_cast<std::atomic<bool>*>(&abandon)};
  AVDictionary* options = nullptr;
  // The lower layers are listed too, because https runs over tls and that over tcp.
  av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
  av_dict_set(&options, "tls_verify", "1", 0);
  av_dict_set(&options, "headers", headers.c_str(), 0);
  // A server may hang up during a long pause.
  av_dict_set(&options, "reconnect", "1", 0);
  av_dict_set(&options, "reconnect_delay_max", "0", 0);
  // A proxy set in the environment is bypassed for a server on this machine.
  if (url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost"))
    av_dict_set(&options, "http_proxy", "none", 0);
  _state->Open(url.c_str(), options, preference);
}

MediaReader::~MediaReader() = default;

bool MediaReader::HasAudio() const { return _state->audio.codec; }

VideoFormat MediaReader::Format() const {
  VideoFormat result;
  for (const AVStream* stream : std::span(_state->format->streams, _state->format->nb_streams)) {
    const AVCodecParameters& track = *stream->codecpar;
    result.videoTracks += track.codec_type == AVMEDIA_TYPE_VIDEO;
    result.audioTracks += track.codec_type == AVMEDIA_TYPE_AUDIO;
    result.textTracks += track.codec_type == AVMEDIA_TYPE_SUBTITLE;
    if (stream->index != _state->video.index) continue;
    result.width = track.width;
    result.height = track.height;
    // A zero denominator means that the rate is unknown; 30000/1001 gives about 29.97.
    if (stream->avg_frame_rate.den) result.frameRate = av_q2d(stream->avg_frame_rate);
  }
  return result;
}

double MediaReader::Duration() const {
  // The video track decides when there is one, otherwise the audio track; an unknown length reads
  // as 0.
  const State::Track& track = _state->video.codec ? _state->video : _state->audio;
  return track.codec ? track.Seconds(_state->format->streams[track.index]->duration) : 0;
}

std::optional<MediaReader::Packet> MediaReader::ReadPacket() {
  while (true) {
    // Shared ownership lets a Packet be copied and kept; those of other tracks are freed as the
    // loop goes on.
    const std::shared_ptr<AVPacket> data(av_packet_alloc(), [](AVPacket* packet) { av_packet_free(&packet); });
    const int result = av_read_frame(_state->format, data.get());
    if (result == AVERROR_EOF) return {};
    CheckMedia(result);
    const bool video = data->stream_index == _state->video.index;
    // The time is the decoding stamp, which follows the order of the packets even where pictures
    // are shown in another order.
    if (video || data->stream_index == _state->audio.index)
      return Packet{data, video, (video ? _state->video : _state->audio).Seconds(data->dts)};
  }
}

void MediaReader::Seek(double seconds) {
  // The position is in microseconds, so 2.5 becomes 2500000. Seeking backward lands at or before
  // it, on a point where decoding can start; the notBefore of DecodePictures drops the pictures in
  // between.
  CheckMedia(av_seek_frame(_state->format, -1, static_cast<int64_t>(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD));
  // What the decoders still hold belongs to the old position.
  for (AVCodecContext* codec : {_state->audio.codec, _state->video.codec}) {
    if (codec) avcodec_flush_buffers(codec);
  }
}

void MediaReader::DecodeSound(const Packet& packet, const std::function<void(double, std::span<const int16_t>)>& take) {
  State& s = *_state;
  // A packet that the decoder rejects is skipped rather than ending playback.
  if (packet.video || avcodec_send_packet(s.audio.codec, packet.data.get()) < 0) return;
  // One packet may yield no frame, one or several.
  while (avcodec_receive_frame(s.audio.codec, s.frame) == 0) {
    if (!s.resampler) {
      AVChannelLayout stereo;
      av_channel_layout_default(&stereo, 2);
      CheckMedia(swr_alloc_set_opts2(&s.resampler, &stereo, AV_SAMPLE_FMT_S16, Sound::kRate, &s.frame->ch_layout,
                                     static_cast<AVSampleFormat>(s.frame->format), s.frame->sample_rate, 0, nullptr));
      // Mono goes to both sides at its full loudness.
      constexpr double kBothSides[] = {1, 1};
      // The matrix has to be set before swr_init.
      if (s.frame->ch_layout.nb_channels == 1) swr_set_matrix(s.resampler, kBothSides, 1);
      CheckMedia(swr_init(s.resampler));
    }
    // An upper bound for this frame plus what the resampler holds back, times two for the stereo
    // sides; the minimum of 1 keeps the buffer from being empty.
    std::vector<int16_t> samples(
        2 * static_cast<size_t>(std::max(1, swr_get_out_samples(s.resampler, s.frame->nb_samples))));
    auto* out = reinterpret_cast<uint8_t*>(samples.data());
    const int count = swr_convert(s.resampler, &out, static_cast<int>(samples.size() / 2),
                                  const_cast<const uint8_t**>(s.frame->extended_data), s.frame->nb_samples);
    CheckMedia(count);
    // The count is per side, so 480 means 960 values. The span is valid only during the call, as
    // the buffer goes with this turn of the loop.
    take(s.audio.Seconds(s.frame->best_effort_timestamp), std::span(samples).first(2 * static_cast<size_t>(count)));
  }
}

// Does not look at which track a packet is from, so the caller passes video packets only.
std::vector<MediaReader::Picture> MediaReader::DecodePictures(const Packet& packet, double notBefore) {
  State& s = *_state;
  std::vector<Picture> pictures;
  if (!s.video.codec || avcodec_send_packet(s.video.codec, packet.data.get()) < 0) return pictures;
  while (avcodec_receive_frame(s.video.codec, s.frame) == 0) {
    const double time = s.video.Seconds(s.frame->best_effort_timestamp);
    // Earlier pictures still had to be decoded, since later ones may build on them, but their
    // conversion is spared.
    if (time < notBefore) continue;
    const int width = s.frame->width, height = s.frame->height;
    // The same converter serves until the size or format changes. Width and height stay as they
    // are; only the pixel format is converted.
    s.scaler = sws_getCachedContext(s.scaler, width, height, static_cast<AVPixelFormat>(s.frame->format), width, height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) throw std::runtime_error("unknown picture format");
    // The converter may write a little past a row; rows stay top down here, as it needs them.
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height + 64);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int strides[4] = {width * static_cast<int>(sizeof(Pixel))};
    sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, height, planes, strides);
    // Cuts off the 64 spare pixels, so the texture gets exactly width times height.
    pixels.resize(static_cast<size_t>(width) * height);
    pictures.push_back({time, std::make_shared<Texture>(width, height, std::move(pixels))});
  }
  return pictures;
}

}  // namespace engine
