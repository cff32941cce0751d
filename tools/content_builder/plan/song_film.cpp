/*
 * Describes a song's film as nested JSON layers, timed in seconds from the song's beat, syllables
 * and lines. Small helpers wrap a picture in one motion after another, and each part of the scene
 * is built from them: backdrop, title, pictures, singers and lyrics. SongFilm joins the parts into
 * one recipe. Nothing is drawn here: the result is plain data, which can also serve as part of a
 * cache key.
 */
#include "plan/song_film.h"

#include <cmath>

#include "pictures/svg.h"
#include "support/refusal.h"

namespace content {
namespace {

constexpr double kReadAhead = 0.25;  // a line shows this long before it is sung

constexpr double kSingerX = 720, kPicturesWidth = 1060, kLyricWidth = 1840;

Json KeysOf(std::initializer_list<std::pair<double, double>> keys) { return std::vector(keys); }

// Moves `property` to and fro for ever.
Json Swinging(Json layer, const char* property, double from, double to, double seconds) {
  // The first and last keys hold the same value, so the motion starts again without a jump.
  layer[property] = KeysOf({{0, from}, {seconds / 2, to}, {seconds, from}});
  layer["repeat"] = seconds;
  return layer;
}

// A layer has one "repeat", so a second Swinging on the same layer would overwrite the period of
// the first. Wrapping it in an outer layer lets two motions of different length add up.
Json Around(Json layer) { return {{"layers", Json::array({std::move(layer)})}}; }

Json PieceLayer(pugi::xml_node piece) {
  Json layer = {{"piece", piece.attribute("id").value()}};
  if (const auto pivot = piece.attribute("data-pivot")) layer["pivot"] = ToNumbers(pivot.value(), 2);
  return layer;
}

Json BackdropLayer(const std::string& text, double beat) {
  const Svg sheet(text);
  Json pieces = Json::array();
  for (pugi::xml_node piece : sheet.Pieces()) {
    const std::string motion = piece.attribute("data-motion").value();
    // Neighbouring pieces get opposite signs, so they move against each other: the first has -1,
    // the second 1, and so on.
    const double side = pieces.size() % 2 ? 1 : -1;
    Json layer = PieceLayer(piece);
    if (motion == "sway") {
      layer = Swinging(layer, "angle", -4 * side, 4 * side, 4 * beat);
    } else if (motion == "twinkle") {
      // For side 1 the alpha goes from 1 down to 0.3 and back; for side -1 it goes from 0.3 up to
      // 1.
      layer = Swinging(layer, "alpha", 0.65 + 0.35 * side, 0.65 - 0.35 * side, 4 * beat);
    } else if (motion == "drift" || motion == "swim") {
      layer = Swinging(layer, "x", 80 * side, -80 * side, 24 * beat);
    } else if (!motion.empty()) {
      // Any other named motion bobs up and down; a piece without a motion stays still.
      layer = Swinging(layer, "y", 14 * side, -14 * side, 8 * beat);
    }
    pieces.push_back(layer);
  }
  return {{"svg", text}, {"layers", pieces}};
}

// Sways and waves to the beat, and opens its mouth on every syllable.
Json SingerLayer(const std::string& text, const Song& song, double side) {
  Json singing = Json::array(), blinks = Json::array(), pieces = Json::array();
  // Ends a tenth of a second early, so that the mouth closes between syllables that follow without
  // a gap.
  for (const Syllable& syllable : song.Syllables()) singing.push_back({syllable.Start(), syllable.End() - 0.1});
  // The offset keeps the singers from blinking together: side -1 blinks at 1, 4.7 and 8.4 seconds,
  // side 1 at 3, 6.7 and 10.4.
  for (double time = 2 + side; time < song.band.length; time += 3.7) blinks.push_back({time, time + 0.12});
  const Svg sheet(text);
  for (pugi::xml_node piece : sheet.Pieces()) {
    const std::string id = piece.attribute("id").value();
    Json layer = PieceLayer(piece);
    if (id == "mouth" || id == "mouth_happy") {
      // Both mouths get the same spans, one as "except" and the other as "during", so that they
      // take turns. The eyes below work the same way.
      layer[id == "mouth" ? "except" : "during"] = singing;
    } else if (id == "eyes" || id == "eyes_closed") {
      layer[id == "eyes" ? "except" : "during"] = blinks;
    } else if (piece.attribute("data-hidden").as_bool()) {
      // This test must stay below those for the mouths and eyes: a "mouth_happy" or "eyes_closed"
      // marked as hidden in the drawing is still needed here.
      continue;
    } else if (id.starts_with("arm_") || id == "tail") {
      layer = Swinging(layer, "angle", 0, id == "tail" ? 12 : id == "arm_left" ? -50 : 50, 2 * song.beat);
    }
    pieces.push_back(layer);
  }
  const Json body = Swinging({{"svg", text}, {"layers", pieces}, {"pivot", {0, 220}}}, "angle", -5, 5, 4 * song.beat);
  // The body already repeats every four beats, so the bounce of one beat goes on a layer around
  // it.
  Json singer = Swinging(Around(body), "y", -190, -165, song.beat);
  singer["x"] = side * kSingerX;
  return singer;
}

// Pops up at `from`, dances, and is gone at `to`.
Json PoppingLayer(Json picture, double x, double y, double from, double to) {
  Json layer = Around(std::move(picture));
  layer.update({{"x", x}, {"y", y}, {"from", from}, {"to", to}});
  // Overshoots to 1.12 before it settles at 1. The keys are in order of time only if `to` is at
  // least 0.6 seconds after `from`.
  layer["scale"] = KeysOf({{from, 0}, {from + 0.25, 1.12}, {from + 0.4, 1}, {to - 0.2, 1}, {to, 0}});
  return layer;
}

// Consecutive lines with the same pictures form one group, whose pictures stay up without popping
// again at each line.
void AddPictures(Json& layers, const Song& song, Art& art) {
  for (auto first = song.lyrics.begin(), next = first; first != song.lyrics.end(); first = next) {
    next = std::find_if(first, song.lyrics.end(), [&](const Lyric& line) { return line.pictures != first->pictures; });
    // A group leaves when the next one appears. The last one ends a second after the film does, so
    // its shrinking is never seen.
    const double to = next == song.lyrics.end() ? song.band.length + 1 : next->Start() - kReadAhead;
    // `count` is a double so that the divisions keep their fractions. One picture is 680 wide, two
    // are 530 each and three about 353. A line without pictures adds no layers.
    const double count = first->pictures.size(), size = std::min(680.0, kPicturesWidth / count);
    for (size_t i = 0; i < count; ++i) {
      const double side = i % 2 ? 1 : -1;
      const Json picture = {{"svg", art.Square(first->pictures[i], size)}};
      // From the inside out: the picture tilts over four beats, that hops over two, and
      // PoppingLayer then places and scales the whole.
      const Json hop = Swinging(Around(Swinging(picture, "angle", 7 * side, -7 * side, 4 * song.beat)), "y", 25 * side,
                                -25 * side, 2 * song.beat);
      // Centres the row on x = 0: three pictures stand at about -353, 0 and 353, each popping up
      // 0.15 seconds after the one before.
      layers.push_back(
          PoppingLayer(hop, (i - (count - 1) / 2) * size, 150, first->Start() - kReadAhead + 0.15 * i, to));
    }
  }
}

// The line with its word `lit` standing out; those before it have been sung.
std::string LyricSvg(const Lyric& lyric, int lit, Art& art) {
  std::string spans;
  size_t letters = 0;
  for (int i = 0; i < std::ssize(lyric.words); ++i) {
    // With `lit` = 1, word 0 has the colour of sung words, word 1 the bright one, and the rest the
    // dark one. With -1 the whole line is dark.
    const char* colour = i == lit ? "#ff3d7f" : i < lit ? "#0b96dc" : "#23406b";
    spans += fmt::format(R"(<tspan fill="{}">{}{}</tspan>)", colour, i ? " " : "", lyric.words[i].text);
    letters += lyric.words[i].text.size() + 1;
  }
  // Shrinks long lines to fit the band: up to 27 letters and blanks keep the size 120, while 40
  // get 3312 / 40 = 82.8. Letters are counted in bytes.
  const double size = std::min(120.0, 1.8 * kLyricWidth / letters);
  return art.Standalone(fmt::format(R"(<svg viewBox="0 0 {0} 200"><text xml:space="preserve" x="{1}" y="{2}" )"
                                    R"(font-size="{3}" font-weight="bold" text-anchor="middle">{4}</text></svg>)",
                                    kLyricWidth, kLyricWidth / 2, 100 + size * 0.3, size, spans));
}

// Each state of the text is a picture of its own, so a line of three words makes four layers:
// unlit, then one for each word.
Json LyricsLayer(const Song& song, Art& art) {
  const std::string band = fmt::format(R"(<svg viewBox="0 0 {} 220"><rect x="8" y="8" width="{}" height="204" )"
                                       R"(rx="102" fill="#fffaf0" stroke="#fff" stroke-width="16"/></svg>)",
                                       kLyricWidth + 20, kLyricWidth + 4);
  Json layers = Json::array({Json{{"svg", art.Standalone(band)}}});
  const auto show = [&](const Lyric& lyric, int lit, double from) {
    // The new text ends the one before it. Layer 0 is the band, which gets no end and stays
    // throughout, as does the last text.
    if (layers.size() > 1) layers.back()["to"] = from;
    layers.push_back({{"svg", LyricSvg(lyric, lit, art)}, {"from", from}});
  };
  for (const Lyric& lyric : song.lyrics) {
    // The first line stands there from the start; later ones replace the line before them 0.125
    // seconds ahead of their singing.
    show(lyric, -1, &lyric == &song.lyrics.front() ? 0 : lyric.Start() - kReadAhead / 2);
    for (int i = 0; i < std::ssize(lyric.words); ++i) show(lyric, i, lyric.words[i].syllables.front().Start());
  }
  return {{"y", -570}, {"layers", layers}};
}

Json TitleLayer(const Song& song, Art& art) {
  const std::string text =
      fmt::format(R"(<text x="950" y="200" font-size="170" font-weight="bold" text-anchor="middle")"
                  R"( fill="#ff5d73" stroke="#fff" stroke-width="34" stroke-linejoin="round")"
                  R"( paint-order="stroke">{}</text>)",
                  song.title);
  const Json title = {{"svg", art.Standalone(R"(<svg viewBox="0 0 1900 300">)" + text + "</svg>")}};
  // Starting at -1 puts the popping up before the film begins, so the title is at full size in the
  // first frame. The song must have at least one line.
  return PoppingLayer(Swinging(title, "angle", -2, 2, 4 * song.beat), 0, 260, -1, song.lyrics[0].Start() - kReadAhead);
}

}  // namespace

Json SongFilm(const Song& song, Art& art) {
  if (song.singers.size() != 2) Refuse("a song has two singers");
  Json layers = Json::array({BackdropLayer(art.Find("art:" + song.backdrop), song.beat), TitleLayer(song, art)});
  AddPictures(layers, song, art);
  layers.push_back(SingerLayer(art.Find("art:cast/" + song.singers[0]), song, -1));
  layers.push_back(SingerLayer(art.Find("art:cast/" + song.singers[1]), song, 1));
  layers.push_back(LyricsLayer(song, art));
  return {{"size", {1280, 720}}, {"length", song.band.length}, {"layers", layers}};
}

}  // namespace content
