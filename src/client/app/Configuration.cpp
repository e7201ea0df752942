/*
 * Fills a Configuration from a TOML file or from single option texts, and refuses what cannot be
 * used with a ConfigurationError. Read scans the raw text for keys that nest too deeply, parses
 * it, and lets SetAll walk the tables; Set then hands each value to the check for its key. SetSize
 * and SetServer also serve the command line, so an address meets the same rules from either
 * source.
 */
#include "client/app/Configuration.h"

#include "core/JsonNesting.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Files.h"
#include "shared/ParseInteger.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <optional>

namespace vexa {
namespace {

constexpr int SmallestWidth = 180;
constexpr int LargestHeight = 4096;

// The keys are full dotted names as SetAll builds them: chat under [links] arrives as links.chat.
const std::map<std::string, LinkType> LinkKeys{{"links.chat", LinkType::DorvoDiscord},
                                               {"links.videos", LinkType::DorvoYouTube},
                                               {"links.announcements", LinkType::DorvoTwitter},
                                               {"links.artist", LinkType::TessivTwitter}};

// Returns the address unchanged if it is a host with an optional port. The 443 only lets an
// address without a port pass the range check and is not added to the text. A port that does not
// parse becomes 0 and is refused. As the last colon splits the text, a:b:7000 gives the host a:b,
// which fails on its colon.
std::string CheckedHost(std::string address) {
    const size_t colon = address.rfind(':');
    const std::string host = address.substr(0, colon);
    const int port = colon == std::string::npos ? 443 : ParseInteger(address.substr(colon + 1)).value_or(0);
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char may hold.
    const auto isHostLetter = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-';
    };
    if (host.empty() || !std::ranges::all_of(host, isHostLetter) || port < 1 || port > UINT16_MAX) {
        throw ConfigurationError(fmt::format("\"{}\" is not an address such as 192.168.1.20:7000", address));
    }
    return address;
}

// The key is decoded only to see that it can be, and the text itself is kept. The error leaves the
// value out.
std::string CheckedKey(std::string key) {
    try {
        if (!key.empty()) Cipher::FromBase64Key(key);
    } catch (const CipherError&) {
        throw ConfigurationError("it must be the Base64 text of 16 bytes");
    }
    return key;
}

std::string CheckedLink(std::string target) {
    if (!target.empty() && !target.starts_with("https://") && !target.starts_with("http://")) {
        throw ConfigurationError("it must begin with https:// or http://");
    }
    return target;
}

/// The first line whose keys have more than `MaxJsonNesting` parts, if any. The TOML parser limits how deeply
/// arrays and inline tables nest, but not dotted keys, and it frees the tables of "a.a.a… = 1" one call per level.
/// Dots in strings and comments do not count; a dot in a number does, which errs on the side of refusing.
std::optional<int> LineWithTooDeepKeys(std::string_view text) {
    int line = 1;
    // Counted over the whole line, not for each key. One dot makes two parts, so reaching the
    // limit means one part too many: with a limit of 3, a.b.c has 2 dots and passes, while a.b.c.d
    // is refused.
    int dots = 0;
    std::string_view closing; // of the string that we are in, if any
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        const char letter = text[at];
        if (letter == '\n') {
            ++line;
            dots = 0;
            if (closing.size() == 1) closing = {}; // a one-line string cannot go on; the parser will say so
        } else if (!closing.empty()) {
            if (rest.starts_with(closing)) {
                // Moves to the last quote of the closing mark, as the loop's own step goes past
                // it.
                at += closing.size() - 1;
                closing = {};
            } else if (letter == '\\' && closing[0] == '"' && rest.size() > 1 && rest[1] != '\n') {
                // Skips an escaped character, so that \" does not end the string. Only
                // double-quoted strings have escapes. An escaped line break is not skipped, or the
                // line would go uncounted.
                ++at;
            }
        } else if (letter == '#') {
            const size_t end = rest.find('\n');
            // Stops just before the line break, so that the next round counts the line and resets
            // the dots.
            at = end == rest.npos ? text.size() : at + end - 1;
        } else if (letter == '"' || letter == '\'') {
            const bool isLong = rest.starts_with(std::string(3, letter));
            closing = rest.substr(0, isLong ? 3 : 1);
            at += closing.size() - 1;
        } else if (letter == '.' && ++dots >= MaxJsonNesting) {
            return line;
        }
    }
    return std::nullopt;
}

