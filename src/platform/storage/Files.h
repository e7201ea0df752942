#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// Who may read a file that we write.
enum class FileReaders { OwnerOnly, Everyone };

/// All bytes of a file. Throws `std::system_error` when it is missing or cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a full disk leaves either the old bytes or the new ones, never a mix.
/// Missing folders are made. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileReaders readers = FileReaders::OwnerOnly);

/// Writes a file that must not exist yet, and returns false if it does. Throws `std::system_error` for any other
/// failure.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                  FileReaders readers = FileReaders::OwnerOnly);

/// Keeps `bytes`, which were read from `path`, beside it as "NAME.LABEL", or "NAME.LABEL.2" and on, never over an
/// earlier copy, owner-only; returns where. Throws `std::system_error`.
std::filesystem::path KeepCopyBeside(const std::filesystem::path& path, std::string_view bytes, std::string_view label);

/// When the file was last written, or nothing if there is no such file.
std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path);

} // namespace vexa
