/*
 * Exercises the storage layer against real files: atomic writes, encryption with a key held in a
 * file, and a settings store that must survive damaged input. Each test that touches the disk
 * works in its own temporary folder, which goes away with the test. A scoped file size limit
 * imitates a full disk, so the failure paths run through the same calls as the successful ones.
 * That limit belongs to the whole process, so it has to be lifted before a test writes or checks
 * anything else.
 */
#include "platform/storage/Cipher.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace vexa {
namespace {

using namespace std::string_literals;
using std::filesystem::perms;

constexpr std::string_view CountingKey = "AAECAwQFBgcICQoLDA0ODw==";

// The text "marbles" under that key, as the openssl command encrypts it.
const std::string EncryptedElsewhere = "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f"
                                       "\x35\x7c\xe6\x92\x56\x56\xfc\xa6\xee\xbd\x23\x2b\x59\x16\x80\x4c"s;

/// Makes every write beyond a few bytes fail, as on a full disk.
class FullDisk {
public:
    // SIGXFSZ would by default kill the process at the first write past the limit. Ignored, it
    // lets the write fail with an error the code can report.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 8 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again in the destructor.
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "save", "old");

    // The temporary lives until the end of the full expression, so the limit covers the write of
    // 100 bytes and is lifted as the exception unwinds, before the checks below.
    EXPECT_THROW((FullDisk(), WriteFileAtomically(folder / "save", std::string(100, 'x'))), std::system_error);

    EXPECT_EQ(ReadWholeFile(folder / "save"), "old");
    // One entry means that only "save" is left; a forgotten intermediate file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Cipher, ReadsStandardFilesAndWritesEachUnderANewVector) {
    const auto cipher = Cipher::FromBase64Key(CountingKey);
    EXPECT_EQ(cipher.Decrypt(EncryptedElsewhere), "marbles");

    const struct {
        // The output is 16 bytes of vector plus the text padded to the next multiple of 16, with
        // at least one byte of padding: 15 gives 16 + 16, but 16 gives 16 + 32.
        size_t plainSize, encryptedSize;
    } cases[] = {{0, 32}, {15, 32}, {16, 48}, {5000, 5024}};
    for (auto [plainSize, encryptedSize] : cases) {
        const std::string plain(plainSize, 'v');
        const auto encrypted = cipher.Encrypt(plain);
        EXPECT_EQ(encrypted.size(), encryptedSize);
        EXPECT_NE(encrypted, cipher.Encrypt(plain));
        EXPECT_EQ(cipher.Decrypt(encrypted), plain);
    }
}

TEST(Cipher, RefusesBadKeysAndDamagedBytes) {
    for (const char* key : {"", "AAECAwQFBgcICQoLDA0O", "AAECAwQFBgcICQoLDA0ODxAR", "!AECAwQFBgcICQoLDA0ODw=="}) {
        EXPECT_THROW(Cipher::FromBase64Key(key), CipherError) << key;
    }
    // The whole message has 32 bytes, so these cuts leave nothing, part of the vector, the vector
    // alone, and an incomplete last block.
    for (const size_t size : {0u, 15u, 16u, 31u}) {
        EXPECT_THROW(Cipher::FromBase64Key(CountingKey).Decrypt(EncryptedElsewhere.substr(0, size)), CipherError);
    }
    EXPECT_THROW(Cipher::FromBase64Key("BBECAwQFBgcICQoLDA0ODw==").Decrypt(EncryptedElsewhere), CipherError);
}

TEST(Cipher, DrawsOneKeyPerInstallationThatOnlyItsOwnerCanRead) {
    const TemporaryFolder folder;
    const auto encrypted = Cipher::FromKeyFile(folder / "one/key").Encrypt("hello");
    // Called only for its side effect of creating a second key file to compare with the first.
    Cipher::FromKeyFile(folder / "two/key");

    EXPECT_EQ(Cipher::FromKeyFile(folder / "one/key").Decrypt(encrypted), "hello");
    EXPECT_NE(ReadWholeFile(folder / "one/key"), ReadWholeFile(folder / "two/key"));
    EXPECT_EQ(std::filesystem::status(folder / "one/key").permissions(), perms::owner_read | perms::owner_write);
}

TEST(SettingsStore, KeepsValuesAcrossRunsAndShrugsOffADamagedFile) {
    const TemporaryFolder folder;
    // Empty, cut short, and valid JSON that is not an object: all three must act like a store
    // without values.
    for (const char* damaged : {"", "{\"ui_volume\": 2", "[1]"}) {
        WriteFileAtomically(folder / "settings", damaged);
        SettingsStore first(folder / "settings");
        EXPECT_EQ(first.GetInt("ui_volume"), std::nullopt);
        first.SetInt("ui_volume", -3);
        first.SetString("name", "Ann\n");

        // The first store is still alive here, so its setters must have written the file
        // themselves rather than leaving that to a destructor.
        const SettingsStore second(folder / "settings");
        EXPECT_EQ(second.GetInt("ui_volume"), -3);
        EXPECT_EQ(second.GetString("name"), "Ann\n");
        EXPECT_EQ(second.GetInt("name"), std::nullopt);
    }
}

TEST(SettingsStore, KeepsAnUnreadableFileBesideItBeforeTheDefaultsAreWrittenOverIt) {
    const TemporaryFolder folder;
    const auto settings = folder / "settings.json";

    // Each copy in a name of its own, however often it happens.
    for (const std::string copy : {"settings.json.damaged", "settings.json.damaged.2", "settings.json.damaged.3"}) {
        // The text names its copy, so a later round that overwrote an earlier copy or mixed them
        // up would show.
        const std::string damaged = "{\"ui_volume\": 2, cut short before " + copy;
        WriteFileAtomically(settings, damaged);
        SettingsStore store(settings);
        store.SetInt("ui_volume", 5);

        EXPECT_EQ(ReadWholeFile(folder / copy), damaged);
        EXPECT_EQ(std::filesystem::status(folder / copy).permissions(), perms::owner_read | perms::owner_write);
        EXPECT_EQ(SettingsStore(settings).GetInt("ui_volume"), 5);
    }

    // A copy that cannot be written leaves the file as it was, whatever the player changes in this run.
    const std::string damaged = "{\"ui_volume\": 2, and no room left for a copy";
    WriteFileAtomically(settings, damaged);
    std::optional<SettingsStore> store;
    {
        // The limit ends with this block while the store lives on. The write below could therefore
        // succeed, and the file stays intact only because the store remembers that its copy
        // failed.
        const FullDisk full;
        store.emplace(settings);
    }
    store->SetInt("ui_volume", 5);
    EXPECT_EQ(store->GetInt("ui_volume"), 5);
    EXPECT_EQ(ReadWholeFile(settings), damaged);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.damaged.4"));
}

} // namespace
} // namespace vexa
