/*
 * Maps names to files in one base folder. Text goes through `ToAscii` and the cipher on its way to
 * disk, and through the cipher alone when it is loaded.
 */
#include "client/data/files/FileSaveManager.h"

#include "platform/storage/Files.h"

namespace vexa {
namespace {

constexpr const char* KeyFileName = "files.key";

std::string ToAscii(std::string_view utf8) {
    constexpr unsigned char FirstContinuation = 0x80;
    constexpr unsigned char FirstLead = 0xC0;

    std::string ascii;
    // A lead byte stands for its whole character and continuation bytes add nothing, so "é" (0xC3
    // 0xA9) becomes one "?", not two.
    for (const unsigned char byte : utf8) {
        if (byte < FirstContinuation) ascii += static_cast<char>(byte);
        if (byte >= FirstLead) ascii += '?';
    }
    return ascii;
}

} // namespace

// `_basePath` is declared before `_cipher`, so it is ready when the key file's path is built from
// it.
FileSaveManager::FileSaveManager(std::filesystem::path basePath, std::string_view base64Key)
    : _basePath(std::move(basePath)),
      _cipher(base64Key.empty() ? Cipher::FromKeyFile(_basePath / KeyFileName) : Cipher::FromBase64Key(base64Key)) {}

std::filesystem::path FileSaveManager::Path(std::string_view name) const {
    return _basePath / (std::string(name) + ".bytes");
}

std::optional<FileSaveManager::Timestamp> FileSaveManager::TryGetTimestampUtc(std::string_view name) const {
    return LastWriteTime(Path(name));
}

void FileSaveManager::SaveString(std::string_view name, std::string_view text) {
    WriteFileAtomically(Path(name), _cipher.Encrypt(ToAscii(text)), FileReaders::OwnerOnly);
}

std::string FileSaveManager::LoadString(std::string_view name) const {
    return _cipher.Decrypt(ReadWholeFile(Path(name)));
}

} // namespace vexa
