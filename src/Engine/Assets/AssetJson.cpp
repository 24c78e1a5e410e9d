/*
 * Parses JSON text into a tree and hands out typed, checked reads of it. AssetDocument::Parse
 * feeds the parser's events to DocumentBuilder, which fills the tree and throws an AssetError at
 * the first problem. An AssetNode is a light view: it points to the document and to one value in
 * the tree, and carries that value's path, which child nodes extend so that a failed read can name
 * its field. The typed reads check the kind of the value before they convert it, and the optional
 * ones treat an absent member and a null alike.
 */
#include "Engine/Assets/AssetJson.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

namespace {

using Json = nlohmann::json;

// An AssetNode's value, which its header keeps as an untyped pointer.
const Json* JsonOf(const void* value) {
    return static_cast<const Json*>(value);
}

// A text as a JSON string, for messages. The serializer escapes the control characters below 0x20 but
// leaves DEL as it is, and a field name or enum name from a hostile file has no more place in a log line
// with one than with the others.
std::string Quoted(std::string_view text) {
    std::string quoted;
    // The text has to be valid UTF-8, as strings from the parser are, because dump() throws on
    // anything else. It also supplies the surrounding quotes.
    for (const char c : Json(std::string(text)).dump()) {
        if (c == 0x7f)
            quoted += "\\u007f";
        else
            quoted += c;
    }
    return quoted;
}

// A field name as it appears in a path: plain names as they are, anything that would make the path
// ambiguous (or the message unreadable) quoted and escaped.
void AppendFieldName(std::string& path, std::string_view name) {
    // The cast to unsigned char matters: where char is signed, the bytes of a non-ASCII letter are
    // negative and would pass for control characters.
    const bool plain = !name.empty() && name.find_first_of(".[]\"\\") == std::string_view::npos &&
                       std::none_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (plain) {
        if (!path.empty())
            path += '.';
        path += name;
        return;
    }
    // The bracket form takes no dot: below `items`, the name `a.b` becomes items["a.b"], while a
    // plain `a` becomes items.a. An empty name shows as [""].
    path += "[";
    path += Quoted(name);
    path += "]";
}

std::string ChildPath(const std::string& parent, std::string_view name) {
    std::string path = parent;
    AppendFieldName(path, name);
    return path;
}

std::string ChildPath(const std::string& parent, std::size_t index) {
    return fmt::format("{}[{}]", parent, index);
}

std::string Located(const std::string& file, const std::string& path, std::string_view problem) {
    // An empty path stands for the top of the document, so only the file is named.
    if (path.empty())
        return fmt::format("{}: {}", file, problem);
    return fmt::format("{}: field \"{}\": {}", file, path, problem);
}

// The phrases carry their article because messages put them straight after "found".
std::string_view KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unexpected value";
    }
}

// Builds the document from the parser's events so that it can refuse, with the field path, what the
// plain parser would accept silently (excessive nesting, repeated keys) and name the field of a number
// that overflows a double.
class DocumentBuilder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // Both arguments are kept as references and must outlive the builder. Parse holds them until
    // the parser has returned.
    DocumentBuilder(Json& root, const std::string& file) : root_(root), file_(file) {}

    // The parser calls these handlers in document order, and a result of true tells it to go on.
    // Problems leave as exceptions, so no handler returns false.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const string_t&) { return Add(value); }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t&) { return Add(nullptr); }  // JSON text has no binary values

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        auto& object = stack_.back().value->get_ref<Json::object_t&>();
        // Set before the duplicate check, so that the path in the message ends in the repeated
        // key.
        stack_.back().key = name;
        // An existing member is left untouched and reported through `inserted`, which is how a
        // repeat shows.
        auto [slot, inserted] = object.try_emplace(name, nullptr);
        if (!inserted)
            FailHere("the key is given twice in the same object");
        // The object is a std::map, whose elements keep their address, so the pointer still holds
        // when the member's value arrives.
        pending_ = &slot->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& error) {
        // A number beyond a double (1e400) is well-formed JSON: name the field rather than a position.
        if (error.id == NumberOverflow)
            FailHere(fmt::format("the number {} is out of range", Printable(lastToken)));
        // The parser's text reads "[json.exception.parse_error.101] parse error at line 2, column 5:
        // syntax error while ..."; its line and column are what the designer needs.
        const std::string_view what = error.what();
        unsigned line = 0;
        unsigned column = 0;
        const std::size_t at = what.find("at line ");
        const std::size_t colon = what.find(": ", at == std::string_view::npos ? 0 : at);
        // sscanf needs NUL-terminated text, which `what` provides because it views the whole of
        // error.what(). If any part of the pattern is absent, the full parser text is reported
        // below without a position.
        if (at != std::string_view::npos &&
            std::sscanf(what.data() + at, "at line %u, column %u", &line, &column) == 2 &&
            colon != std::string_view::npos) {
            throw AssetError(fmt::format("{}:{}:{}: malformed JSON: {}", file_, line, column,
                                         Printable(what.substr(colon + 2))),
                             file_);
        }
        throw AssetError(fmt::format("{}: malformed JSON: {}", file_, Printable(what)), file_);
    }

