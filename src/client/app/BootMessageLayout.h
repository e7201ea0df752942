#pragma once

#include <string>

namespace vexa {

class CanvasGroup;
class Label;
class Node;

/// The boot screen: the logo over three of the cast, and two lines of news below it.
struct BootMessageLayout {
    /// The logo and the backdrop, over a plain sky.
    CanvasGroup& Pictures;
    Node& Logo;
    Label& BootStateText;
    Label& ErrorMessageText;
};

BootMessageLayout BuildBootMessageLayout(Node& screen);

/// Gives the error text all the lines it needs, and lifts the state above it.
void FitErrorMessage(const BootMessageLayout& layout);

/// Shows the error text, fitted, with whatever the font has no letters for made a space.
void ShowErrorMessage(const BootMessageLayout& layout, std::string text);

} // namespace vexa
