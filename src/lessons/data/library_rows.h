#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/template.h"
#include "lessons/data/base_activity_data.h"

// The rows of `LibraryData`. They belong to their table: hold that for as long as you use them.

class Activity;
class Category;
class Topic;

// What rows resolve their texts and links with. An unknown id answers null.
class ILibraryDataGetter {
 public:
  virtual const std::vector<std::string>& strings() const = 0;
  virtual Activity* GetActivity(int id) = 0;
  virtual Category* GetCategory(int id) = 0;
  virtual Topic* GetTopic(int id) = 0;

 protected:
  ~ILibraryDataGetter() = default;
};

class LibraryRow {
 public:
  int id() const { return _Id; }

 protected:
  explicit LibraryRow(const engine::Json& json) : _Id(json["_Id"].Int()) {}

  // True the first time that it is given a version.
  bool TakeVersion(int version) { return std::exchange(mVersion, version) != version; }

 private:
  int _Id;
  int mVersion = 0;
};

class Category final : public LibraryRow {
 public:
  explicit Category(const engine::Json& json);
  Category* Init(int version, ILibraryDataGetter& getter);

  const std::string& name() const { return _Name_; }
  engine::Template Icon() const;

 private:
  int _Name;
  std::string _Name_;
  std::string _icon;
};

class Topic final : public LibraryRow {
 public:
  explicit Topic(const engine::Json& json);
  Topic* Init(int version, ILibraryDataGetter& getter);

  const std::string& title() const { return _Title_; }
  Category* categoryId() const { return _CategoryId_; }
  int seq() const { return _Seq; }

 private:
  int _Title;
  std::string _Title_;
  int _CategoryId;
  Category* _CategoryId_ = nullptr;
  int _Seq;
};

class Activity final : public LibraryRow {
 public:
  explicit Activity(const engine::Json& json);
  Activity* Init(int version, ILibraryDataGetter& getter);

  Topic* topicId() const { return _TopicId_; }
  Category* categoryId() const { return _CategoryId_; }
  // Read when first asked for, because the library lists hundreds.
  const std::shared_ptr<BaseActivityData>& activityData() const;
  engine::Sprite thumbnail() const { return engine::Sprite::Named(_Thumbnail); }
  bool isComingSoon() const { return _IsComingSoon; }

 private:
  int _TopicId;
  Topic* _TopicId_ = nullptr;
  int _CategoryId;
  Category* _CategoryId_ = nullptr;
  engine::Json _ActivityData;
  mutable std::shared_ptr<BaseActivityData> _ActivityData_;
  std::string _Thumbnail;
  bool _IsComingSoon;
};
