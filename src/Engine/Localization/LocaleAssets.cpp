// The readers of the localisation assets, apart from the service so that the asset fuzzer builds them
// alone.
#include <set>

#include "Engine/Assets/AssetJson.h"
#include "Engine/Localization/Localization.h"

namespace Orvane::Engine {

LocalLocalization::LocaleList LocalLocalization::ReadLocales(const AssetNode& root) {
    LocaleList list;
    list.locales = root.List("locales", [](const AssetNode& node) {
        return LocaleInfo{node.String("code"), node.String("nativeName")};
    });
    if (list.locales.empty())
        root.Array("locales").Fail("the game needs at least one locale");
    // The views point into list.locales, which must not change while the set is in use.
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < list.locales.size(); ++i)
        if (!codes.insert(list.locales[i].code).second)
            root.Array("locales").At(i).Fail("the locale code is listed twice");
    // A linear search leaves the index of the match: with en and de listed, a fallback of de gives
    // 1. An index equal to the size means no match.
    const std::string fallback = root.String("fallbackLocale");
    while (list.fallback < list.locales.size() && list.locales[list.fallback].code != fallback)
        ++list.fallback;
    if (list.fallback == list.locales.size())
        root.Field("fallbackLocale").Fail("the fallback locale is not among the locales");
    return list;
}

LocalLocalization::Table LocalLocalization::ReadTable(const AssetNode& root) {
    Table table;
    // The key is moved out of the member pair, the text is converted by AsString. emplace does not
    // overwrite, so of two equal keys the first would stay.
    for (auto& [entry, text] : root.Members())
        table.emplace(std::move(entry), text.AsString());
    return table;
}

}  // namespace Orvane::Engine