private:
    static constexpr int NumberOverflow = 406;

    // One open container. The pointer stays valid while the level is on the stack: an array gains
    // no element until its open child has closed, so its growth never moves a value that is still
    // being filled.
    struct Level {
        Json* value;
        std::string key;  // the member being read, for objects
    };

    // Finds where the next value goes: the root, a new last element of the open array, or the
    // member that key() just added. In an array each call appends an element, so it must be called
    // exactly once per value.
    Json* Slot() {
        if (stack_.empty())
            return &root_;
        Json& top = *stack_.back().value;
        if (top.is_array()) {
            top.get_ref<Json::array_t&>().emplace_back();
            return &top.get_ref<Json::array_t&>().back();
        }
        return pending_;
    }

    template <class Value>
    bool Add(Value&& value) {
        *Slot() = Json(std::forward<Value>(value));
        return true;
    }

    bool Open(Json&& container) {
        // Checked before Slot() appends anything, since CurrentPath takes the size of the
        // innermost array as the index of the value to come. MaxDepth containers may be open at
        // once; one more is refused.
        if (stack_.size() >= AssetDocument::MaxDepth)
            FailHere(fmt::format("nested deeper than {} levels", AssetDocument::MaxDepth));
        Json* slot = Slot();
        *slot = std::move(container);
        stack_.push_back(Level{slot, {}});
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    // The path of the value being read now: the last member or element of every open container.
    std::string CurrentPath() const {
        std::string path;
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Level& level = stack_[i];
            if (level.value->is_object()) {
                AppendFieldName(path, level.key);
            } else {
                // In {"a": [1, [2, 1e400]]} the outer array has two elements and gives index 1,
                // while the inner one holds only the 2 and gives 1 as well, so the path reads
                // a[1][1].
                const std::size_t size = level.value->size();
                // Outer arrays already hold the open child as their last element; the innermost one
                // has not yet taken the value being read.
                path = ChildPath(path, i + 1 < stack_.size() ? size - 1 : size);
            }
        }
        return path;
    }

    [[noreturn]] void FailHere(std::string_view problem) const {
        throw AssetError(Located(file_, CurrentPath(), problem), file_);
    }

    Json& root_;
    const std::string& file_;
    std::vector<Level> stack_;
    Json* pending_ = nullptr;
};

}  // namespace

// ---- AssetDocument

struct AssetDocument::Tree {
    Json root;
};

AssetDocument::AssetDocument(std::string file, std::unique_ptr<Tree> tree)
    : file_(std::move(file)), tree_(std::move(tree)) {}
// The moves and the destructor are defaulted here, where Tree is complete, because the unique_ptr
// must be able to delete it.
AssetDocument::AssetDocument(AssetDocument&&) noexcept = default;
AssetDocument& AssetDocument::operator=(AssetDocument&&) noexcept = default;
AssetDocument::~AssetDocument() = default;

AssetDocument AssetDocument::Parse(std::span<const std::uint8_t> bytes, std::string file) {
    auto tree = std::make_unique<Tree>();
    DocumentBuilder builder(tree->root, file);
    // The result can be ignored because the builder throws on failure.
    Json::sax_parse(bytes.begin(), bytes.end(), &builder);
    // `file` is moved only now, as the builder refers to it during the parse.
    return AssetDocument(std::move(file), std::move(tree));
}

AssetDocument AssetDocument::Parse(std::string_view text, std::string file) {
    return Parse(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), std::move(file));
}

// The node keeps the address of this document, so the document must be neither moved nor destroyed
// while nodes of it are in use.
AssetNode AssetDocument::Root() const {
    return AssetNode(this, &tree_->root, {});
}

