#include "Core/Utils/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Orvane::Core {

std::string WithoutNamespaces(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    // Where the name being read began in `out`: a "::" drops everything from there. A template's closing
    // bracket goes back to where its name began, so a nested type of a template loses the template too.
    size_t segmentStart = 0;
    std::vector<size_t> openTemplates;
    // Inside "(anonymous namespace)" or "{anonymous}" a space does not end the name.
    int groupDepth = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':' && groupDepth == 0) {
            out.resize(segmentStart);
            ++i;
            continue;
        }
        out += c;
        if (c == '(' || c == '{') {
            ++groupDepth;
        } else if ((c == ')' || c == '}') && groupDepth > 0) {
            --groupDepth;
        } else if (groupDepth > 0) {
            continue;
        } else if (c == '<') {
            openTemplates.push_back(segmentStart);
            segmentStart = out.size();
        } else if (c == '>' && !openTemplates.empty()) {
            segmentStart = openTemplates.back();
            openTemplates.pop_back();
        } else if (c == ',' || c == ' ' || c == '*' || c == '&') {
            segmentStart = out.size();
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return WithoutNamespaces(status == 0 && demangled ? std::string_view(demangled.get())
                                                      : std::string_view(type.name()));
}

}  // namespace Orvane::Core
