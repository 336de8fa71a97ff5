/*
 * Reads a simdjson document in place, with the questions and answers of a JSON tree. Of copies an
 * element's bytes into a ParsedValue and notes its kind; the accessors check that kind, then
 * rebuild the element from the bytes to ask the reader. At makes the cursors, which hold a place
 * and an end in the same raw form and keep the current key and value ready. Type mismatches in get
 * and text throw the JSON library's own type error, so callers handle both sources alike. ToJson
 * and dump leave this form for a tree or a text.
 */
#include "engine/reflect/ParsedValue.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>
#include <type_traits>

namespace engine {

namespace {

using Element = simdjson::dom::element;
using ArrayIt = simdjson::dom::array::iterator;
using ObjectIt = simdjson::dom::object::iterator;
// The header reserves sixteen bytes and never names a simdjson type. Should one of these grow
// larger or stop being plainly copyable, the build stops here instead of memcpy running past the
// buffer.
static_assert(sizeof(Element) <= 16 && std::is_trivially_copyable_v<Element>);
static_assert(sizeof(ArrayIt) <= 16 && std::is_trivially_copyable_v<ArrayIt>);
static_assert(sizeof(ObjectIt) <= 16 && std::is_trivially_copyable_v<ObjectIt>);

// Copies the bytes into a real T rather than casting the buffer's address, since no T object lives
// in that buffer.
template <class T>
T Load(const unsigned char* raw) {
    T t;
    std::memcpy(static_cast<void*>(&t), raw, sizeof t);
    return t;
}
template <class T>
void Store(unsigned char* raw, const T& t) {
    std::memcpy(raw, static_cast<const void*>(&t), sizeof t);
}

using Type = simdjson::dom::element_type;

}  // namespace

ParsedValue ParsedValue::Of(const void* element) {
    ParsedValue v;
    std::memcpy(v.raw_, element, sizeof(Element));
    // The kinds are the reader's own letters for its types.
    static_assert(kArray == static_cast<char>(Type::ARRAY) && kObject == static_cast<char>(Type::OBJECT) &&
                  kInt == static_cast<char>(Type::INT64) && kUint == static_cast<char>(Type::UINT64) &&
                  kDouble == static_cast<char>(Type::DOUBLE) && kString == static_cast<char>(Type::STRING) &&
                  kBool == static_cast<char>(Type::BOOL) && kNull == static_cast<char>(Type::NULL_VALUE));
    // The plain cast holds because the assertion above ties each kind to the reader's letter.
    v.kind_ = static_cast<Kind>(static_cast<const Element*>(element)->type());
    return v;
}

// Makes a fresh element at each use. A value never set has zero bytes and no document behind them,
// so check kind_ before using this.
#define ELEMENT Load<Element>(raw_)

// simdjson stores a container's count in 24 bits and stops at 16777215, so a longer one reports
// that number.
size_t ParsedValue::size() const {
    switch (kind_) {
        case kArray:
            return ELEMENT.get_array().value().size();
        case kObject:
            return ELEMENT.get_object().value().size();
        case kNone:
        case kNull:
            return 0;
        default:
            return 1;
    }
}

// The reader finds item i by walking from the first, so a loop over indices costs quadratic time;
// use a cursor for a whole list. An index of -1 through the int overload becomes a huge size_t and
// gives null like any index past the end.
ParsedValue ParsedValue::operator[](size_t i) const {
    if (!is_array()) return {};
    Element item;
    if (ELEMENT.get_array().value().at(i).get(item) != simdjson::SUCCESS) return {};
    return Of(&item);
}

ParsedValue::Cursor ParsedValue::find(std::string_view key) const {
    Cursor c = begin();
    Cursor found = c;
    std::memcpy(found.raw_, c.end_, sizeof found.raw_);  // end() until the key is met
    found.Load();
    // Walks on after a match so that a later one replaces it: in {"a":1,"b":2,"a":3}, finding "a"
    // ends on 3.
    for (; std::memcmp(c.raw_, c.end_, sizeof c.raw_) != 0; ++c)
        if (c.key_ == key) found = c;
    return found;
}

namespace {
// An object's member by a walk of its fields (the last of a key given twice), without cursors.
bool MemberOf(const Element& e, std::string_view key, Element& out) {
    // `out` is left as it was when the key is absent, so callers look at the result first.
    bool found = false;
    const simdjson::dom::object object = e.get_object().value_unsafe();  // the caller checked the kind
    for (auto field : object)
        if (field.key == key) out = field.value, found = true;
    return found;
}
}  // namespace

ParsedValue ParsedValue::operator[](std::string_view key) const {
    Element member;
    if (kind_ != kObject || !MemberOf(ELEMENT, key, member)) return {};
    return Of(&member);
}

// A key holding null counts as contained, while operator[] gives a null value both for it and for
// an absent key.
bool ParsedValue::contains(std::string_view key) const {
    Element member;
    return kind_ == kObject && MemberOf(ELEMENT, key, member);
}

// For anything but a list or an object both places stay zero, so begin() equals end() and a loop
// over the value runs no steps.
ParsedValue::Cursor ParsedValue::At(bool atEnd) const {
    Cursor c;
    auto place = [&](const auto& list) {
        Store(c.raw_, atEnd ? list.end() : list.begin());
        Store(c.end_, list.end());
    };
    if (is_array()) {
        place(ELEMENT.get_array().value());
    } else if (is_object()) {
        c.object_ = true;
        place(ELEMENT.get_object().value());
    }
    c.Load();
    return c;
}

ParsedValue::Cursor ParsedValue::begin() const { return At(false); }
ParsedValue::Cursor ParsedValue::end() const { return At(true); }

void ParsedValue::Cursor::Load() {
    // The end has no element to read, so the comparison must come before any iterator is used.
    if (std::memcmp(raw_, end_, sizeof raw_) == 0) {
        value_ = {};
        key_ = {};
        return;
    }
    if (object_) {
        // The qualified name is needed: inside Cursor, plain Load means the member function.
        auto it = engine::Load<ObjectIt>(raw_);
        key_ = it.key();
        Element v = it.value();
        value_ = ParsedValue::Of(&v);
    } else {
        auto it = engine::Load<ArrayIt>(raw_);
        Element v = *it;
        value_ = ParsedValue::Of(&v);
    }
}

// Must not be called at the end, as the step itself checks nothing. References got from * or
// value() point into the cursor, so they show the next item afterwards.
ParsedValue::Cursor& ParsedValue::Cursor::operator++() {
    if (object_) {
        auto it = engine::Load<ObjectIt>(raw_);
        ++it;
        Store(raw_, it);
    } else {
        auto it = engine::Load<ArrayIt>(raw_);
        ++it;
        Store(raw_, it);
    }
    Load();
    return *this;
}

namespace {
// Numbers as the tree reader gives them: any number converts to the type asked for.
template <class T>
T Number(const Element& e, char kind) {
    // The letters are those of ParsedValue's Kind, which is private and cannot be named here.
    // Conversions are plain casts: 2.9 as int gives 2, 300 as unsigned char gives 44, true gives
    // 1. Texts, lists, objects and a written null throw.
    switch (kind) {
        case 'l':
            return static_cast<T>(e.get_int64().value_unsafe());
        case 'u':
            return static_cast<T>(e.get_uint64().value_unsafe());
        case 'd':
            return static_cast<T>(e.get_double().value_unsafe());
        case 't':
            return static_cast<T>(e.get_bool().value_unsafe());
        default:
            throw nlohmann::json::type_error::create(302, "type must be number", nullptr);
    }
}
}  // namespace

// A value never set, such as an absent member, gives 0, whereas a null written in the file reaches
// Number and throws. A type without a line below has no definition and fails at link time.
#define NUMBER_GET(T)                                         \
    template <>                                               \
    T ParsedValue::get<T>() const {                           \
        return kind_ != kNone ? Number<T>(ELEMENT, kind_) : static_cast<T>(0); \
    }
NUMBER_GET(int)
NUMBER_GET(long)
NUMBER_GET(long long)
NUMBER_GET(unsigned)
NUMBER_GET(unsigned long)
NUMBER_GET(unsigned long long)
NUMBER_GET(short)
NUMBER_GET(unsigned short)
NUMBER_GET(signed char)
NUMBER_GET(unsigned char)
NUMBER_GET(char)
NUMBER_GET(float)
NUMBER_GET(double)
#undef NUMBER_GET

template <>
bool ParsedValue::get<bool>() const {
    // Stricter than the numeric reads: 1 is not taken as true, though true can be read as 1.
    bool b = false;
    if (kind_ != kBool || ELEMENT.get_bool().get(b) != simdjson::SUCCESS)
        throw nlohmann::json::type_error::create(302, "type must be boolean", nullptr);
    return b;
}

template <>
std::string ParsedValue::get<std::string>() const {
    return std::string(text());
}

// The view points into the parsed document's text storage and must not outlive it;
// get<std::string> makes a copy from it.
std::string_view ParsedValue::text() const {
    std::string_view s;
    if (kind_ != kString || ELEMENT.get_string().get(s) != simdjson::SUCCESS)
        throw nlohmann::json::type_error::create(302, "type must be string", nullptr);
    return s;
}

namespace {
Json TreeOf(const Element& e) {
    switch (e.type()) {
        case Type::OBJECT: {
            Json o = Json::object();
            for (auto field : e.get_object())
                o[std::string(field.key)] = TreeOf(field.value);  // a repeated key: last wins
            return o;
        }
        case Type::ARRAY: {
            Json a = Json::array();
            for (auto v : e.get_array()) a.push_back(TreeOf(v));
            return a;
        }
        case Type::STRING:
            return Json(std::string(e.get_string().value()));
        case Type::INT64: {
            // The tree reader keeps non-negative whole numbers unsigned; do the same.
            int64_t v = e.get_int64().value();
            return v >= 0 ? Json(static_cast<uint64_t>(v)) : Json(v);
        }
        case Type::UINT64:
            return Json(e.get_uint64().value());
        case Type::DOUBLE:
            return Json(e.get_double().value());
        case Type::BOOL:
            return Json(e.get_bool().value());
        case Type::NULL_VALUE:
            return Json();
    }
    return Json();
}
}  // namespace

Json ParsedValue::ToJson() const { return kind_ != kNone ? TreeOf(ELEMENT) : Json(); }

// Keeps file order and both entries of a repeated key, unlike ToJson, whose objects sort their
// keys and keep the last.
std::string ParsedValue::dump() const { return kind_ != kNone ? simdjson::minify(ELEMENT) : std::string("null"); }

#undef ELEMENT

}  // namespace engine
