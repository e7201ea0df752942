#pragma once

namespace vexa {

/// Tells a tick that is lost from one that is only late: it is still missing after many more arrays have come.
class MissingTickWatch {
public:
    static constexpr int RepeatedWarningThreshold = 9;
    static constexpr int NoTick = -1;

    /// To be told after every tick array. True when it is time to ask the server for that tick.
    bool NeedsPatch(int missingTick) {
        if (missingTick == NoTick || missingTick != _missingTick) {
            _missingTick = missingTick;
            _repetitions = 1;
            _sentRequest = false;
            return false;
        }
        if (++_repetitions < RepeatedWarningThreshold || _sentRequest) return false;

        _sentRequest = true;
        return true;
    }

    /// The request has been answered, or never will be.
    void ForgetRequest() { _sentRequest = false; }

private:
    int _missingTick = 0;
    int _repetitions = 0;
    bool _sentRequest = false;
};

} // namespace vexa
