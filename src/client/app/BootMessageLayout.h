#pragma once

namespace vexa {

class Label;
class Node;

/// The boot screen: the logo over three of the cast, and two lines of news below it.
struct BootMessageLayout {
    Node& Logo;
    Label& BootStateText;
    Label& ErrorMessageText;
};

BootMessageLayout BuildBootMessageLayout(Node& screen);

} // namespace vexa
