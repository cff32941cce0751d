/*
 * Plans the jobs that draw sprites and films, and the assets that carry their results. An SVG
 * becomes a single sprite or, when it has pieces, a sheet with a sprite for each, and SpriteAdder
 * ties those sprites to one shared text. A job's recipe holds what decides its result, so equal
 * pictures lead to one job even under different keys.
 */
#include "plan/picture_steps.h"

#include <memory>

#include "pictures/sprite.h"
#include "pictures/svg.h"
#include "support/fingerprints.h"
#include "support/refusal.h"
#include "video/film.h"

namespace content {
namespace {

// Adds the sprites that one SVG gives.
class SpriteAdder final {
 public:
  SpriteAdder(Plan& plan, const std::string& svg)
      : _plan(plan), _svg(std::make_shared<std::string>(svg)), _hash(Hash(svg)) {}

  std::string AddJob(const std::string& label, const std::string& piece, bool silhouette) {
    // The label stays out of the recipe, as it does not affect the picture. The job runs after the
    // adder is gone, so it holds the shared text itself; using a member inside the lambda would
    // capture a dangling this.
    return _plan.AddJob(fmt::format("{} {} {} {}", fingerprint::kPictures, _hash, piece, silhouette),
                        {label, [=, svg = _svg](const Cache&) { return MakeSprite(*svg, piece, silhouette); }});
  }

  std::string Add(const std::string& key, const Origin& origin, const std::string& piece, bool withSilhouette) {
    const std::string label = origin.place + ": " + key;
    if (withSilhouette) _plan.Add(key + "_shadow", {origin, "sprite", AddJob(label, piece, true)});
    const std::string job = AddJob(label, piece, false);
    _plan.Add(key, {origin, "sprite", job});
    // Answers the job of the plain sprite; the silhouette's is reached through the "_shadow"
    // asset.
    return job;
  }

 private:
  Plan& _plan;
  std::shared_ptr<const std::string> _svg;
  std::string _hash;
};

Json DescribePiece(pugi::xml_node group, const std::string& key) {
  Json piece = {{"id", group.attribute("id").value()}, {"sprite", key}, {"at", nullptr}};
  for (pugi::xml_attribute attribute : group.attributes()) {
    const std::string name = attribute.name();
    // "data-layer" becomes "layer", with its value as a string. emplace does not overwrite, so
    // "data-id" cannot replace the id set above.
    if (name.starts_with("data-") && name != "data-pivot") piece.emplace(name.substr(5), attribute.value());
  }
  return piece;
}

// A layer of a video names a "picture", or holds "svg" markup for a view box of its "size".
std::string LayerSvg(Art& art, const Json& layer) {
  // With "svg" the size is a pair, so [200, 100] gives the view box 0 0 200 100; with "picture" it
  // is the single number that Square takes.
  if (!layer.contains("picture")) {
    return art.Standalone(fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", layer.at("size").at(0).dump(),
                                      layer.at("size").at(1).dump(), layer.at("svg").get<std::string>()));
  }
  return layer.contains("size") ? art.Square(layer["picture"], layer["size"]) : art.Find(layer["picture"]);
}

}  // namespace

std::string SpriteJob(Plan& plan, const std::string& label, const std::string& svg) {
  return SpriteAdder(plan, svg).AddJob(label, "", false);
}

void PlanPicture(Plan& plan, const std::string& key, const Origin& origin, const std::string& text) {
  const Svg svg(text);
  SpriteAdder sprites(plan, text);
  const bool silhouette = svg.Root().attribute("data-silhouette").as_bool();
  if (svg.Pieces().empty()) {
    sprites.Add(key, origin, "", silhouette);
    return;
  }
  if (svg.Root().attribute("data-whole").as_bool()) sprites.Add(key + "/whole", origin, "", silhouette);
  Json sheet = {{"type", "Sheet"}, {"size", {svg.Box().width, svg.Box().height}}};
  Strings jobs;
  for (pugi::xml_node group : svg.Pieces()) {
    const std::string id = group.attribute("id").value();
    // The root's data-silhouette is the default for the pieces, and a group's own value overrides
    // it either way.
    jobs.push_back(sprites.Add(key + "/" + id, origin, id, group.attribute("data-silhouette").as_bool(silhouette)));
    sheet["pieces"].push_back(DescribePiece(group, key + "/" + id));
  }
  // The sheet is data, so Plan::Add may move it to the lessons bundle, while its sprites stay in
  // the bundle of their origin.
  plan.Add(key, {origin, "data", "", sheet, jobs});
}

void PlanSvgFile(Workshop& shop, const std::string& key, const Origin& origin, const fs::path& file) {
  const std::string text = ReadFile(file);
  const Svg svg(text);
  const pugi::xml_attribute each = svg.Root().attribute("data-each"), name = svg.Root().attribute("data-name");
  if (!each) return PlanPicture(shop.plan, key, origin, shop.art.Standalone(text));

  // For the key "hats/cap" the items give "hats/cap_red" and so on; data-name instead names the
  // pictures within "hats".
  const std::string keyPattern = name ? (fs::path(key).parent_path() / name.value()).string() : key + "_{item}";
  // Copied because the attribute that owns the characters is removed next. Root() answers a
  // handle, so the removal works though svg is const.
  const std::string list = each.value();
  svg.Root().remove_attribute(each);
  shop.placeholders.ForEach(list, "item", [&](const Placeholders& values) {
    PlanPicture(shop.plan, values.FillText(keyPattern), origin, shop.art.Standalone(values.FillText(svg.Text())));
  });
}

void PlanVideo(Workshop& shop, const std::string& key, const Origin& origin, Json recipe) {
  recipe = shop.placeholders.Fill(recipe);
  ExpectFields(recipe, {"size", "length", "sound", "layers", "server"});
  for (Json& layer : recipe.at("layers")) {
    ExpectFields(layer, {"picture", "svg", "size", "from", "to", "repeat", "x", "y", "scale", "angle", "alpha"});
    // Writing the finished markup into the recipe makes it part of the job's hash below, so a
    // changed picture leads to a new film.
    layer["svg"] = LayerSvg(shop.art, layer);
  }
  // Find refuses a sound that is not planned yet, so videos have to follow the sounds they name.
  const std::string sound = recipe.contains("sound") ? shop.plan.Find(recipe["sound"]).job : "";
  const auto make = [=](const Cache& cache) { return MakeFilm(recipe, sound.empty() ? "" : cache.Bytes(sound)); };
  const std::string job = shop.plan.AddJob(fingerprint::kVideo + sound + recipe.dump(), {origin.place, make, 1});
  recipe.contains("server") ? shop.plan.AddServerFile(recipe["server"], job)
                            : shop.plan.Add(key, {origin, "video", job});
}

}  // namespace content
