/*
 * Evaluates patterns of JSON against a set of named values. Fill walks a pattern recursively and
 * passes strings to FillString, which finds the slots and has Value work out each one: Variable
 * looks up the first step, Filtered applies the others in turn. "$each" and "$switch" objects
 * branch off to methods that call Fill again. With copies the values for an inner scope, so names
 * set there do not reach the caller. Within adds the field or expression to an error on its way
 * out.
 */
#include "sources/placeholders.h"

#include <cctype>
#include <optional>

#include "support/refusal.h"

namespace content {
namespace {

// `start` is at the '{' and `end` just past the '}', while the expression leaves both out.
struct Slot {
  size_t start, end;
  std::string expression;
};

// Other braces, such as "{0}" and style rules, are plain text.
std::vector<Slot> FindSlots(const std::string& text) {
  constexpr char kAllowed[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.|'-";
  std::vector<Slot> slots;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // The first character that is not allowed must be the closing brace. "{a: b}" stops at the ':'
    // and stays text, and "{0}" fails because it begins with a digit.
    const size_t close = text.find_first_not_of(kAllowed, open + 1);
    const auto first = static_cast<unsigned char>(text[open + 1]);
    if (close != text.npos && text[close] == '}' && (std::islower(first) || first == '\'')) {
      slots.push_back({open, close + 1, text.substr(open + 1, close - open - 1)});
    }
  }
  return slots;
}

// The 4 of "skip4".
std::optional<int> NumberAfter(const std::string& filter, std::string_view name) {
  // Without a digit behind the name this is no match, so the caller can try other filters.
  // "skip4x" does match and is then refused by ToNumber.
  if (!filter.starts_with(name) || !std::isdigit(static_cast<unsigned char>(filter[name.size()]))) return {};
  return static_cast<int>(ToNumber(filter.substr(name.size())));
}

// Unpacks one level only: lists inside `value` stay lists.
void Splice(Json& list, const Json& value) {
  if (!value.is_array()) return list.push_back(value);
  list.insert(list.end(), value.begin(), value.end());
}

// Handles the filters that concern a list as a whole. An empty result tells Filtered to apply the
// filter to each element instead.
std::optional<Json> FilteredList(const Json& list, const std::string& filter) {
  const auto size = std::ssize(list);
  if (filter == "count") return Json(size);
  // Wraps around: "at5" of three elements gives the one at index 2. The size test keeps an empty
  // list from a division by zero.
  if (const auto n = NumberAfter(filter, "at"); n && size > 0) return list[*n % size];
  // Skipping more than there is gives an empty list, whereas "first" refuses to give fewer than
  // asked.
  if (const auto n = NumberAfter(filter, "skip")) return Json(list.begin() + std::min<long>(*n, size), list.end());
  if (const auto n = NumberAfter(filter, "first")) {
    if (*n > size) Refuse("{} are wanted of only {}", *n, size);
    return Json(list.begin(), list.begin() + *n);
  }
  return {};
}

}  // namespace

std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Only a pointer to the dictionary is kept, and copies share it, so the dictionary must outlive
// them all.
Placeholders::Placeholders(const Dictionary& dictionary) : _dictionary(&dictionary) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) _values["alphabet"].push_back(std::string(1, letter));
}

Placeholders Placeholders::With(const Json& values) const {
  Placeholders more = *this;
  // A field of the same name is replaced as a whole, not merged.
  more._values.update(values);
  return more;
}

Json Placeholders::Value(const std::string& expression) const {
  return Within("{" + expression + "}", [&] {
    const Strings steps = Split(expression, '|');
    Json value = Variable(steps[0]);
    for (size_t i = 1; i < steps.size(); ++i) value = Filtered(value, steps[i]);
    return value;
  });
}

Json Placeholders::Variable(const std::string& path) const {
  // A literal: 'sun' in quotes gives sun, without a lookup.
  if (path.starts_with('\'')) return path.substr(1, path.size() - 2);
  std::string pointer = "/" + path;
  // "card.words.0" becomes the JSON pointer "/card/words/0", so a number can pick an element of a
  // list.
  std::ranges::replace(pointer, '.', '/');
  if (!_values.contains(Json::json_pointer(pointer))) Refuse("there is no such value here");
  return _values.at(Json::json_pointer(pointer));
}

Json Placeholders::Filtered(const Json& value, const std::string& filter) const {
  if (!value.is_array()) return FilteredElement(value, filter);
  if (auto whole = FilteredList(value, filter)) return *whole;
  Json results = Json::array();
  // Lists that a filter returns are joined: "split" turns ["a b", "c"] into ["a", "b", "c"].
  for (const Json& element : value) Splice(results, FilteredElement(element, filter));
  return results;
}

