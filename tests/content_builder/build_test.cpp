/*
 * Plans and builds a tiny course in a temporary folder, then checks the planned data, the trimmed
 * pieces, what a repeated build makes or removes, and the complaint about each bad input. The
 * fixture writes valid sources; a test changes some of them and calls Run, which builds into the
 * "out" folder. Runs within a test share one cache and one output folder, so a later build can
 * reuse what an earlier one made. Catalogue reads the file from disk again on every call, so a
 * copy has to be taken before a rebuild to compare the two.
 */
#include "output/build.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "plan/planner.h"

namespace content {
namespace {

// A course of one lesson, in a folder of its own.
class SmallContent : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    WriteFile(_icons, R"({"icons": {"dot": {"body": "<circle cx=\"64\" cy=\"64\" r=\"60\"/>"}}})");
  }
  void TearDown() override { fs::remove_all(_folder); }

  // Puts back valid sources by deleting the whole content folder, so files a case added go too.
  // The icons, the cache and the output stay.
  void Reset() {
    fs::remove_all(_content);
    std::string words = "A: ant dot; axe dot; arm dot; art dot\n";
    for (char letter = 'B'; letter <= 'Z'; ++letter) words += std::string(1, letter) + ": ant; axe; arm; art\n";
    Write("words", words);
    Write("course", "category games: a|b|c|d\nletter A: game b c d e");
    // These four take after "game", which makes five activities in all, the number the library
    // test expects.
    for (const std::string kind : {"b", "c", "d", "e"})
      Write("activities/" + kind + "/activity.json", R"({"like": "game"})");
    Write("sound_presets.txt", "pop = sine 70ms: c5>c7");
    for (const char* bundle : {"lessons", "library", "words"})
      Write("bundles/" + std::string(bundle) + "/bundle.json", "{}");
    for (const char* art : {"title_letter.svg", "thumbnail.svg"})
      Write("course_art/" + std::string(art), R"(<svg viewBox="0 0 9 9"/>)");
    Write("activities/game/voices.txt", "hi = Hi | 안녕 | Hola | Olá");
    Write("activities/game/sounds.txt", "pop = pop");
    WriteActivity(R"("voices": ["hi", "words/{words|first2}"])");
  }
  void Write(const std::string& path, const std::string& text) { WriteFile(_content / path, text); }
  // The fields are pasted in after a comma, so they must be one or more whole JSON members without
  // outer braces. A key given here may come again in them: the "suits": "food" case counts on the
  // later value winning.
  void WriteActivity(const std::string& fields) {
    Write("activities/game/activity.json",
          R"({"type": "T", "title": "a|b|c|d", "category": "games", "suits": "any", )" + fields + "}");
  }
  std::string Run() { return Build(_content, _icons, _folder / "out", _cache); }
  Json Catalogue() { return ReadJson(_folder / "out/shipped/catalog.json"); }
  // Matches part of the message, then restores the sources so that the next case fails for its own
  // reason alone.
  void ExpectRefusal(const std::string& complaint) {
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    Reset();
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  // Members are initialised in the order they are declared, so this one must stay ahead of those
  // built from it.
  fs::path _folder = fs::temp_directory_path() / ("content_builder_test_" + std::to_string(getpid()));
  fs::path _content = _folder / "content", _icons = _folder / "icons.json";
  Cache _cache{_folder / "cache"};
};

TEST_F(SmallContent, VoiceListsKeepTheirOrderAndWordsStayEnglish) {
  const Plan plan = PlanContent(_content, _icons);
  const Json activity = plan.Find(plan.Find("lesson_1").data["activities"][0]).data;
  // The Korean list takes the greeting from the "ko" folder, but the words have one path without a
  // language. "first2" has picked ant and axe from A's four words.
  EXPECT_EQ(plan.Find(activity["locSoundData"]).data["ko"], Json({"game/ko/hi", "words/ant", "words/axe"}));
  EXPECT_EQ(plan.Find("library").data["_ActivityItems"].size(), 5) << "every activity is in the library";
}

TEST_F(SmallContent, PiecesAreTrimmedAroundTheirPivots) {
  Write("activities/game/sheet.svg", R"(<svg viewBox="0 0 200 100" data-pieces="true" data-scale="1">
      <g id="a" data-pivot="10 40"><rect x="10" y="20" width="36" height="16"/></g>
      <g id="b"><use href="noto:dot" x="120" y="20" width="64"/></g></svg>)");
  Run();
  const Json assets = Catalogue()["assets"];
  // The 36 by 16 rectangle gains 2 on every side, so the piece spans 8 to 48 across and 18 to 38
  // down. The pivot at (10, 40) is then (10 - 8) / 40 = 0.05 from the left and (38 - 40) / 20 =
  // -0.1 from the bottom, just outside the piece.
  EXPECT_EQ(assets["game/sheet/a"]["size"], Json({40, 20}));
  EXPECT_EQ(assets["game/sheet/a"]["pivot"], Json({0.05, -0.1}));
  EXPECT_EQ(assets["game/sheet/b"]["size"], Json({64, 64}));
  const std::string zip =
      ReadFile(_folder / "out/shipped" / Catalogue()["bundles"]["lessons"]["file"].get<std::string>());
  // Places are measured from the middle of the 200 by 100 sheet with y upward: 10 - 100 = -90 and
  // 50 - 40 = 10.
  EXPECT_THAT(zip, testing::HasSubstr(R"("sprite":"game/sheet/a","at":[-90.0,10.0])"));
}

