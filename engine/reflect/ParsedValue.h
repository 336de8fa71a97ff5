#pragma once
// A value of a scene file as the fast reader parsed it, read in place: the field readers take it as
// they take a Json tree (the same questions, the same answers), so a scene's fields need no tree of
// their own. Valid while the parser that made it keeps its document.
#include <cstddef>
#include <cstring>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

class ParsedValue {
  public:
    // Null.
    ParsedValue() = default;
    // From the fast reader's element (a simdjson::dom::element).
    static ParsedValue Of(const void* element);

    // The kind is kept beside the element, so these ask nothing of the reader.
    bool is_null() const { return kind_ == kNone || kind_ == kNull; }
    bool is_boolean() const { return kind_ == kBool; }
    bool is_number() const { return kind_ == kInt || kind_ == kUint || kind_ == kDouble; }
    bool is_number_integer() const { return kind_ == kInt || kind_ == kUint; }
    bool is_string() const { return kind_ == kString; }
    bool is_array() const { return kind_ == kArray; }
    bool is_object() const { return kind_ == kObject; }
    // Items of a list, members of an object; 1 for anything else but null, as a tree counts them.
    size_t size() const;
    bool empty() const { return size() == 0; }

    // The item at `i` of a list (null past its end).
    ParsedValue operator[](size_t i) const;
    ParsedValue operator[](int i) const { return (*this)[static_cast<size_t>(i)]; }
    // The member named `key` (its last value when the key is given twice); null when absent.
    ParsedValue operator[](std::string_view key) const;
    ParsedValue operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool contains(std::string_view key) const;

    template <class T>
    T get() const;
    // A text without a copy of it (throws as get<std::string> does for anything else).
    std::string_view text() const;

    class Cursor;
    Cursor begin() const;
    Cursor end() const;
    // The member named `key` (its last value when given twice), or end().
    Cursor find(std::string_view key) const;

    // The value as a tree, for readers that take only a tree.
    Json ToJson() const;
    // The value as compact text.
    std::string dump() const;

  private:
    // The reader's own kinds (its element types' letters); kNone for a value never set.
    enum Kind : char {
        kNone = 0,
        kArray = '[',
        kObject = '{',
        kInt = 'l',
        kUint = 'u',
        kDouble = 'd',
        kString = '"',
        kBool = 't',
        kNull = 'n'
    };
    Cursor At(bool atEnd) const;
    alignas(8) unsigned char raw_[16] = {};
    Kind kind_ = kNone;
};

// A walk over a list's items or an object's members, in file order.
class ParsedValue::Cursor {
  public:
    bool operator!=(const Cursor& o) const { return std::memcmp(raw_, o.raw_, sizeof raw_) != 0; }
    bool operator==(const Cursor& o) const { return !(*this != o); }
    Cursor& operator++();
    const ParsedValue& operator*() const { return value_; }
    const ParsedValue* operator->() const { return &value_; }
    const ParsedValue& value() const { return value_; }
    std::string_view key() const { return key_; }

  private:
    friend class ParsedValue;
    void Load();
    bool object_ = false;
    alignas(8) unsigned char raw_[16] = {};
    alignas(8) unsigned char end_[16] = {};
    std::string_view key_;
    ParsedValue value_;
};

template <>
bool ParsedValue::get<bool>() const;
template <>
int ParsedValue::get<int>() const;
template <>
long ParsedValue::get<long>() const;
template <>
long long ParsedValue::get<long long>() const;
template <>
unsigned ParsedValue::get<unsigned>() const;
template <>
unsigned long ParsedValue::get<unsigned long>() const;
template <>
unsigned long long ParsedValue::get<unsigned long long>() const;
template <>
short ParsedValue::get<short>() const;
template <>
unsigned short ParsedValue::get<unsigned short>() const;
template <>
signed char ParsedValue::get<signed char>() const;
template <>
unsigned char ParsedValue::get<unsigned char>() const;
template <>
char ParsedValue::get<char>() const;
template <>
float ParsedValue::get<float>() const;
template <>
double ParsedValue::get<double>() const;
template <>
std::string ParsedValue::get<std::string>() const;

}  // namespace engine
