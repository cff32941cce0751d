/*
 * Holds the kit's colours and two text styles as compile-time constants, so that widgets and
 * scenes draw from one set. `Light` sets no edge and relies on a coloured face behind it, while
 * `Headline` brings its own.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/drawing/text_style.h"

namespace kit {

inline constexpr engine::Color kInk = engine::Color::Rgb(0x23406b);
inline constexpr engine::Color kCream = engine::Color::Rgb(0xfffaf0);
inline constexpr engine::Color kPaleBlue = engine::Color::Rgb(0xdff3ff);
inline constexpr engine::Color kYellow = engine::Color::Rgb(0xffc933);
inline constexpr engine::Color kOrange = engine::Color::Rgb(0xffa31f);
inline constexpr engine::Color kRed = engine::Color::Rgb(0xff5d73);
inline constexpr engine::Color kPink = engine::Color::Rgb(0xff8fb4);
inline constexpr engine::Color kPurple = engine::Color::Rgb(0xb190ff);
inline constexpr engine::Color kBlue = engine::Color::Rgb(0x00aef6);
inline constexpr engine::Color kGreen = engine::Color::Rgb(0x58cf66);

// White letters, for buttons and banners.
constexpr engine::TextStyle Light(float size) { return {.size = size, .color = engine::kWhite}; }

// Coloured letters with a white edge, which can stand on any backdrop.
constexpr engine::TextStyle Headline(float size, engine::Color color = kYellow) {
  // The edge grows with the letters, so that large and small headlines look alike: size 110 gets
  // an edge of 10.
  return {.size = size, .color = color, .outline = size / 11};
}

}  // namespace kit
