// Says what regions of a PNG picture hold, for tests that look at screenshots without comparing exact
// pixels: for each region (given as fractions of the picture: x0 y0 x1 y1) the number of distinct
// colours, how many pixels are warm (red well above blue, as the title's gold is), the mean colour, and
// how many colours each fill at least a fiftieth of it (the flat areas, not the edges' blends).
//   orvane-png-regions FILE x0 y0 x1 y1 [x0 y0 x1 y1 ...]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 2) % 4 != 0) {
        std::fputs("usage: orvane-png-regions FILE x0 y0 x1 y1 [x0 y0 x1 y1 ...]\n", stderr);
        return 2;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (pixels == nullptr) {
        std::fprintf(stderr, "orvane-png-regions: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    std::printf("size %d %d\n", width, height);
    for (int arg = 2; arg + 3 < argc; arg += 4) {
        const auto at = [&](int i, int extent) {
            const double fraction = std::atof(argv[arg + i]);
            return std::max(0, std::min(extent, static_cast<int>(fraction * extent)));
        };
        const int x0 = at(0, width);
        const int y0 = at(1, height);
        const int x1 = at(2, width);
        const int y1 = at(3, height);
        std::map<unsigned, long> colours;
        long warm = 0;
        double sum[3] = {0, 0, 0};
        long count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = pixels + (static_cast<long>(y) * width + x) * 3;
                ++colours[static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]];
                if (p[0] > p[2] + 80)
                    ++warm;
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++count;
            }
        }
        const double n = count > 0 ? static_cast<double>(count) : 1.0;
        int main = 0;
        for (const auto& [colour, pixelCount] : colours)
            main += pixelCount * 50 >= count ? 1 : 0;
        std::printf("region %s %s %s %s colours %zu warm %ld mean %.0f %.0f %.0f main %d\n", argv[arg],
                    argv[arg + 1], argv[arg + 2], argv[arg + 3], colours.size(), warm, sum[0] / n, sum[1] / n,
                    sum[2] / n, main);
    }
    stbi_image_free(pixels);
    return 0;
}
