/*
 * Bakes drawings, skeletons and sound recipes into one output file, or lays drawings and skeletons
 * out on a contact sheet. Main fills a single Job from the command line, splits the output off the
 * list of paths and runs either Bake or WriteSheet. Bake lets the extension of the output decide
 * what is made, and afterwards can list the files that were read for the build system. Errors
 * travel up as exceptions to Main, which prints one line and returns 1.
 */
#include "platform/engine/assets/BakedFile.h"
#include "tools/bake-assets/ContactSheet.h"
#include "tools/bake-assets/sound/Synthesiser.h"
#include "tools/bake-assets/sound/WavFile.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>

namespace vexa {
namespace {

namespace fs = std::filesystem;

// Both commands fill the same Job; the fields from CellSide on matter only to the sheet.
struct Job {
    std::vector<fs::path> Inputs;
    fs::path Output;
    fs::path DependencyFile;

    int CellSide = 200;
    // Zero means that no number was given, and WriteSheet may then choose one.
    int Columns = 0;
    std::string Animation = "idle";
    std::string Skin;
    int Frames = 8;
};

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Made absolute first, since a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a failed write, such as on a full disk, while it can still be
    // reported; the destructor would swallow it.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

/// The files named, with each folder replaced by its SVGs.
std::vector<fs::path> FilesOf(std::span<const fs::path> inputs) {
    std::vector<fs::path> files;
    for (const fs::path& input : inputs) {
        if (!fs::is_directory(input)) {
            // Absolute paths are taken as they are by SourceFolder, wherever its root lies.
            files.push_back(fs::absolute(input));
            continue;
        }
        // An index, not an iterator, because adding files may move the vector's storage.
        const auto first = std::ssize(files);
        for (const fs::path& file : fs::directory_iterator(fs::absolute(input))) {
            if (file.extension() == ".svg") files.push_back(file);
        }
        // A folder is listed in no particular order, so its files are sorted to give the same
        // result on each run. Files named one by one keep their place: "b.svg icons" gives b.svg,
        // then icons/a.svg, then icons/z.svg.
        std::sort(files.begin() + first, files.end());
    }
    if (files.empty()) throw std::runtime_error("there is nothing to bake");
    return files;
}

// An atlas takes all the files; the other kinds use the first one alone.
std::string Baked(SourceFolder& sources, std::span<const fs::path> files, const fs::path& kind) {
    if (kind == ".atlas") {
        std::vector<Drawing> drawings;
        for (const fs::path& file : files) drawings.push_back(DrawSprite(sources, file));
        return BakedWriter::Write(PackAtlas(drawings));
    }
    if (kind == ".picture") return BakedWriter::Write(PackAlone(DrawSprite(sources, files.front())));
    if (kind == ".skeleton") {
        const RiggedSkeleton skeleton = RigSkeleton(sources, files.front());
        return BakedWriter::Write(BakedSkeleton{PackAtlas(skeleton.Drawings), skeleton.Skins});
    }
    if (kind == ".clip" || kind == ".wav") {
        // The recipe is an absolute path, while the shared instruments are looked up from the
        // source folder's root. Both reads are noted as dependencies.
        const AudioClip clip =
            Synthesise(sources.ReadJson(files.front()), sources.ReadJson("sounds/shared/instruments.json"));
        return kind == ".wav" ? WavFileOf(clip) : BakedWriter::Write(clip);
    }
    throw std::runtime_error("nothing is baked into a \"" + kind.string() + "\" file");
}

void Bake(const Job& job) {
    const std::vector<fs::path> files = FilesOf(job.Inputs);
    SourceFolder sources = SourceFolder::Around(files.front());
    // Baking finishes before the output is opened, so a source that fails leaves an earlier output
    // as it was. The rule comes last because the list of files read is complete only then.
    WriteFile(job.Output, Baked(sources, files, job.Output.extension()));
    if (!job.DependencyFile.empty()) WriteFile(job.DependencyFile, sources.DependencyRule(job.Output));
}

void WriteSheet(const Job& job) {
    // A deque does not move its elements as it grows at the end, so references to earlier drawings
    // and skeletons stay valid until the sheet is saved.
    std::deque<Drawing> drawings;
    std::deque<RiggedSkeleton> skeletons;
    ContactSheet sheet;

    for (const fs::path& file : FilesOf(job.Inputs)) {
        SourceFolder sources = SourceFolder::Around(file);
        if (file.extension() == ".svg") {
            sheet.AddSprite(drawings.emplace_back(DrawSprite(sources, file)));
            continue;
        }
        const RiggedSkeleton& skeleton = skeletons.emplace_back(RigSkeleton(sources, file));
        for (const SkeletonSkin& skin : skeleton.Skins) {
            if (!job.Skin.empty() && skin.Name != job.Skin) continue;
            // With several skins the skin's name tells the rows apart; a lone skin is captioned
            // with the name of its file.
            const std::string caption = skeleton.Skins.size() > 1 ? skin.Name : file.stem().string();
            sheet.AddAnimation(skeleton, skin, job.Animation, job.Frames, caption);
        }
    }

    const bool showsMotion = !skeletons.empty() && job.Frames > 1;
    // Without a column count, a sheet with a skeleton in it gets one column per moment: 8 with the
    // default frames. A count from the user wins, and otherwise the 0 is passed on.
    sheet.Save(job.Output, job.CellSide, job.Columns == 0 && showsMotion ? job.Frames : job.Columns);
}

CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description, Job& job) {
    CLI::App* command = app.add_subcommand(name, description);
    // At least two paths are demanded, so one source remains once Main has taken the output off
    // the end.
    command->add_option("files", job.Inputs, "The sources, then the file to write")->required()->expected(2, -1);
    return command;
}

int Main(int argc, char** argv) {
    Job job;
    CLI::App app("Bakes the text sources in assets/ into what the game loads.");
    app.require_subcommand(1);

    CLI::App* bake = AddCommand(app, "bake", "Write an .atlas, .picture, .skeleton, .clip or .wav file", job);
    bake->add_option("--depfile", job.DependencyFile, "Where to list the files that were read");

    CLI::App* sheet = AddCommand(app, "sheet", "Draw SVGs, folders of them or skeletons into a PNG", job);
    sheet->add_option("--cell", job.CellSide, "The side of a cell in pixels")->check(CLI::PositiveNumber);
    sheet->add_option("--columns", job.Columns, "Cells in a row");
    sheet->add_option("--animation", job.Animation, "The animation of a skeleton to show");
    sheet->add_option("--skin", job.Skin, "Show only this skin");
    sheet->add_option("--frames", job.Frames, "Moments of the animation to show")->check(CLI::PositiveNumber);
    // On a wrong option or a request for help, this macro prints the message and returns from
    // Main.
    CLI11_PARSE(app, argc, argv);

    job.Output = job.Inputs.back();
    job.Inputs.pop_back();
    try {
        *bake ? Bake(job) : WriteSheet(job);
    } catch (const std::exception& error) {
        std::cerr << job.Output.filename().string() << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace
} // namespace vexa

int main(int argc, char** argv) {
    // What is left, such as running out of memory while the options are read, still gets its one line.
    try {
        return vexa::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bake-assets: " << error.what() << '\n';
        return 1;
    }
}
