/*
 * Serves a few fixed HTML pages, such as the terms and the help. A table holds the path, title and
 * body of each page; one GET route is added per entry, and its handler puts the entry into a
 * shared template when a request comes. Nothing is read from the request or the context.
 */
#include <fmt/format.h>

#include "local_services/routes/routes.h"

namespace local_services {
namespace {

struct Page {
  const char* path;
  const char* title;
  const char* text;
};

// Title and text enter the page unescaped, so a literal "<" or "&" has to be written as an HTML
// entity. The path is used as a route pattern, where a dot would match any character, and it must
// fit whole: "/help/" does not reach "/help".
constexpr Page Pages[] = {
    {"/9397/", "Privacy policy", R"(
<p>With its default settings the app talks only to services on this computer. Nothing leaves it.
<p>The app's data folder holds your child's progress, your settings and a short log of which screens were used.
If you make an account it also holds your e-mail address, a hash of your password, and the name, age and picture
you chose for your child.
<p>The microphone is used only in the speaking activity. What it hears is recognised on this computer and is not kept.
<p>To erase everything, delete the data folder.)"},
    {"/9401/", "Terms of service", R"(
<p>An account is optional and free. It keeps a child's profile and progress, and is meant for a parent or guardian.
<p>Accounts live on this computer. No e-mail is ever sent, so a forgotten password cannot be recovered.)"},
    {"/9403/", "App terms", R"(
<p>The app is made for young children to play with a grown-up nearby. It sells nothing.
<p>It is provided as it is, without warranty of any kind.)"},
    {"/help", "Help", R"(
<p>Tap the next lesson on the map to play. Five finished activities open the lesson after it.
<p>Music, sound effects and the account are in the parents' area, behind the lock on the map.)"},
    {"/licenses", "Open-source licences", R"(
<p>The app is built with the work of these projects. Debian keeps the full licence texts in /usr/share/doc.
<ul><li>SDL2, SDL2_image, SDL2_ttf: zlib licence
<li>Box2D, GLM, cpp-httplib, nlohmann/json, spdlog, fmt: MIT licence
<li>libcurl: curl licence <li>libsodium: ISC licence <li>SQLite: public domain
<li>libzip, CLI11, PocketSphinx and its English model: BSD licences
<li>FFmpeg: GNU LGPL 2.1 or later; GNU GPL as Debian builds it
<li>Andika and Noto Sans CJK: SIL Open Font License 1.1
<li>Noto Emoji pictures: Apache License 2.0</ul>
<p>Pictures, voices and music are rendered with librsvg, Flite, eSpeak NG, Festival, FluidSynth, the Fluid sound
font and the Hershey fonts.)"},
};

std::string Render(const Page& page) {
  // fmt reads braces in this template as placeholders, so a CSS rule block added here would need
  // them doubled. Braces in a page's text need no doubling, because arguments are inserted as they
  // are.
  return fmt::format(R"(<!doctype html><html lang="en"><meta name="viewport" content="width=device-width">
<title>{0}</title><body style="max-width:40em;margin:3em auto;padding:0 1em;font:1.15em/1.6 Andika,sans-serif;
color:#23406b;background:#fffaf0"><h1>{0}</h1>{1}</body></html>)",
                     page.title, page.text);
}

}  // namespace

// The unused context gives this function the same type as the others in the list that
// local_services.cpp loops over.
void AddPageRoutes(Router& router, Context&) {
  // The handler outlives the loop, which works because `page` refers to an element of the static
  // table; a loop variable held by value would be gone by the first request.
  for (const Page& page : Pages) router.Get(page.path, [&page](const Request&) { return Reply::Html(Render(page)); });
}

}  // namespace local_services
