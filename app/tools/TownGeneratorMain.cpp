// Lays out a town of road tiles from a tile set and a seed, and writes the grid as JSON.
//   orvane-town-generator TILESET.json SEED [OUT.json]
// Without OUT the grid goes to the standard output. The same tile set and seed give the same grid.
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "TownGenerator.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: orvane-town-generator TILESET.json SEED [OUT.json]\n", stderr);
        return 2;
    }
    const std::string_view seedText = argv[2];
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (error != std::errc() || end != seedText.data() + seedText.size()) {
        std::fprintf(stderr, "orvane-town-generator: the seed '%s' is not a whole number from 0 to 4294967295\n",
                     argv[2]);
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "orvane-town-generator: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    try {
        Orvane::Tools::TownGenerator generator = Orvane::Tools::TownGenerator::Read(text);
        generator.Generate(seed);
        const std::string grid = generator.Write(seed);
        if (argc == 3) {
            std::fputs(grid.c_str(), stdout);
            return 0;
        }
        std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
        if (!(output << grid) || !output.flush()) {
            std::fprintf(stderr, "orvane-town-generator: cannot write %s\n", argv[3]);
            return 1;
        }
        std::fprintf(stderr, "orvane-town-generator: %zu tiles written to %s\n", generator.go.size(), argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvane-town-generator: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
