#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vexa {

struct EngineSettings {
    std::string Title;
    /// The address of the window's picture, if it has one.
    std::string Icon;
    /// In pixels. The window can be resized, but the picture keeps this shape.
    int Width = 540;
    int Height = 1170;
    /// No window, and no graphics driver until something is drawn.
    bool IsOffscreen = false;
    int FrameRate = 60;
    /// For `Engine::GetDice`.
    uint64_t Seed = 0;
    /// Empty means "assets" beside the program.
    std::filesystem::path AssetDirectory;
};

} // namespace vexa
