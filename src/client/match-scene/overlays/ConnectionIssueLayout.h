#pragma once

namespace vexa {

class Graphic;
class Label;
class Node;
class RawImage;
struct Toolkit;

/// The connection warning, the word that the server waits, and the panel of a connection that is lost.
struct ConnectionIssueLayout {
    static ConnectionIssueLayout Build(Node& root, const Toolkit& kit);

    /// Where the waiting banner's middle stands: in play, and while the intro's cards show, below them.
    static constexpr float WaitingY = 230;
    static constexpr float WaitingBelowIntroY = -290;

    Graphic& Warning;

    /// A banner over the field while the server holds the match still.
    Node& Waiting;
    Label& WaitingMessage;

    /// The failure panel lies below its node.
    RawImage& DarkBackdrop;
    Label& FailureReason;
};

} // namespace vexa
