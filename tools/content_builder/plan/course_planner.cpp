/*
 * Walks the course and plans its lessons, activities and library. Run plans the subjects first, as
 * that fills _values, which lessons and activities read. Entries of lessons, free games and the
 * library alone then pass through PlanActivities to PlanActivity, which finds the kind, has it
 * make the data and gives the library a row for each new thumbnail. The library's data is taken
 * last, once the rows are complete.
 */
#include "plan/course_planner.h"

#include "plan/picture_steps.h"
#include "plan/sound_steps.h"
#include "plan/subject_values.h"
#include "support/refusal.h"

namespace content {

// The order of the members matters: the course is read from _origin.place, and the library needs
// the course's categories.
CoursePlanner::CoursePlanner(Workshop& shop)
    : _shop(shop),
      _origin{kLessonsBundle, shop.root / "course"},
      _course(SplitLines(ReadFile(_origin.place), _origin.place), shop.dictionary),
      _library(shop, _course.categories) {
  for (const fs::path& folder : FoldersIn(shop.root / "activities")) {
    // The folder's name is the kind an entry asks for. A folder without activity.json is no kind
    // and is passed over.
    if (fs::exists(folder / "activity.json")) _kinds.try_emplace(folder.filename(), shop, folder);
  }
}

void CoursePlanner::Run() {
  for (const Subject& subject : _course.subjects) Within(subject.name, [&] { PlanSubject(subject); });
  Json lessons = Json::array();
  for (const Lesson& lesson : _course.lessons) {
    // Ids count from 1, which leaves 0 for entries off the path.
    const int id = static_cast<int>(lessons.size()) + 1;
    const Json& values = _values.at(lesson.subject);
    PlanLesson(fmt::format("lesson_{}", id), lesson.entries, id);
    lessons.push_back({{"lessonId", id},
                       {"unit", values["unit"]["number"]},
                       {"kind", values["kind"]},
                       {"name", lesson.subject},
                       {"title", values["title"]},
                       {"picture", "lessons/title_" + lesson.subject}});
  }
  PlanLesson("lesson_free", _course.freeGames, 0);
  // No lesson data lists these keys; they are reached through the library's rows.
  PlanActivities("library", _course.libraryOnly, 0);
  _shop.plan.AddData("course", _origin, {{"type", "Course"}, {"lessons", lessons}});
  _shop.plan.AddData("library", {"library", _origin.place}, _library.Data());
}

// Its picture for the map and, unless it is a letter, its spoken title and its own set of flashcard pictures.
void CoursePlanner::PlanSubject(const Subject& subject) {
  // The reference stays valid while other subjects are added, since a std::map does not move its
  // entries.
  const Json& values = _values[subject.name] = SubjectValues(subject, _course, _shop.dictionary);
  const bool isLetter = subject.kind == "letter";
  const std::string art = isLetter ? "title_letter.svg" : subject.kind == "unit" ? "title_unit.svg" : "title_topic.svg";
  const std::string svg = _shop.placeholders.With(values).FillText(ReadFile(_shop.root / "course_art" / art));
  PlanPicture(_shop.plan, "lessons/title_" + subject.name, _origin, _shop.art.Standalone(svg));
  if (isLetter) return;

  PlanVoice(_shop.plan, values["titleVoice"], {"words", _origin.place}, values["title"]);
  // A copy of the flashcard data that a bundle must have planned before Run; its three picture
  // sets are replaced by the subject's own.
  Json cards = _shop.plan.Find("flashcardData").data;
  const Json pictures = _shop.placeholders.With(values).Fill("words/img_{words}");
  for (const char* set : {"colorSprites", "clothesSprites", "foodSprites"}) cards[set] = pictures;
  _shop.plan.AddData(values["cards"], _origin, cards);
}

void CoursePlanner::PlanLesson(const std::string& key, const std::vector<Entry>& entries, int lesson) {
  const Strings activities = PlanActivities(key, entries, lesson);
  _shop.plan.AddData(key, _origin, {{"type", "LessonData"}, {"lessonId", lesson}, {"activities", activities}});
}

Strings CoursePlanner::PlanActivities(const std::string& list, const std::vector<Entry>& entries, int lesson) {
  Strings keys;
  for (const Entry& entry : entries) {
    // Taken before the push, so the first entry of "lesson_2" has seq 0 and the key "lesson_2_0".
    const size_t seq = keys.size();
    keys.push_back(fmt::format("{}_{}", list, seq));
    Within(entry.place + ": " + entry.kind, [&] { PlanActivity(keys.back(), entry, lesson, seq); });
  }
  return keys;
}

void CoursePlanner::PlanActivity(const std::string& key, const Entry& entry, int lesson, size_t seq) {
  const auto found = _kinds.find(entry.kind);
  if (found == _kinds.end()) Refuse("there is no activities/{}/activity.json", entry.kind);
  const ActivityKind& kind = found->second;
  const Subject& subject = _course.Find(entry.subject);
  // A copy, so that the variant, lesson and seq of one activity do not stay in the subject's
  // values.
  Json values = _values.at(subject.name);
  values.update({{"variant", entry.variant}, {"lesson", lesson}, {"seq", seq}});

  Within(kind.Place(), [&] {
    kind.ExpectSuits(subject, lesson > 0);
    _shop.plan.AddData(key, _origin, kind.MakeData(key, values));
    const std::string variant = entry.variant.empty() ? "" : "_" + entry.variant;
    const std::string thumbnail = fmt::format("library/thumb_{}_{}{}", entry.kind, subject.name, variant);
    // The same kind, subject and variant may occur in several lessons. The first occurrence plans
    // the thumbnail and gets the library row; later ones still have their own data but stop here.
    if (_shop.plan.assets.contains(thumbnail)) return;
    kind.PlanThumbnail(thumbnail, values);
    _library.Add(kind, key, thumbnail);
  });
}

}  // namespace content
