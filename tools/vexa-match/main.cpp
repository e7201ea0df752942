/*
 * Turns the command line into one of two jobs, run or soak, and the outcome into an exit status.
 * Main parses and picks the job; for run, Load reads the match and Run plays it. Expected failures
 * become a status where they are caught, and other standard exceptions rise to the outermost
 * handler.
 */
#include "tools/vexa-match/RunMatch.h"
#include "tools/vexa-match/Soak.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

constexpr int MismatchStatus = 1;
constexpr int BadInputStatus = 2;
constexpr int FaultStatus = 3;

vexa::MatchFile Load(const std::string& path) {
    if (path == "-") return vexa::MatchFile::Read(std::cin);

    std::ifstream file(path);
    // The message omits the path because Run prefixes it, giving "vexa-match: a.json: cannot be
    // opened".
    if (!file) throw vexa::BadMatchFile("cannot be opened");
    return vexa::MatchFile::Read(file);
}

int Run(const std::string& path, bool trace) {
    try {
        vexa::RunMatch(Load(path), trace, std::cout);
        return EXIT_SUCCESS;
    } catch (const vexa::BadMatchFile& error) {
        std::cerr << "vexa-match: " << path << ": " << error.what() << '\n';
        return BadInputStatus;
    }
}

int Main(int argc, char** argv) {
    CLI::App app("Plays matches without a screen.", "vexa-match");
    app.require_subcommand(1);

    std::string path;
    bool trace = false;
    CLI::App* run = app.add_subcommand("run", "Play the match that a JSON file describes");
    run->add_option("file", path, "The file, or - for standard input")->required();
    run->add_flag("--trace", trace, "Print the elixir and the entities after every tick");

    int matchCount = 100;
    uint64_t seed = 1;
    CLI::App* soak = app.add_subcommand("soak", "Play random matches, and check that replays and both clients agree");
    soak->add_option("--matches", matchCount, "How many")->check(CLI::NonNegativeNumber)->capture_default_str();
    soak->add_option("--seed", seed, "The first match's seed; each further match takes the next")
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, where exit prints the text and returns 0. Its other codes
        // all become 2, so a usage error can't be taken for a mismatch (1).
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadInputStatus;
    }

    if (run->parsed()) return Run(path, trace);
    // Exactly one subcommand is required, so when run wasn't parsed, soak was.
    return vexa::Soak(matchCount, seed, std::cout, std::cerr) ? EXIT_SUCCESS : MismatchStatus;
}

} // namespace

int main(int argc, char** argv) {
    // Anything else that goes wrong is a fault of the program, and the run did not finish.
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vexa-match: " << error.what() << '\n';
        return FaultStatus;
    }
}
