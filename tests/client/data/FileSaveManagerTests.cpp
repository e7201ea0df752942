/*
 * Text saved through one FileSaveManager is read back through a second one, so the file alone
 * carries it over.
 */
#include "client/data/files/FileSaveManager.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(FileSaveManager, KeepsAsciiTextUnderTheInstallationsOwnKey) {
    const TemporaryFolder folder;
    // The sizes fit 16 bytes plus the text padded to the next multiple of 16, where an exact
    // multiple gains a whole block: 0 characters give 32, 16 give 48.
    const struct {
        std::string saved, loaded;
        size_t fileSize;
    } cases[] = {{"", "", 32}, {"0123456789abcdef", "0123456789abcdef", 48}, {"Zoë €", "Zo? ?", 32}};

    for (const auto& [saved, loaded, fileSize] : cases) {
        FileSaveManager(folder.Path(), "").SaveString("note", saved);
        EXPECT_EQ(FileSaveManager(folder.Path(), "").LoadString("note"), loaded);
        EXPECT_EQ(file_size(folder / "note.bytes"), fileSize);
    }
    using enum std::filesystem::perms;
    EXPECT_EQ(status(folder / "note.bytes").permissions(), owner_read | owner_write);
}

} // namespace
} // namespace vexa
