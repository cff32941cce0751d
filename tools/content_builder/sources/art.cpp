/*
 * Resolves picture addresses into SVG text with the pictures it uses copied in. Find gets the raw
 * text from Source and passes it to Standalone, whose Embed calls Find again for each outside
 * address, so nested pictures are finished first. An embedded picture becomes a symbol in its
 * host, and the use elements are pointed at it. Finished pictures stay in _found for later calls.
 */
#include "sources/art.h"

#include "pictures/svg.h"
#include "sources/placeholders.h"
#include "support/refusal.h"

namespace content {
namespace {

void SetDefault(pugi::xml_node node, const char* name, const auto& value) {
  if (!node.attribute(name)) node.append_attribute(name) = value;
}

bool IsLink(pugi::xml_attribute attribute) { return std::string_view(attribute.name()).ends_with("href"); }

// Keeps the ids of an embedded picture apart from its host's.
void PrefixIds(pugi::xml_node node, const std::string& prefix) {
  // With the prefix "e1-", the id "a" becomes "e1-a", the link "#a" becomes "#e1-a" and "url(#a)"
  // becomes "url(#e1-a)". An id and its references must change together, or the references lose
  // their target.
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string value = attribute.value();
    if (attribute.name() == std::string_view("id")) value.insert(0, prefix);
    if (IsLink(attribute) && value.starts_with('#')) value.insert(1, prefix);
    for (size_t at = value.find("url(#"); at != value.npos; at = value.find("url(#", at + 1))
      value.insert(at + 5, prefix);
    if (value != attribute.value()) attribute = value.c_str();
  }
  for (pugi::xml_node child : node.children()) PrefixIds(child, prefix);
}

void AddSymbol(Svg& host, Svg& guest, const std::string& id) {
  guest.HideHiddenPieces();
  // Each use element sets the size, and the viewBox that remains scales the drawing to it.
  for (const char* name : {"id", "width", "height"}) guest.Root().remove_attribute(name);
  // Must come before the symbol gets its own id, which Embed's links name without the prefix.
  PrefixIds(guest.Root(), id + "-");
  pugi::xml_node symbol = host.Root().prepend_child("defs").append_copy(guest.Root());
  symbol.set_name("symbol");
  symbol.append_attribute("id") = id.c_str();
}

// Without a size, a picture keeps its own, with its origin at x y. With one side, it keeps its shape.
void PlaceUse(pugi::xml_node use, const ViewBox& box) {
  const pugi::xml_attribute width = use.attribute("width"), height = use.attribute("height");
  // A width of 50 on a box of 100 by 200 gives a scale of 0.5, and so a height of 100. With
  // neither side given, the scale is 1.
  const double scale = width ? width.as_double() / box.width : height.as_double(box.height) / box.height;
  if (!width && !height) {
    // A symbol puts the corner of its viewBox at x y. For a box that begins at -10, an x of 50
    // becomes 40, which brings the picture's origin to 50.
    for (const auto& [name, offset] : {std::pair{"x", box.x}, {"y", box.y}}) {
      SetDefault(use, name, 0);
      use.attribute(name) = use.attribute(name).as_double() + offset;
    }
  }
  SetDefault(use, "width", box.width * scale);
  SetDefault(use, "height", box.height * scale);
}

}  // namespace

Art::Art(fs::path content, fs::path icons, const Dictionary& dictionary)
    : _content(std::move(content)), _iconFile(std::move(icons)), _dictionary(dictionary) {}

std::string Art::Standalone(const std::string& text) {
  Svg svg(text);
  SetDefault(svg.Root(), "xmlns", "http://www.w3.org/2000/svg");
  SetDefault(svg.Root(), "xmlns:xlink", "http://www.w3.org/1999/xlink");
  SetDefault(svg.Root(), "font-family", "Andika");
  Embed(svg);
  return svg.Text();
}

