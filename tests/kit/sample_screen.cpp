/*
 * Builds a still screen from the kit's pieces: camera, sea, button, progress bar, two word cards,
 * a character and a hint finger. The tests find its pieces by the child names given here.
 */
#include "tests/kit/sample_screen.h"

#include "engine/widgets/image.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

using namespace engine;

void BuildSampleScreen(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("canvas").Canvas();
  kit::Sea(canvas.Child("sea"));
  kit::RoundButton(canvas.Child("back").Anchor(anchor::kTopLeft).At(145, -145), "orange", "back");

  const Node bar = kit::ProgressBar(canvas.Child("progress").Anchor(anchor::kTop).At(0, -125), 700);
  // Nothing ties the fill to the label, so the two must be changed together. The float matters, as
  // 1 / 3 in integers is 0.
  bar["fill"].Get<Image>()->fillAmount = 1.f / 3;
  bar.Child("count").At(260, 0).Text("1/3");

  kit::WordCard(canvas.Child("left").At(-490, 70), 740, 760, Sprite::Named("cast/zubo/whole"), "seal");
  kit::WordCard(canvas.Child("right").At(490, 70), 740, 760, Sprite::Named("cast/rilo/whole"), "otter");
  kit::Character(canvas.Child("gubblefin").At(0, -440), kit::Cast::Gubblefin);
  kit::HintFinger(canvas.Child("finger").At(-270, -230));
}
