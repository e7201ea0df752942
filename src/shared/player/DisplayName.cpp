#include "shared/player/DisplayName.h"

#include <algorithm>
#include <array>
#include <locale>

namespace vexa {
namespace {

/// The C library counts symbols as punctuation, so it cannot tell us.
constexpr std::u32string_view Punctuation =
    U"!\"#%&'()*,-./:;?@[]_{}¡§«¶·»¿‐–—‘’‚“”„†‡•…‰‹›、。〈〉《》「」『』【】・！？";

} // namespace

bool IsDisplayNameCharacter(char32_t character) {
    static const std::locale unicode(std::locale::classic(), "C.UTF-8", std::locale::ctype);
    return Punctuation.find(character) != Punctuation.npos || std::isalnum(static_cast<wchar_t>(character), unicode);
}

bool IsAllowedDisplayName(std::string_view name) {
    using Utf8 = std::codecvt<char32_t, char8_t, std::mbstate_t>;
    const std::u8string bytes(name.begin(), name.end());
    std::array<char32_t, MaxDisplayNameLength> characters;

    // A name that is too long does not fit, and fails like one that is not UTF-8.
    std::mbstate_t state{};
    const char8_t* unread = nullptr;
    char32_t* end = nullptr;
    const auto result = std::use_facet<Utf8>(std::locale::classic())
                            .in(state, bytes.data(), bytes.data() + bytes.size(), unread, characters.data(),
                                characters.data() + characters.size(), end);
    return result == Utf8::ok && !name.empty() && std::all_of(characters.data(), end, IsDisplayNameCharacter);
}

} // namespace vexa
