#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Features::Analytics {

// The 32-value formatter of the user snapshot template, typed so that no value is boxed.
struct ZStringExtensions {
    // "{{" and "}}" write braces; "{n:fmt}" writes argument n (integers as digits, doubles and the float
    // by their "F<k>", p10, p11 and p20 in their shortest text whatever the format). A placeholder
    // without ":" or with a non-numeric n is copied unchanged; an index outside 0..31 writes nothing.
    static std::string FormatSnapshot(std::string_view format, int32_t p0, int32_t p1, int32_t p2, double p3,
                                      float p4, int32_t p5, int32_t p6, double p7, int32_t p8, int32_t p9,
                                      float p10, float p11, double p12, int32_t p13, int32_t p14, int32_t p15,
                                      int32_t p16, int32_t p17, int32_t p18, int32_t p19, float p20,
                                      double p21, double p22, double p23, double p24, double p25, double p26,
                                      double p27, int32_t p28, double p29, double p30, double p31);
};

}  // namespace Orvane::Features::Analytics