void Set(Configuration& config, const std::string& key, std::string value, const std::filesystem::path& folder) {
    if (key == "file_key") {
        config.Data.FileKey = CheckedKey(std::move(value));
    } else if (key == "title_id") {
        config.Data.TitleId = std::move(value);
    } else if (key == "server") {
        config.SetServer(std::move(value));
    } else if (key == "server_cert") {
        // An absolute value replaces the folder, as operator/ does for paths; a relative one is
        // joined to it.
        config.ServerCertificate = folder / value;
    } else if (key == "ticket_server") {
        config.Data.CommunicatorDomain = CheckedHost(std::move(value));
    } else if (LinkKeys.contains(key)) {
        config.Links[LinkKeys.at(key)] = CheckedLink(std::move(value));
    } else {
        throw ConfigurationError("there is no such setting");
    }
}

void SetAll(Configuration& config, const toml::table& table, const std::string& prefix,
            const std::filesystem::path& file) {
    for (const auto& [name, value] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* section = value.as_table()) {
            // Outside the try below, because an error from a nested table already carries the file
            // and full key and would get them again at every level.
            SetAll(config, *section, key + ".", file);
            continue;
        }
        try {
            if (!value.is_string()) throw ConfigurationError("it must be a text in quotes");
            Set(config, key, value.ref<std::string>(), file.parent_path());
        } catch (const ConfigurationError& error) {
            throw ConfigurationError(fmt::format("{}: {}: {}", file.string(), key, error.what()));
        }
    }
}

} // namespace

void Configuration::Read(const std::filesystem::path& file) {
    try {
        const std::string text = ReadWholeFile(file);
        // Must come before toml::parse, since the parser would already have built the deep tables,
        // and freeing them is what uses up the stack.
        if (const auto line = LineWithTooDeepKeys(text)) {
            throw ConfigurationError(fmt::format("{}: line {} nests its keys more than {} levels deep", file.string(),
                                                 *line, MaxJsonNesting));
        }
        // Values are assigned one by one, so a bad setting leaves those handled before it in
        // place.
        SetAll(*this, toml::parse(text), "", file);
    } catch (const toml::parse_error& error) {
        // The parser's own description quotes the line, which may hold the file key.
        throw ConfigurationError(
            fmt::format("{}: line {} is not valid TOML", file.string(), error.source().begin.line));
    } catch (const std::system_error& error) {
        throw ConfigurationError(fmt::format("{}: {}", file.string(), error.code().message()));
    }
}

void Configuration::SetSize(std::string_view size) {
    // "540x1170" splits into 540 and 1170. A part that does not parse, or a missing x, becomes 0
    // and fails the check below, and so does "1170x540", as the height must exceed the width.
    // Width and Height change only once both have passed.
    const size_t cross = size.find('x');
    const int width = ParseInteger(size.substr(0, cross)).value_or(0);
    const int height = cross == size.npos ? 0 : ParseInteger(size.substr(cross + 1)).value_or(0);
    if (width < SmallestWidth || height <= width || height > LargestHeight) {
        throw ConfigurationError(
            fmt::format("\"{}\" is not an upright size such as 540x1170 (at least {} wide, at most {} high)", size,
                        SmallestWidth, LargestHeight));
    }
    Width = width;
    Height = height;
}

void Configuration::SetServer(std::string address) {
    Server = CheckedHost(std::move(address));
}

} // namespace vexa
