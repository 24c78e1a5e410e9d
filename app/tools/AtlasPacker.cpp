// Packs rasterised icons into one sprite atlas: a PNG page and the atlas asset that indexes it. Each
// picture becomes the sprite named after its file (without folder and ".png"), in the order given.
//   orvane-atlas-packer INDEX.json PAGE.png TEXTURE PICTURE.png [PICTURE.png ...]
// TEXTURE is the page's path as the index names it, relative to the asset folder. Rectangles are in
// pixels from the page's lower left corner, as the game's sprites read them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int Padding = 2;  // empty pixels around each sprite, so that filtering never bleeds a neighbour in
constexpr int MaxPage = 4096;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA
    int x = 0;                          // on the page, from its upper left corner
    int y = 0;
};

bool Pack(std::vector<Picture>& pictures, int width, int height) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i].width + 2 * Padding;
        rects[i].h = pictures[i].height + 2 * Padding;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0)
        return false;
    for (const stbrp_rect& rect : rects) {
        pictures[static_cast<size_t>(rect.id)].x = rect.x + Padding;
        pictures[static_cast<size_t>(rect.id)].y = rect.y + Padding;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: orvane-atlas-packer INDEX.json PAGE.png TEXTURE PICTURE.png [PICTURE.png ...]\n",
                   stderr);
        return 2;
    }
    const std::string indexFile = argv[1];
    const std::string pageFile = argv[2];
    const std::string texture = argv[3];

    std::vector<Picture> pictures;
    std::set<std::string> names;
    for (int arg = 4; arg < argc; ++arg) {
        Picture picture;
        picture.name = std::filesystem::path(argv[arg]).stem().string();
        if (!names.insert(picture.name).second) {
            std::fprintf(stderr, "orvane-atlas-packer: the sprite %s is given twice\n", picture.name.c_str());
            return 1;
        }
        int channels = 0;
        unsigned char* pixels = stbi_load(argv[arg], &picture.width, &picture.height, &channels, 4);
        if (pixels == nullptr) {
            std::fprintf(stderr, "orvane-atlas-packer: cannot read %s: %s\n", argv[arg],
                         stbi_failure_reason());
            return 1;
        }
        picture.pixels.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        pictures.push_back(std::move(picture));
    }

    // The smallest square-ish power-of-two page that holds them all.
    int width = 64;
    int height = 64;
    while (!Pack(pictures, width, height)) {
        if (width >= MaxPage && height >= MaxPage) {
            std::fprintf(stderr, "orvane-atlas-packer: %zu pictures do not fit on a %d x %d page\n",
                         pictures.size(), MaxPage, MaxPage);
            return 1;
        }
        if (height < width)
            height *= 2;
        else
            width *= 2;
    }

    std::vector<unsigned char> page(static_cast<size_t>(width) * height * 4, 0);
    for (const Picture& picture : pictures)
        for (int row = 0; row < picture.height; ++row)
            std::memcpy(&page[(static_cast<size_t>(picture.y + row) * width + picture.x) * 4],
                        &picture.pixels[static_cast<size_t>(row) * picture.width * 4],
                        static_cast<size_t>(picture.width) * 4);

    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Picture& picture : pictures)
        sprites.push_back({{"name", picture.name},
                           {"rect",
                            {{"x", picture.x},
                             {"y", height - picture.y - picture.height},
                             {"width", picture.width},
                             {"height", picture.height}}}});
    const nlohmann::ordered_json index = {{"kind", "atlas"}, {"texture", texture}, {"sprites", sprites}};

    std::filesystem::create_directories(std::filesystem::path(pageFile).parent_path());
    std::filesystem::create_directories(std::filesystem::path(indexFile).parent_path());
    if (stbi_write_png(pageFile.c_str(), width, height, 4, page.data(), width * 4) == 0) {
        std::fprintf(stderr, "orvane-atlas-packer: cannot write %s\n", pageFile.c_str());
        return 1;
    }
    // Written last and whole: a build stopped half-way leaves no index that names a page not there.
    const std::string partial = indexFile + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << index.dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "orvane-atlas-packer: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, indexFile);
    return 0;
}
