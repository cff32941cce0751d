/*
 * Dresses nodes as the kit's buttons, cards and pop-up. Both kinds of button end in `MakeButton`,
 * which gives them their animator and `Button`, and the larger widgets are put together from the
 * smaller ones. Callers reach the parts by child name or index, so the names and the order of
 * making are part of the interface.
 */
#include "kit/widgets.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "kit/motions.h"
#include "kit/palette.h"

namespace kit {

using namespace engine;

namespace {

Node MakeButton(Node node) {
  // A click plays the squash once and then falls back to "idle".
  node.Animator({{"idle", Still()}, {"click", Squash(), "idle"}});
  return node.With<Button>();
}

}  // namespace

Node RoundButton(Node node, const std::string& color, const std::string& icon) {
  node.Image("ui/round_" + color).Child("icon").At(0, 4).Sprite("ui/icons/" + icon);
  return MakeButton(node);
}

Node PillButton(Node node, const std::string& color, const std::string& term, float width) {
  const Node label = node.Size(width, 170).Image("ui/pill_" + color).Child("label").Stretch({44, 34, 44, 22});
  term.empty() ? label.Text("", Light(72)) : label.Term(term, Light(72));
  return MakeButton(node);
}

Node Panel(Node node, float width, float height) { return node.Size(width, height).Image("ui/panel"); }

Node Dimmer(Node node, float strength) { return node.Stretch().Fill(kInk.WithAlpha(strength)).BlocksPointer(); }

Node WordCard(Node node, float width, float height, Sprite picture, std::string word) {
  Panel(node, width, height);
  // On a card of 400 by 500 the side is min(304, 300) = 300. The picture then ends 95 below the
  // middle and the word's box begins at 105, so the two don't touch.
  const float side = std::min(width * 0.76f, height * 0.6f);
  node.Child("picture").At(0, height * 0.11f).Image(std::move(picture)).Fit(side, side);
  node.Child("word")
      .At(0, height * -0.31f)
      .Size(width * 0.82f, height * 0.2f)
      .Text(std::move(word), {.size = height * 0.16f});
  return node;
}

Node ProgressBar(Node node, float width) {
  node.Size(width, 84).Image("ui/capsule");
  node.Child("fill").Stretch({12, 12, 12, 12}).Image("ui/capsule").Tint(kYellow).Get<Image>()->fillAmount = 0;
  return node;
}

Node WordPopup(Node node) {
  // The pop-in is on the panel alone, so the dimmer, its parent, covers the screen at full size
  // from the start.
  const Node panel =
      Dimmer(node.Order(SortingLayer::Foreground, 200).Inactive()).Child("panel").At(0, -10).Animate(PopIn());
  Panel(panel.Child("card"), 1220, 1120);
  panel.Child("disc").At(0, 120).Size(680, 680).Image("kit/dot").Tint(kPaleBlue);
  panel.Child("picture").At(0, 120).Image(Sprite()).Fit(500, 500).Animate(Bob(12));
  RoundButton(panel.Child("prev").At(-600, 0), "green", "back");
  RoundButton(panel.Child("next").At(600, 0), "green", "next")["icon"].Animate(Pulse());
  // Shares its place with "next", so showing both would put one over the other.
  RoundButton(panel.Child("close").At(600, 0).Scale(1.2f), "orange", "play")["icon"].Animate(Pulse());
  panel.Child("word").At(0, -360).Size(1020, 220).Text("", {.size = 180});
  return node;
}

}  // namespace kit
