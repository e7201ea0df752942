/*
 * Checks how the command line and the settings file become one Configuration, and how a data
 * directory is kept to one game. The fixture's Read writes the settings into a temporary folder
 * and passes that folder as the data directory, so both sources go through ReadCommandLine
 * together. The lock test uses only the folder.
 */
#include "client/app/CommandLine.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    // The file has to be written before ReadCommandLine looks for it. std::get throws if the
    // answer is anything other than a Configuration, which fails the test.
    Configuration Read(std::vector<std::string> options, std::string_view settings) {
        WriteFileAtomically(folder / "vexa.toml", settings);
        options.insert(options.end(), {"--data-dir", folder.Path()});
        return std::get<Configuration>(ReadCommandLine(options));
    }

    TemporaryFolder folder;
};

TEST_F(CommandLine, OptionsGoOverTheSettingsFile) {
    const Configuration config = Read({"--server", "den:7001", "--size", "360x640"}, R"(
        server = "hall:7000"
        server_cert = "hall.pem"
        file_key = "AAAAAAAAAAAAAAAAAAAAAA=="
        # Dots in a comment .................................... or a text do not nest.
        [links]
        chat = "https://example.org/chat?........................................")");

    EXPECT_EQ(config.Server, "den:7001");
    // A relative path in the settings is taken from the settings file's folder, not from where the
    // program runs.
    EXPECT_EQ(config.ServerCertificate, folder / "hall.pem");
    EXPECT_EQ(config.Data.FileKey, "AAAAAAAAAAAAAAAAAAAAAA==");
    // The text holds 40 dots, more than the 32 levels that a key may nest, so counting dots inside
    // texts would refuse this file.
    EXPECT_EQ(config.Links.at(LinkType::DorvoDiscord), "https://example.org/chat?" + std::string(40, '.'));
    EXPECT_EQ(config.Height, 640);
}

TEST_F(CommandLine, WhatCannotBeUsedGetsOneLineThatShowsNoSecret) {
    std::string deepKey = "links";
    // Gives "links.a.a.a" and so on, 100,001 levels deep.
    for (int level = 0; level < 100'000; ++level) deepKey += ".a";
    const struct {
        std::vector<std::string> options;
        std::string settings;
        const char* complaint;
    } cases[] = {
        {{"--fast"}, "", "--fast"},
        {{"--size", "540"}, "", "540x1170"},
        {{"--size", "1170x540"}, "", "upright"},
        {{"--server", "hall:70000"}, "", "not an address"},
        {{"--server", "hall/path:1"}, "", "not an address"},
        {{"--server-cert", "hall.pem"}, "", "without --server"},
        {{"--config", "missing.toml"}, "", "missing.toml"},
        {{}, "sever = 'hall:1'", "sever: there is no such setting"},
        {{}, "title_id = 5", "title_id: it must be a text"},
        {{}, "file_key = 'hush'", "16 bytes"},
        {{}, "\nfile_key = hush", "line 2"},
        {{}, "links.chat = 'file:///bin/sh'", "links.chat"},
        {{}, "\n\n" + deepKey + " = 'hush'", "line 3 nests its keys more than 32 levels deep"},
    };
    for (const auto& [options, settings, complaint] : cases) {
        EXPECT_THAT([&] { Read(options, settings); },
                    testing::ThrowsMessage<ConfigurationError>(
                        AllOf(HasSubstr(complaint), Not(HasSubstr("\n")), Not(HasSubstr("hush")))));
    }
}

TEST_F(CommandLine, ADataDirectoryServesOneGameAtATime) {
    // Held in an optional so that reset can release the lock in the middle of the test.
    std::optional<FolderLock> first(folder / "data");
    EXPECT_THAT([&] { FolderLock(folder / "data"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another running game")));

    first.reset();
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}

} // namespace
} // namespace vexa