// ---- AssetNode

const std::string& AssetNode::File() const {
    return document_->File();
}

bool AssetNode::IsNull() const {
    return JsonOf(value_)->is_null();
}
bool AssetNode::IsObject() const {
    return JsonOf(value_)->is_object();
}
bool AssetNode::IsArray() const {
    return JsonOf(value_)->is_array();
}
bool AssetNode::IsString() const {
    return JsonOf(value_)->is_string();
}

void AssetNode::Fail(std::string_view problem) const {
    throw AssetError(Located(File(), path_, problem), File());
}

void AssetNode::FailExpected(std::string_view expected) const {
    // A number is quoted by value and anything else by kind: "expected a string, found 12", but
    // "expected a string, found an array".
    if (JsonOf(value_)->is_number())
        Fail(fmt::format("expected {}, found {}", expected, JsonOf(value_)->dump()));
    Fail(fmt::format("expected {}, found {}", expected, KindOf(*JsonOf(value_))));
}

void AssetNode::FailUnknownName(const std::string& name, std::span<const std::string_view> known) const {
    std::string list;
    for (const auto& entry : known) {
        if (!list.empty())
            list += ", ";
        list += Quoted(entry);
    }
    Fail(fmt::format("unknown name {}, expected one of {}", Quoted(name), list));
}

std::string AssetNode::AsString() const {
    if (!JsonOf(value_)->is_string())
        FailExpected("a string");
    return JsonOf(value_)->get_ref<const Json::string_t&>();
}

bool AssetNode::AsBool() const {
    if (!JsonOf(value_)->is_boolean())
        FailExpected("true or false");
    return JsonOf(value_)->get<bool>();
}

namespace {

// An integer from any JSON number that holds one exactly: 5, 5.0 and 5e0 are all five.
template <class Int>
std::optional<Int> ExactInteger(const Json& value) {
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // An unsigned value can only be too large: for int32, 2147483647 passes and 2147483648
        // gives nullopt.
        if (v <= static_cast<std::uint64_t>(Limits::max()))
            return static_cast<Int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= Limits::min() && v <= Limits::max())
            return static_cast<Int>(v);
        return std::nullopt;
    }
    // The value must be a number by now, which ReadInteger makes sure of. For int32 the bounds are
    // -2147483648 and, excluded, 2147483648, so 2147483647.0 passes and 2147483648.0 does not.
    const double v = value.get<double>();
    // -2^63 is exact as a double, 2^63 is not representable as int64: hence the half-open range.
    if (std::trunc(v) == v && v >= static_cast<double>(Limits::min()) &&
        v < -static_cast<double>(Limits::min()))
        return static_cast<Int>(v);
    return std::nullopt;
}

template <class Int>
Int ReadInteger(const AssetNode& node, const Json& value, std::string_view what) {
    if (!value.is_number())
        node.Fail(fmt::format("expected an integer, found {}", KindOf(value)));
    if (const auto v = ExactInteger<Int>(value))
        return *v;
    // Separates the two ways a float can fail. For int32, 2.5 is reported as not an integer, while
    // 3e9 is whole and falls through to the message with the allowed range.
    if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>())
        node.Fail(fmt::format("expected an integer, found {}", value.dump()));
    node.Fail(fmt::format("expected {} from {} to {}, found {}", what, std::numeric_limits<Int>::min(),
                          std::numeric_limits<Int>::max(), value.dump()));
}

}  // namespace

std::int32_t AssetNode::AsInt32() const {
    return ReadInteger<std::int32_t>(*this, *JsonOf(value_), "a 32-bit integer");
}

std::int64_t AssetNode::AsInt64() const {
    return ReadInteger<std::int64_t>(*this, *JsonOf(value_), "a 64-bit integer");
}

double AssetNode::AsDouble() const {
    if (!JsonOf(value_)->is_number())
        FailExpected("a number");
    return JsonOf(value_)->get<double>();
}

float AssetNode::AsFloat() const {
    const double v = AsDouble();
    // Compared as a double, because converting a value beyond the float range is undefined. 1e39
    // is refused, while a value such as 0.1 is silently rounded to the nearest float.
    if (std::fabs(v) > FLT_MAX)
        Fail(fmt::format("the number {} is out of range for a single-precision float",
                         JsonOf(value_)->dump()));
    return static_cast<float>(v);
}

