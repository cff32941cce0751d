/*
 * Builds the node tree of the speaking activity and registers it, with its effects, under template
 * names. BuildSpeaking lays a toy television and the character on a stage of fixed width; the toy
 * holds a body and a title for each mode, one card, four stars and a status bar. Clips and other
 * code reach the nodes by name, so a node and whatever refers to it must be renamed together. The
 * character's animation states take their names from GubblefinAISupporter, which plays them.
 */
#include "ai/speaking/speaking_template.h"

#include "ai/reactions.h"
#include "ai/speaking/activity_ai_speaking.h"
#include "ai/speaking/card_text_view_script.h"
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {
namespace {

using engine::Clip;
using engine::Node;

// Shared by the bodies, the titles and the card, so that they stay centred on one another.
constexpr engine::Vec2 kScreenPlace{0, 60};
constexpr engine::Vec2 kCharacterPlace{-980, -270};
// Shrinks a card to the toy's screen: 1840 by 1240 becomes 1140.8 by 768.8.
constexpr float kScreenScale = 0.62f;
constexpr int kBarsASide = 5;

// A toy television, whose screen is as wide as the card of its mode.
void AddToyBody(Node toy, const std::string& mode, float cardWidth) {
  const Node body = toy.Child("toy_body_" + mode).At(kScreenPlace);
  for (const float side : {-1.f, 1.f}) {
    // The feet follow the width of the screen: 634 from the middle for a card of 2400, and 460.4
    // for one of 1840.
    body.Child("foot").At(side * (cardWidth * kScreenScale / 2 - 110), -610).Sprite("speaking/foot");
    // The negative scale mirrors the left feeler. The second argument of Sway is 2.67 on the left
    // and 3.33 on the right, so the two don't move alike.
    body.Child("feeler")
        .At(side * 430, 500)
        .Scale(side, 1)
        .Sprite("speaking/feeler")
        .Animate(kit::Sway(6, 3 + side / 3));
  }
  body.Child("shell").At(0, -35).Size(cardWidth * kScreenScale + 170, 1130).Image("speaking/shell");
  // 44 more than the scaled card in both directions, which leaves a rim of 22 on each side.
  body.Child("glass").Size(cardWidth * kScreenScale + 44, 1240 * kScreenScale + 44).Image("speaking/glass");
}

void AddTitle(Node toy, const std::string& mode, const std::string& words) {
  const Node title = toy.Child("ani_title_" + mode).At(kScreenPlace).Animate(Clip(2).With(kit::PopIn(0.6f)));
  kit::Rays(title.Child("rays").At(0, 70), 620).Tint(kit::kYellow);
  title.Child("picture").At(0, 100).Sprite("speaking/title_" + mode).Animate(kit::Sway(8, 1.6f));
  title.Child("words").At(0, -250).Text(words, kit::Headline(140, kit::kBlue)).Animate(kit::Bob(8));
}

void AddCard(Node toy) {
  // Laid out at full size and then scaled as a whole, so the places and sizes of its children are
  // in card units, not in those of the toy.
  const Node card = toy.Child("WordCard")
                        .At(kScreenPlace)
                        .Scale(kScreenScale)
                        .Size(1840, 1240)
                        .Fill(engine::kWhite.WithAlpha(0))
                        .Inactive();
  const Node picture =
      card.Child("WordCardImage").At(0, 180).Size(720, 720).Fill(engine::kWhite.WithAlpha(0)).Animate(kit::Bob(12));
  // The frame is square; this keeps a wide or tall picture from being stretched to fill it.
  picture.Get<engine::Image>()->preserveAspect = true;
  // Anchor and pivot are both at the bottom, so the text box stands 20 above the card's lower edge
  // whatever the card's height.
  card.Child("WordCardText")
      .Anchor(engine::anchor::kBottom)
      .Pivot(engine::anchor::kBottom)
      .At(0, 20)
      .Size(1760, 280)
      .Text("")
      .With<CardTextViewScript>();
}

void AddStars(Node toy) {
  const Node row = toy.Child("img_toy_star").At(0, 560).Size(600, 150).Image("ui/capsule");
  for (int star = 1; star <= 4; ++star) {
    // Subtracting 2.5 centres the four stars: they stand at -198, -66, 66 and 198.
    const Node place = row.Child("star").At(132 * (star - 2.5f), 0);
    // Each place holds a glow, an empty star and a lit star. Only the empty one starts active; the
    // other two carry the star's number, from 1, so that they can be found and switched on.
    place.Child(engine::Str("fx_star_on_glow_0", star))
        .Sprite("kit/glow")
        .Fit(230, 230)
        .Tint(kit::kYellow)
        .Animate(kit::Pulse(1.2f, 1.25f))
        .Inactive();
    place.Child("empty").Sprite("kit/star_empty").Fit(110, 110);
    // A little larger than the empty star, at 116 against 110, so that it covers it.
    place.Child(engine::Str("fx_star_on_0", star)).Sprite("kit/star").Fit(116, 116).Animate(kit::PopIn()).Inactive();
  }
}

// The bars beside the microphone, each moved by `motion(distance from the microphone)`.
Clip Bars(float seconds, Clip (*motion)(int)) {
  // Addresses the level bars by the names that AddStatusBar gives them, "left0" to "right4". Both
  // sides get the same motion for the same distance, so the bar stays symmetrical. `motion` is a
  // plain function pointer, so the lambdas passed in can't capture anything.
  Clip clip = Clip(seconds).Loop();
  for (int i = 0; i < kBarsASide; ++i) {
    for (const char* side : {"left", "right"}) clip.On(engine::Str(side, i)).With(motion(i));
  }
  return clip;
}

void AddStatusBar(Node toy) {
  const Node bar = toy.Child("ani_bar").At(0, -450);
  for (int i = 0; i < kBarsASide; ++i) {
    // The bars begin 170 from the microphone and stand 62 apart, so the last is at 418 on either
    // side.
    bar.Child(engine::Str("left", i)).At(-170 - 62.f * i, 0).Sprite("speaking/level");
    bar.Child(engine::Str("right", i)).At(170 + 62.f * i, 0).Sprite("speaking/level");
  }
  bar.Child("wave").Sprite("kit/ring").Fit(230, 230).Alpha(0);
  bar.Child("off").Sprite("ui/round_grey");
  // The red disc lies at the same place as the grey one and starts transparent, as does the wave.
  // Only the clip `lit` brings them out.
  bar.Child("on").Sprite("ui/round_red").Alpha(0);
  bar.Child("microphone").At(0, 4).Sprite("ui/icons/microphone");

  // The microphone is listening: the red disc shows, and each second a ring grows from 0.8 to 1.7
  // while it fades away.
  const Clip lit = Clip(1)
                       .Loop()
                       .On("on")
                       .Show()
                       .On("wave")
                       .Scale(engine::Curve::Linear({0.8f, 1.7f}))
                       .Alpha({1, 0})
                       .On("microphone")
                       .With(kit::Pulse(1));
  const auto resting = [](int) { return Clip(1).ScaleY({0.3f}).Alpha({0.45f}); };
  // Bars further out rise less: the peak falls from 0.6 beside the microphone to 0.4 at the end.
  const auto waiting = [](int i) { return Clip(1).Loop().ScaleY({0.3f, 0.6f - 0.05f * i, 0.3f}); };
  const auto jumping = [](int i) {
    // The multiplication by 3, modulo 5, shuffles the periods to 0.30, 0.51, 0.37, 0.58 and 0.44
    // seconds, so that neighbouring bars don't jump in step. The peaks fall from 1.15 to 0.75.
    return Clip(0.3f + 0.07f * (i * 3 % 5)).Loop().ScaleY({0.35f, 1.15f - 0.1f * i, 0.35f});
  };
  const auto thinking = [](int i) {
    // A hop that travels outwards, each bar 0.06 seconds after the one before. The last starts at
    // 0.24 and lands at 0.44, which still fits in the loop of 0.5; more bars or a longer delay
    // would need a longer loop.
    return Clip(0.5f).Loop().ScaleY({0.3f}).MoveY({{0.06f * i, 0}, {0.06f * i + 0.1f, 26}, {0.06f * i + 0.2f, 0}});
  };
  bar.Animator({{"ani_bar_default", Bars(1, resting)},
                {"ani_bar_light_on", Bars(1, waiting).On("").With(lit)},
                {"ani_bar_speak", Bars(1, jumping).On("").With(lit)},
                {"ani_bar_speak_end", Bars(1, thinking)}});
}

void AddSupporter(Node stage) {
  std::vector<engine::AnimatorState> states{
      {"idle", kit::act::Idle()}, {"ai_ch_gfn_up", reactions::Up()}, {"ai_ch_gfn_down", reactions::Down(0.5f), "idle"}};
  // Runs through the enum by number, so Talking must stay its last value and the values must have
  // no gaps.
  for (int type = 0; type <= static_cast<int>(GubblefinAISupporterSpeakingType::Talking); ++type) {
    states.push_back(
        {GubblefinAISupporter::GetDescription(static_cast<GubblefinAISupporterSpeakingType>(type)), kit::act::Talk()});
  }
  for (int i = 0; i < 3; ++i) {
    // The reactions count from 0 and the state names from 1, as in
    // GubblefinAISupporter::PlayVariant.
    states.push_back({engine::Str("ai_ch_gfn_correct_0", i + 1), reactions::Correct()[i], "idle"});
    states.push_back({engine::Str("ai_ch_gfn_wrong_0", i + 1), reactions::Wrong()[i], "idle"});
    states.push_back({engine::Str("ai_ch_gfn_nothing_0", i + 1), reactions::Nothing()[i], "idle"});
  }
  stage.Child("shadow").At(kCharacterPlace - engine::Vec2{0, 235}).Sprite("kit/shadow");
  // Initialize looks the character up by the name "ch_gfn" and takes its animator.
  kit::Character(stage.Child("ch_gfn").At(kCharacterPlace).Scale(1.1f), kit::Cast::Gubblefin, std::move(states));
}

void BuildSpeaking(Node root) {
  root.With<ActivityAISpeaking>().Canvas();
  kit::Sea(root.Child("theatre"), "speaking/stage");
  const Node stage = kit::FitWidth(root.Child("GameCanvas"), 2500);
  const Node toy = stage.Child("toy");
  // Both modes are built here, and the names of their nodes end in the mode. The numbers are the
  // card widths before kScreenScale.
  AddToyBody(toy, "ebook", 2400);
  AddToyBody(toy, "flashcard", 1840);
  AddTitle(toy, "ebook", "Say it with me!");
  AddTitle(toy, "flashcard", "Say the word!");
  AddCard(toy);
  AddStars(toy);
  AddStatusBar(toy);
  AddSupporter(stage);
}

}  // namespace

void RegisterSpeakingTemplates() {
  using engine::Assets;
  Assets::RegisterTemplate("speaking", BuildSpeaking);
  for (int i = 0; i < 3; ++i) {
    // `i` is captured by value, because the template is built long after this loop variable is
    // gone.
    Assets::RegisterTemplate(engine::Str("speaking/fx_correct_", i + 1),
                             [i](Node root) { reactions::Praise(root.Child("praise").At(kCharacterPlace), i); });
  }
  Assets::RegisterTemplate("speaking/fx_confetti",
                           [](Node root) { kit::ConfettiBurst(root.Child("confetti").At(0, -300)); });
  Assets::RegisterTemplate("speaking/fx_wrong", [](Node root) {
    // 260 above the character's own place, at (-980, -10).
    reactions::Puzzlement(root.Child("puffs").At(kCharacterPlace + engine::Vec2{0, 260}));
  });
}

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
