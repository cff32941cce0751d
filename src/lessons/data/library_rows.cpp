/*
 * Turns the indexes and ids read from JSON into texts and pointers. The constructors store only
 * the raw numbers, and `Init` resolves them once per table version. A new row has version 0 and
 * the table starts at 1, so the first `Init` resolves, a second does nothing, and one after
 * `Reset` resolves again.
 */
#include "lessons/data/library_rows.h"

#include "engine/assets/assets.h"

Category::Category(const engine::Json& json)
    : LibraryRow(json), _Name(json["_Name"].Int()), _icon(json["_icon"].TextOr()) {}

Category* Category::Init(int version, ILibraryDataGetter& getter) {
  if (TakeVersion(version)) _Name_ = getter.strings().at(_Name);
  return this;
}

engine::Template Category::Icon() const { return engine::Assets::Get<engine::Template>(_icon); }

Topic::Topic(const engine::Json& json)
    : LibraryRow(json),
      _Title(json["_Title"].Int()),
      _CategoryId(json["_CategoryId"].Int()),
      _Seq(json["_Seq"].Int()) {}

Topic* Topic::Init(int version, ILibraryDataGetter& getter) {
  if (TakeVersion(version)) {
    _Title_ = getter.strings().at(_Title);
    // The getter initialises the category as well, so its name is ready through this link. An
    // unknown id leaves the link null.
    _CategoryId_ = getter.GetCategory(_CategoryId);
  }
  return this;
}

Activity::Activity(const engine::Json& json)
    : LibraryRow(json),
      _TopicId(json["_TopicId"].Int()),
      _CategoryId(json["_CategoryId"].Int()),
      _ActivityData(json["_ActivityData"]),
      _Thumbnail(json["_Thumbnail"].TextOr()),
      _IsComingSoon(json["_IsComingSoon"].BoolOr(false)) {}

Activity* Activity::Init(int version, ILibraryDataGetter& getter) {
  if (TakeVersion(version)) {
    _TopicId_ = getter.GetTopic(_TopicId);
    _CategoryId_ = getter.GetCategory(_CategoryId);
  }
  return this;
}

const std::shared_ptr<BaseActivityData>& Activity::activityData() const {
  // Not tied to the version: once loaded, the data stays the same after a `Reset`.
  if (!_ActivityData_) _ActivityData_ = engine::Assets::Data<BaseActivityData>(_ActivityData);
  return _ActivityData_;
}
