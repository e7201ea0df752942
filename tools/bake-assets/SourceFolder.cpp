/*
 * Reads source files below one root folder and notes the path of each one it opens. Around picks
 * the root, ReadText does the reading and noting for ReadJson too, and DependencyRule turns the
 * notes into a rule, so it must be called after the reading is done.
 */
#include "tools/bake-assets/SourceFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vexa {
namespace {

std::string Escaped(const std::filesystem::path& file) {
    std::string escaped;
    for (const char letter : file.string()) {
        if (letter == ' ') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

} // namespace

SourceFolder SourceFolder::Around(const std::filesystem::path& file) {
    // Made absolute and normalised first, so that climbing by parent_path passes through real
    // folders: /game/assets/ui/cat.svg gives /game/assets, while /tmp/cat.svg gives /tmp.
    const std::filesystem::path holder = std::filesystem::absolute(file).lexically_normal().parent_path();
    for (auto folder = holder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "assets") return SourceFolder(folder);
    }
    return SourceFolder(holder);
}

std::string SourceFolder::ReadText(const std::filesystem::path& file) {
    // An absolute path replaces the root when joined, so both kinds work.
    const std::filesystem::path path = _root / file;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path.string());

    _read.insert(path);
    return {std::istreambuf_iterator<char>(stream), {}};
}

nlohmann::json SourceFolder::ReadJson(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(ReadText(file));
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's message does not say which file it was reading.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::string SourceFolder::DependencyRule(const std::filesystem::path& output) const {
    std::string rule = Escaped(output) + ':';
    for (const std::filesystem::path& file : _read) rule += ' ' + Escaped(file);
    return rule + '\n';
}

} // namespace vexa
