#pragma once

namespace vexa {

class Graphic;
class Label;
class Node;
class RawImage;
struct Toolkit;

/// The connection warning, and the panel of a connection that is lost.
struct ConnectionIssueLayout {
    static ConnectionIssueLayout Build(Node& root, const Toolkit& kit);

    Graphic& Warning;

    /// The failure panel lies below its node.
    RawImage& DarkBackdrop;
    Label& FailureReason;
};

} // namespace vexa
