#include "fuzz/AssetFuzzTarget.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Assets/InitializerConfig.h"

namespace Orvane::Fuzz {

namespace {

using Engine::AssetError;
using Engine::AssetNode;

constexpr std::string_view FileName = "fuzz.json";

void CheckRefusal(const AssetError& error) {
    const std::string_view message = error.what();
    if (error.File() != FileName || !message.starts_with(FileName))
        std::abort();  // a designer could not tell which file to fix
    if (std::any_of(message.begin(), message.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        std::abort();  // hostile bytes made it into a log line
}

template <class Read>
void Try(Read&& read) {
    try {
        read();
    } catch (const AssetError& error) {
        CheckRefusal(error);
    }
}

constexpr Engine::EnumName<int> Names[] = {{"A", 0}, {"B", 1}};

// Every accessor on every value: readers ask for fields of any type, present or not, of any value.
void Walk(const AssetNode& node) {
    Try([&] { (void)node.AsString(); });
    Try([&] { (void)node.AsBool(); });
    Try([&] { (void)node.AsInt32(); });
    Try([&] { (void)node.AsInt64(); });
    Try([&] { (void)node.AsFloat(); });
    Try([&] { (void)node.AsDouble(); });
    Try([&] { (void)node.AsEnum(Names); });
    Try([&] { (void)node.Field("missing"); });
    Try([&] { (void)node.At(0); });
    if (node.IsObject()) {
        // Not a structured binding: clang 14 cannot capture those in the lambdas.
        for (const auto& member : node.Members()) {
            const std::string& name = member.first;
            Try([&] { (void)node.OptionalInt64(name); });
            Try([&] { (void)node.OptionalList(name, &AssetNode::AsString); });
            Walk(member.second);
        }
    } else if (node.IsArray()) {
        for (const AssetNode& element : node.Elements())
            Walk(element);
        Try([&] { (void)node.At(node.Size()); });
    }
}

}  // namespace

int FuzzReadAsset(const uint8_t* data, size_t size) {
    std::optional<Engine::AssetDocument> document;
    try {
        document.emplace(Engine::AssetDocument::Parse(std::span(data, size), std::string(FileName)));
    } catch (const AssetError& error) {
        CheckRefusal(error);
        return 0;
    }
    Try([&] { Tests::InitializerConfig::Read(document->Root()); });
    Walk(document->Root());
    return 0;
}

}  // namespace Orvane::Fuzz
