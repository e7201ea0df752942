/*
 * Scans the text once, keeping count of the open brackets, and stops at the first that is too
 * deep.
 */
#include "core/JsonNesting.h"

namespace vexa {

bool JsonNestsWithinLimit(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (const char letter : text) {
        if (isInString) {
            // Whatever follows a backslash is passed over, so an escaped quote does not end the
            // string.
            if (isEscaped) {
                isEscaped = false;
            } else if (letter == '\\') {
                isEscaped = true;
            } else if (letter == '"') {
                isInString = false;
            }
        } else if (letter == '"') {
            isInString = true;
        } else if (letter == '[' || letter == '{') {
            if (++depth > MaxJsonNesting) return false;
        } else if ((letter == ']' || letter == '}') && depth > 0) {
            // Never below zero, so stray closing brackets buy no room for later opening ones.
            --depth;
        }
    }
    return true;
}

} // namespace vexa
