#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Random.h"

namespace Orvane::Tools {

// A side of a grid cell: a road must cross it, may not, or either (open).
struct Socket {
    bool required = false;
    bool locked = false;

    bool IsOptional() const { return !required && !locked; }
    // Whether a tile with (hasV) or without an exit on this side fits; both flags accept either.
    bool CanFit(bool hasV) const { return hasV ? required || !locked : !required || locked; }
};

// A road tile of the set: its exits and the template placed for it.
struct GeneratorTile {
    std::string name;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    std::string go;
};

struct TileData {
    bool startPoint = false;
    bool visited = false;
    bool skip = false;
    Socket up, down, left, right;
    const GeneratorTile* tile = nullptr;

    bool CanFit(const GeneratorTile& candidate) const;
    void SetTile(const GeneratorTile& chosen);
};

// A copy of a tile's template in the scene.
struct PlacedTile {
    std::string go;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Refused settings, or a cell no tile of the set fits.
class TownGeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lays a town out as a grid of road tiles: from the start cell it grows cell by cell, each new cell
// taking at random a tile whose exits agree with the tiles placed around it. Cell (x, y) is index
// x + y * width; up faces y - 1.
class TownGenerator {
public:
    static constexpr int32_t MaxSide = 256;
    static constexpr float CellSize = 64.0f;

    std::vector<GeneratorTile> tiles;
    int32_t width = 0;
    int32_t height = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    TileData startPointRestriction;
    std::vector<TileData> tileData;
    std::vector<int32_t> outputs;
    std::vector<PlacedTile> go;

    // Builds the grid with the random source seeded by `seed`, then places the tiles. Throws
    // TownGeneratorError for bad settings or a cell no tile fits (naming it).
    void Generate(uint32_t seed);
    // The tiles of the grid, again, in index order at 64 units a cell.
    void Construct();

    int32_t ToIdx(int32_t x, int32_t y) const { return x + y * width; }
    void ToCoord(int32_t index, int32_t& x, int32_t& y) const {
        x = index % width;
        y = index / width;
    }
    bool HasTile(int32_t x, int32_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    // {"size": {"x", "y"}, "startPoint": {"x", "y"}, "startPointRestriction"?: {"up"?: {"required"?,
    // "locked"?}, ...}, "tiles": [{"name", "up"?, "down"?, "left"?, "right"?, "go"?}]}.
    static TownGenerator Read(std::string_view json);
    // {"seed", "size", "cells": [{"x", "y", "tile", "up", "down", "left", "right"}], "objects": [{"go",
    // "position": {"x", "y", "z"}}]}.
    std::string Write(uint32_t seed) const;

private:
    void ProcessOutputs();
    void UpdateLockedSockets(int32_t index);
    const GeneratorTile& SelectFittingTile(int32_t index);
    void UpdateOutputs(int32_t index);
    bool IsTheOnlyWay(int32_t x, int32_t y, int32_t tx, int32_t ty) const;
    bool IsTheOnlyWaySide(int32_t a, int32_t b, int32_t tx, int32_t ty) const;
    std::vector<const GeneratorTile*> fitting_;
    Engine::Random random_;
};

}  // namespace Orvane::Tools
