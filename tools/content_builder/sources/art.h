#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sources/dictionary.h"
#include "support/files.h"

namespace content {

class Svg;

// Finds the pictures that "noto:", "word:" and "art:" addresses name, and copies them into the SVGs that use them.
class Art final {
 public:
  Art(fs::path content, fs::path icons, const Dictionary& dictionary);

  // The same picture, referring to no other.
  std::string Standalone(const std::string& svg);
  // A square picture, `size` units wide, of what the address names. `attributes` go on its root.
  std::string Square(const std::string& address, double size, const std::string& attributes = "");
  // The standalone picture that the address names.
  const std::string& Find(const std::string& address);

 private:
  std::string Source(const std::string& address);
  std::string Icon(const std::string& name);
  void IndexIcons();
  void Embed(Svg& host);

  fs::path _content, _iconFile;
  const Dictionary& _dictionary;
  std::string _iconText;
  std::map<std::string, std::string_view> _icons;  // name to body, as a JSON string within _iconText
  std::map<std::string, std::string> _found;       // empty while being read
};

}  // namespace content
