#pragma once

#include <string_view>

namespace vexa {

class Label;

/// Shows as much of the text's first line as fits the label at a readable size, and an ellipsis for the rest.
void ShowExcerpt(Label& label, std::string_view text);

} // namespace vexa
