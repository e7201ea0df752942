#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace vexa {

/// The assets/ folder. It remembers which files were read, so that the build knows when to bake again.
class SourceFolder {
public:
    explicit SourceFolder(std::filesystem::path root) : _root(std::move(root)) {}

    /// The folder named "assets" that `file` lies in, or else the folder that holds it.
    static SourceFolder Around(const std::filesystem::path& file);

    /// A relative path starts at the folder.
    std::string ReadText(const std::filesystem::path& file);
    nlohmann::json ReadJson(const std::filesystem::path& file);

    /// A Makefile rule that makes `output` depend on everything read so far.
    std::string DependencyRule(const std::filesystem::path& output) const;

private:
    std::filesystem::path _root;
    std::set<std::filesystem::path> _read;
};

} // namespace vexa
