#pragma once

#include <string_view>

// What a player may be called. The name field and the backend go by the same rules.

namespace vexa {

/// In characters.
inline constexpr size_t MaxDisplayNameLength = 16;

/// Letters and digits of any script, and punctuation other than the backslash; no spaces and no symbols.
bool IsDisplayNameCharacter(char32_t character);

/// True for UTF-8 text of at least one and at most `MaxDisplayNameLength` such characters.
bool IsAllowedDisplayName(std::string_view name);

} // namespace vexa