Json Placeholders::FilteredElement(const Json& value, const std::string& filter) const {
  const std::string text = AsText(value);
  if (filter == "lower") return Lower(text);
  if (filter == "upper") return Upper(text);
  if (filter == "capital") return Capitalised(text);
  if (filter == "initial") return Upper(text.substr(0, 1));
  if (filter == "split") return Tokens(text);
  if (filter == "index") return Upper(text)[0] - 'A';
  if (filter == "words") return _dictionary->Topic(text);
  if (filter == "id") return _dictionary->Find(text).id;
  if (filter == "alike") return _dictionary->Find(text).alike;
  if (filter == "spoken") return _dictionary->Find(text).spoken;
  if (const auto n = NumberAfter(filter, "plus")) return value.get<int>() + *n;
  // An empty optional compares as less than 0, so this one test rules out both another filter and
  // "mod0", which would divide by zero.
  if (const auto n = NumberAfter(filter, "mod"); n > 0) return value.get<int>() % *n;
  // "pad3" turns 7 into "007".
  if (const auto n = NumberAfter(filter, "pad")) return fmt::format("{:0>{}}", text, *n);
  Refuse("\"{}\" is no filter for {}", filter, value.dump());
}

// A text with lists in it gives one text for each of their elements.
Json Placeholders::FillString(const std::string& text) const {
  const std::vector<Slot> slots = FindSlots(text);
  std::vector<Json> values;
  std::optional<size_t> count;
  for (const Slot& slot : slots) {
    const Json& value = values.emplace_back(Value(slot.expression));
    // A slot that fills the whole string keeps the type of its value, so a number stays a number
    // and a list a list.
    if (slot.end - slot.start == text.size()) return value;
    // Lists advance together, not in every combination: [1, 2] and ["x", "y"] in "{a}-{b}" give
    // "1-x" and "2-y". A single value is repeated in each row.
    if (value.is_array() && count && count != value.size()) Refuse("the lists in \"{}\" differ in length", text);
    if (value.is_array()) count = value.size();
  }
  Json texts = Json::array();
  for (size_t row = 0; row < count.value_or(1); ++row) {
    std::string filled = text;
    // From the last slot to the first, since a replacement shifts the offsets of what stands
    // behind it.
    for (size_t i = slots.size(); i-- > 0;) {
      filled.replace(slots[i].start, slots[i].end - slots[i].start,
                     AsText(values[i].is_array() ? values[i][row] : values[i]));
    }
    texts.push_back(filled);
  }
  // The presence of a list decides the type, not the number of rows: an empty list gives an empty
  // list.
  return count ? texts : texts[0];
}

std::string Placeholders::FillText(const std::string& text) const {
  const Json filled = FillString(text);
  if (filled.is_array()) Refuse("a list stands where one value is wanted");
  return AsText(filled);
}

void Placeholders::ForEach(const Json& list, const std::string& name,
                           const std::function<void(const Placeholders&)>& use) const {
  // The text is cut into words before filling, so "{words}" is an element of its own, and Fill
  // splices its list in among the others.
  const Json elements = Fill(list.is_string() ? Json(Tokens(list.get<std::string>())) : list);
  if (!elements.is_array()) Refuse("{} is not a list", list.dump());
  for (size_t i = 0; i < elements.size(); ++i) use(With({{name, elements[i]}, {"i", i}}));
}

Json Placeholders::FillEach(Json pattern) const {
  const Json list = pattern["$each"];
  const std::string name = pattern.value("$as", "item");
  // Removed so that, without a "$give", the remaining fields serve as the pattern and Fill does
  // not take it for an "$each" again.
  pattern.erase("$each");
  pattern.erase("$as");
  Json results = Json::array();
  ForEach(list, name, [&](const Placeholders& each) { results.push_back(each.Fill(pattern.value("$give", pattern))); });
  return results;
}

Json Placeholders::FillSwitch(const Json& pattern) const {
  const std::string choice = AsText(Fill(pattern["$switch"]));
  if (!pattern.contains(choice) && !pattern.contains("$else")) Refuse("\"$switch\" has no case \"{}\"", choice);
  // Only the chosen case is filled, so the others may name values that do not exist here.
  return Fill(pattern[pattern.contains(choice) ? choice : "$else"]);
}

Json Placeholders::Fill(const Json& pattern) const {
  if (pattern.is_string()) return FillString(pattern);
  if (pattern.contains("$each")) return FillEach(pattern);
  if (pattern.contains("$switch")) return FillSwitch(pattern);
  if (!pattern.is_structured()) return pattern;
  // Starts with the pattern's type, so an empty list or object stays one and does not become null.
  Json filled(pattern.type());
  for (const auto& field : pattern.items()) {
    if (pattern.is_object()) {
      filled[field.key()] = Within(field.key(), [&] { return Fill(field.value()); });
    } else if (field.value().is_array()) {
      // A list written out in the pattern stays nested; one that comes from a placeholder or an
      // "$each" is spliced into the list around it.
      filled.push_back(Fill(field.value()));
    } else {
      Splice(filled, Fill(field.value()));
    }
  }
  return filled;
}

}  // namespace content