// Returns the node itself, so that the check can be chained onto another call, as Object and Size
// do with this and its array counterpart.
const AssetNode& AssetNode::ObjectItself() const {
    if (!JsonOf(value_)->is_object())
        FailExpected("an object");
    return *this;
}

const AssetNode& AssetNode::ArrayItself() const {
    if (!JsonOf(value_)->is_array())
        FailExpected("an array");
    return *this;
}

bool AssetNode::Has(std::string_view name) const {
    // Asking a value that is not an object throws; false is kept for a member that is absent or
    // null.
    ObjectItself();
    const auto& object = JsonOf(value_)->get_ref<const Json::object_t&>();
    const auto found = object.find(std::string(name));
    return found != object.end() && !found->second.is_null();
}

std::optional<AssetNode> AssetNode::OptionalField(std::string_view name) const {
    ObjectItself();
    const auto& object = JsonOf(value_)->get_ref<const Json::object_t&>();
    const auto found = object.find(std::string(name));
    if (found == object.end() || found->second.is_null())
        return std::nullopt;
    return AssetNode(document_, &found->second, ChildPath(path_, name));
}

AssetNode AssetNode::Field(std::string_view name) const {
    ObjectItself();
    const auto& object = JsonOf(value_)->get_ref<const Json::object_t&>();
    const auto found = object.find(std::string(name));
    // Built even when the member is absent, with a null value pointer, so that Fail can name the
    // full path of the missing field. Such a node never leaves this method, since its value must
    // not be read.
    AssetNode field(document_, found == object.end() ? nullptr : &found->second, ChildPath(path_, name));
    if (field.value_ == nullptr || JsonOf(field.value_)->is_null())
        field.Fail("the field is required but missing");
    return field;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
    ObjectItself();
    std::vector<std::pair<std::string, AssetNode>> members;
    // Members come in name order rather than file order, because the object is a std::map. Null
    // members are included, unlike in Has and OptionalField.
    for (const auto& [name, value] : JsonOf(value_)->get_ref<const Json::object_t&>())
        members.emplace_back(name, AssetNode(document_, &value, ChildPath(path_, name)));
    return members;
}

AssetNode AssetNode::Object(std::string_view name) const {
    // ObjectItself returns a reference to the temporary from Field, which is copied into the
    // result before the temporary ends.
    return Field(name).ObjectItself();
}

AssetNode AssetNode::Array(std::string_view name) const {
    return Field(name).ArrayItself();
}

std::size_t AssetNode::Size() const {
    return JsonOf(ArrayItself().value_)->size();
}

AssetNode AssetNode::At(std::size_t index) const {
    // Size() also throws when the value is not an array, so the indexing below is reached only for
    // one.
    const std::size_t size = Size();
    // This check is needed because the library's operator[] does not test the index of a constant
    // array.
    if (index >= size)
        Fail(fmt::format("element {} asked for, but the array has {}", index, size));
    return AssetNode(document_, &(*JsonOf(value_))[index], ChildPath(path_, index));
}

std::vector<AssetNode> AssetNode::Elements() const {
    const std::size_t size = Size();
    std::vector<AssetNode> elements;
    elements.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        elements.push_back(AssetNode(document_, &(*JsonOf(value_))[i], ChildPath(path_, i)));
    return elements;
}

namespace {

// Shared by the optional readers, which pass the matching required reader as a member pointer.
// Only absence or null gives nullopt; a present value of the wrong kind or range still throws from
// that reader.
template <class T>
std::optional<T> ReadIfPresent(const std::optional<AssetNode>& field, T (AssetNode::*read)() const) {
    return field ? std::optional<T>(((*field).*read)()) : std::nullopt;
}

}  // namespace

std::optional<std::string> AssetNode::OptionalString(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsString);
}
std::optional<bool> AssetNode::OptionalBool(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsBool);
}
// With the name `count`, a member of 2.0 reads as 2, the string "2" throws, and a missing or null
// member gives nullopt.
std::optional<std::int32_t> AssetNode::OptionalInt32(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsInt32);
}
std::optional<std::int64_t> AssetNode::OptionalInt64(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsInt64);
}
std::optional<float> AssetNode::OptionalFloat(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsFloat);
}
std::optional<double> AssetNode::OptionalDouble(std::string_view name) const {
    return ReadIfPresent(OptionalField(name), &AssetNode::AsDouble);
}

}  // namespace Orvane::Engine
