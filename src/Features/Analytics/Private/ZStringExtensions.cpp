/*
 * Fills the snapshot template by packing the typed values into one fixed array and leaving the
 * parsing to AppendTemplate. The position of a parameter is the number a placeholder uses, so p3
 * answers to index 3. Reordering parameters or array entries therefore changes what existing
 * templates print, without any compile error where the types still convert.
 */
#include "Features/Analytics/Private/ZStringExtensions.h"

#include <array>

#include "Features/Analytics/AnalyticsFormat.h"

namespace Orvane::Features::Analytics {

std::string ZStringExtensions::FormatSnapshot(std::string_view format, int32_t p0, int32_t p1, int32_t p2,
                                              double p3, float p4, int32_t p5, int32_t p6, double p7,
                                              int32_t p8, int32_t p9, float p10, float p11, double p12,
                                              int32_t p13, int32_t p14, int32_t p15, int32_t p16, int32_t p17,
                                              int32_t p18, int32_t p19, float p20, double p21, double p22,
                                              double p23, double p24, double p25, double p26, double p27,
                                              int32_t p28, double p29, double p30, double p31) {
    // Damage, health and hardness keep all their digits, whatever the template asks.
    const std::array<AnalyticsArg, 32> args{p0,
                                            p1,
                                            p2,
                                            p3,
                                            p4,
                                            p5,
                                            p6,
                                            p7,
                                            p8,
                                            p9,
                                            AnalyticsArg::Shortest(p10),
                                            AnalyticsArg::Shortest(p11),
                                            p12,
                                            p13,
                                            p14,
                                            p15,
                                            p16,
                                            p17,
                                            p18,
                                            p19,
                                            AnalyticsArg::Shortest(p20),
                                            p21,
                                            p22,
                                            p23,
                                            p24,
                                            p25,
                                            p26,
                                            p27,
                                            p28,
                                            p29,
                                            p30,
                                            p31};
    // For example, "{3:F2}" with p3 at 2.5 writes 2.50, while "{10:F2}" with p10 at 0.125 writes
    // 0.125, since that entry was wrapped by Shortest. The float p4 is not wrapped and follows its
    // format.
    std::string out;
    // The extra 128 characters are only a first guess at the room the values need; longer text
    // still fits, at the cost of another allocation.
    out.reserve(format.size() + 128);
    // CopyUnchanged is what keeps a placeholder without a colon, such as "{5}", in the output as
    // written instead of replacing it with p5.
    AppendTemplate(out, format, args, BareIndex::CopyUnchanged);
    return out;
}

}  // namespace Orvane::Features::Analytics