std::string Art::Square(const std::string& address, double size, const std::string& attributes) {
  // Leaves a margin on each side: at size 100 the picture starts at 2 and is 96 wide.
  return Standalone(
      fmt::format(R"(<svg viewBox="0 0 {0} {0}" {1}><use href="{2}" x="{3}" y="{3}" width="{4}" height="{4}"/></svg>)",
                  size, attributes, address, size * 0.02, size * 0.96));
}

void Art::Embed(Svg& host) {
  std::map<std::string, ViewBox> embedded;
  // The nodes are collected before any symbol is added, so the uses inside embedded pictures are
  // not visited.
  for (const pugi::xpath_node& found : host.Root().select_nodes("//use")) {
    pugi::xml_attribute link = found.node().find_attribute(IsLink);
    const std::string address = link.value();
    if (address.starts_with('#')) continue;
    const std::string id = "e" + Hash(address).substr(0, 8);
    // A picture used several times is copied once, and its box is kept for placing the other uses.
    if (!embedded.contains(address)) {
      Svg guest(Find(address));
      embedded[address] = guest.Box();
      AddSymbol(host, guest, id);
    }
    link = ("#" + id).c_str();
    PlaceUse(found.node(), embedded[address]);
  }
}

const std::string& Art::Find(const std::string& address) {
  // The empty entry goes in first. If art:a uses art:b, which uses art:a, the inner call finds it
  // still empty and refuses instead of recursing without end. Adding to a std::map moves no other
  // entry, so `entry` holds through the nested calls.
  const auto [entry, isNew] = _found.emplace(address, "");
  if (isNew) entry->second = Within(address, [&] { return Standalone(Source(address)); });
  if (entry->second.empty()) Refuse("{} is used within itself", address);
  return entry->second;
}

std::string Art::Source(const std::string& address) {
  const auto [scheme, name] = Cut(address, ':');
  if (scheme == "noto") return Icon(name);
  if (scheme == "word") {
    const Word& word = _dictionary.Find(name);
    if (!word.picture.ends_with(".svg")) return Icon(word.picture);
    const Placeholders values = Placeholders(_dictionary).With({{"word", name}}).With(word.values);
    return values.FillText(ReadFile(_content / "word_art" / word.picture));
  }
  if (scheme != "art") Refuse("an address begins with noto:, word: or art:");
  // The first folder that has the file wins, so a name in bundles hides the same name in
  // activities.
  for (const char* folder : {"bundles", "activities", "."}) {
    if (const fs::path file = _content / folder / (name + ".svg"); fs::exists(file)) return ReadFile(file);
  }
  Refuse("there is no such file");
}

std::string Art::Icon(const std::string& name) {
  if (_icons.empty()) IndexIcons();
  const auto found = _icons.find(name);
  if (found == _icons.end()) Refuse("Noto has no picture \"{}\"", name);
  // The body is still a quoted JSON string, and parsing it undoes the escapes.
  return fmt::format(R"(<svg viewBox="0 0 128 128">{}</svg>)", Json::parse(found->second).get<std::string>());
}

// The file is 25 MB, of which little is used: finding each "name": {"body": "..."} is far quicker than parsing it.
void Art::IndexIcons() {
  // The index holds views into _iconText, so the text must not change afterwards.
  _iconText = ReadFile(_iconFile);
  const std::string_view text = _iconText;
  constexpr std::string_view kBody = "\"body\"";
  for (size_t at = text.find(kBody); at != text.npos; at = text.find(kBody, at)) {
    // Goes back from "body" to the brace, then to the quote that closes the name, then to the one
    // that opens it.
    const size_t nameEnd = text.rfind('"', text.rfind('{', at)), nameStart = text.rfind('"', nameEnd - 1) + 1;
    const size_t start = text.find('"', at + kBody.size());
    // JSON writes a quote within a string as \", so a > directly before a bare quote marks the end
    // of the body. Both outer quotes are kept for Icon to parse.
    at = text.find(">\"", start);
    if (at == text.npos) Refuse("{} is cut short", _iconFile.string());
    _icons.emplace(text.substr(nameStart, nameEnd - nameStart), text.substr(start, at + 2 - start));
  }
}

}  // namespace content