TEST_F(SmallContent, MakesOnlyWhatChangedAndRemovesWhatIsStale) {
  Run();
  const Json before = Catalogue();
  EXPECT_EQ(Run(), "Content is up to date.");

  Write("activities/game/sounds.txt", "pop = pop +2");
  EXPECT_THAT(Run(), testing::HasSubstr("; 1 newly made"));
  EXPECT_NE(Catalogue()["version"], before["version"]);
  EXPECT_EQ(Catalogue()["bundles"]["words"], before["bundles"]["words"]);
  // The changed bundle goes into a new file, and its former one must not be left behind.
  EXPECT_FALSE(fs::exists(_folder / "out/remote" / before["bundles"]["game"]["file"].get<std::string>()));

  const Json bundle = Catalogue()["bundles"]["game"];
  const fs::path file = _folder / "out/remote" / bundle["file"].get<std::string>();
  // The sources are unchanged here, so the build has to notice the missing output itself and bring
  // back a file with the same hash.
  fs::remove(file);
  Run();
  EXPECT_EQ(bundle["hash"], Hash(ReadFile(file)));
}

TEST_F(SmallContent, RefusesWhatDoesNotFit) {
  // Each row pairs the activity's fields with part of the complaint. "{words}" turns into A's four
  // words, so both "5+" and an exact 3 refuse it, and "a.b" reaches into a nested object. In the
  // last bank, axe excludes item 1, the one other item, and has no wrong answer left.
  const std::pair<const char*, const char*> activities[] = {
      {R"("data": {"a": "@game/lost"})", "activity.json (A): there is no asset \"game/lost\""},
      {R"("voices": ["bye"])", "there is no sound \"bye\""},
      {R"("leastWords": 5)", "needs 5 words, but A has 4"},
      {R"("suits": "food")", "does not suit"},
      {R"("onPath": false)", "may not be on the path"},
      {R"("data": {"a": "{words}"}, "for": {"letter": {"lengths": {"a": "5+"}}})", "\"a\" holds 4 entries"},
      {R"("data": {"a": []}, "lengths": {"a": "1+"})", "\"a\" holds 0 entries, but the game needs 1+"},
      {R"("data": {"a": {"b": "{words}"}}, "lengths": {"a.b": 3})", "\"a.b\" holds 4 entries, but the game needs 3"},
      {R"("banks": {"b": 3}, "data": {"b": {"QuizDataList": [{}, {}]}})", "the bank holds 2 items"},
      {R"("banks": {"b": 2}, "data": {"b": [{"QuizDataList": [
           {"Index": 1, "Word": "ant"}, {"Index": 2, "Word": "axe", "IncorrectExclusion": [1]}]}]})",
       "\"axe\" has no wrong answer"},
      {R"("vocies": [])", "unknown field \"vocies\""},
      {R"("sentences": ["An ant, a blorptz."])", "does not know \"blorptz\""},
  };
  for (const auto& [fields, complaint] : activities) {
    WriteActivity(fields);
    ExpectRefusal(complaint);
  }
  // These cases write one whole file each. The pop.svg case clashes because the sound list already
  // makes an asset named "game/pop".
  const std::array<const char*, 3> files[] = {
      {"words", "A: ant voice=kal; axe; arm; art", "words:1: there is no English voice \"kal\""},
      {"activities/other/data.json", R"(["@game/pop"])", "which other does not list in \"needs\""},
      {"activities/game/pop.svg", R"(<svg viewBox="0 0 9 9"/>)", "\"game/pop\" is already made by"},
      {"activities/game/a.svg", R"(<svg viewBox="0 0 9 9"><use href="art:game/a"/></svg>)", "used within itself"},
      {"activities/game/a.svg", R"(<svg viewBox="0 0 9 9" data-pieces="true"><g id="b"/></svg>)",
       "game/a/b: the piece draws nothing"},
  };
  for (const auto& [path, text, complaint] : files) {
    Write(path, text);
    ExpectRefusal(complaint);
  }
}

}  // namespace
}  // namespace content
