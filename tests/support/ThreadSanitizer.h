#pragma once

namespace vexa {

/// Whether this program was built with ThreadSanitizer, which makes every access to memory several times slower.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool IsUnderThreadSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool IsUnderThreadSanitizer = __has_feature(thread_sanitizer);
#else
inline constexpr bool IsUnderThreadSanitizer = false;
#endif

/// A load test's rate or count, a quarter of it under ThreadSanitizer. The sanitizer looks for races between the
/// threads, which a lighter load meets as well; at the full load it would measure itself, not the services, which
/// the release build holds to the full load.
template <class Number>
constexpr Number LighterUnderThreadSanitizer(Number full) {
    return IsUnderThreadSanitizer ? full / 4 : full;
}

} // namespace vexa
