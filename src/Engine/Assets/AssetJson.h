#pragma once

// Typed reading of designer data. Each config type has one reader, `Read(const AssetNode&)`, which pulls
// its fields through these helpers; every helper throws AssetError naming the file and the field path
// ("scriptableFeatures[2].priority"). Fields a reader does not ask for are ignored: designers add fields
// before the code reads them. The JSON parser stays in AssetJson.cpp, so config headers may include this.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Assets/AssetError.h"

namespace Orvane::Engine {

class AssetNode;

// One parsed asset file. Parsing refuses what a config reader could not walk safely: malformed JSON
// (with the parser's line and column), nesting deeper than MaxDepth, a key given twice in one object
// (the first value would be lost without a word), and numbers beyond the range of a double.
class AssetDocument {
public:
    static constexpr std::size_t MaxDepth = 64;

    // `file` is used in messages only.
    static AssetDocument Parse(std::span<const std::uint8_t> bytes, std::string file);
    static AssetDocument Parse(std::string_view text, std::string file);

    AssetDocument(AssetDocument&&) noexcept;
    AssetDocument& operator=(AssetDocument&&) noexcept;
    ~AssetDocument();

    const std::string& File() const { return file_; }
    // Valid while the document lives.
    AssetNode Root() const;

private:
    struct Tree;  // the parsed values, kept out of this header
    AssetDocument(std::string file, std::unique_ptr<Tree> tree);

    std::string file_;
    std::unique_ptr<Tree> tree_;
};

// A designer-facing name of an enum value: `static constexpr EnumName<LogLevel> kLevels[] = {...}`.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// A value inside an asset document together with its path, for messages. Cheap to copy; valid while its
// document lives.
class AssetNode {
public:
    const std::string& File() const;
    // "" for the top level, else "a.b[2].c".
    const std::string& Path() const { return path_; }

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;

    // This value, of the asked type. Integers are range-checked (3e9 is no int32); floats and doubles
    // accept integers.
    std::string AsString() const;
    bool AsBool() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    template <class E, std::size_t N>
    E AsEnum(const EnumName<E> (&names)[N]) const {
        const std::string name = AsString();
        for (const auto& entry : names)
            if (entry.name == name)
                return entry.value;
        std::vector<std::string_view> known;
        for (const auto& entry : names)
            known.push_back(entry.name);
        FailUnknownName(name, known);
    }

    // Object access. A required field must be present and not null; an optional one may be absent or
    // null. The value must be an object.
    bool Has(std::string_view name) const;
    AssetNode Field(std::string_view name) const;
    std::optional<AssetNode> OptionalField(std::string_view name) const;
    // The members of an object in key order, for keyed configs.
    std::vector<std::pair<std::string, AssetNode>> Members() const;

    // Array access. The value must be an array.
    std::size_t Size() const;
    AssetNode At(std::size_t index) const;
    std::vector<AssetNode> Elements() const;

    // Shorthands for fields of an object.
    std::string String(std::string_view name) const { return Field(name).AsString(); }
    bool Bool(std::string_view name) const { return Field(name).AsBool(); }
    std::int32_t Int32(std::string_view name) const { return Field(name).AsInt32(); }
    std::int64_t Int64(std::string_view name) const { return Field(name).AsInt64(); }
    float Float(std::string_view name) const { return Field(name).AsFloat(); }
    double Double(std::string_view name) const { return Field(name).AsDouble(); }
    template <class E, std::size_t N>
    E Enum(std::string_view name, const EnumName<E> (&names)[N]) const {
        return Field(name).AsEnum(names);
    }
    AssetNode Object(std::string_view name) const;
    AssetNode Array(std::string_view name) const;

    std::optional<std::string> OptionalString(std::string_view name) const;
    std::optional<bool> OptionalBool(std::string_view name) const;
    std::optional<std::int32_t> OptionalInt32(std::string_view name) const;
    std::optional<std::int64_t> OptionalInt64(std::string_view name) const;
    std::optional<float> OptionalFloat(std::string_view name) const;
    std::optional<double> OptionalDouble(std::string_view name) const;
    template <class E, std::size_t N>
    std::optional<E> OptionalEnum(std::string_view name, const EnumName<E> (&names)[N]) const {
        const auto field = OptionalField(name);
        return field ? std::optional<E>(field->AsEnum(names)) : std::nullopt;
    }

    // A required array field read element by element: `node.List("sockets", &SocketConfig::Read)`,
    // `node.List("modules", &AssetNode::AsString)`.
    template <class Reader>
    auto List(std::string_view name, Reader&& read) const {
        return ReadElements(Array(name), read);
    }
    // The same, but an absent or null field reads as an empty list.
    template <class Reader>
    auto OptionalList(std::string_view name, Reader&& read) const {
        const auto field = OptionalField(name);
        using Element = std::invoke_result_t<Reader&, const AssetNode&>;
        return field ? ReadElements(field->ArrayItself(), read) : std::vector<Element>{};
    }

    // For checks of a reader's own ("must not be negative"): throws AssetError naming this value's path.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class AssetDocument;
    AssetNode(const AssetDocument* document, const void* value, std::string path)
        : document_(document), value_(value), path_(std::move(path)) {}

    template <class Reader>
    static auto ReadElements(const AssetNode& array, Reader& read) {
        std::vector<std::invoke_result_t<Reader&, const AssetNode&>> out;
        const std::size_t size = array.Size();
        out.reserve(size);
        for (std::size_t i = 0; i < size; ++i)
            out.push_back(std::invoke(read, array.At(i)));
        return out;
    }
    const AssetNode& ArrayItself() const;
    const AssetNode& ObjectItself() const;
    [[noreturn]] void FailExpected(std::string_view expected) const;
    [[noreturn]] void FailUnknownName(const std::string& name, std::span<const std::string_view> known) const;

    const AssetDocument* document_;
    const void* value_;  // one of the document's parsed values (AssetJson.cpp)
    std::string path_;
};

}  // namespace Orvane::Engine
