/*
 * Carries a test's requests over real HTTPS on loopback while the services themselves run on the
 * frame's thread. `Exchange::Send` starts the client's call and stays in `WaitUntil`, which
 * delivers `_mail`; there the posted half of `AnswerInTheFrame` runs, while the server's thread
 * blocks on a future for its result. A streamed answer is split in two: the frame reads the real
 * stream and writes a `Pipe`, and the server sends from the pipe's other end.
 */
#include "tests/journeys/support/LoopbackServices.h"

#include "core/Mutex.h"
#include "platform/storage/Files.h"
#include "tests/journeys/support/LoopbackLine.h"

#include <fmt/core.h>

#include <future>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr const char* Host = "127.0.0.1";
constexpr int TriesForAFreePort = 100;

/// What the frame has read from a service's stream, on its way to the thread that sends it.
class Pipe {
public:
    void Write(const std::optional<std::string>& bytes) {
        const MutexLock lock(_mutex);
        _bytes += bytes.value_or("");
        _hasEnded = !bytes;
    }

    // Gives what is left before it reports the end: after `Write("ab")` and `Write(std::nullopt)`
    // the first call returns "ab" and the next nullopt. An empty string means only that nothing
    // has come yet.
    std::optional<std::string> Read() {
        const MutexLock lock(_mutex);
        if (_hasEnded && _bytes.empty()) return std::nullopt;
        return std::exchange(_bytes, {});
    }

private:
    Mutex _mutex;
    std::string _bytes GUARDED_BY(_mutex);
    bool _hasEnded GUARDED_BY(_mutex) = false;
};

class PipedStream final : public services::IResponseStream {
public:
    explicit PipedStream(std::shared_ptr<Pipe> pipe) : _pipe(std::move(pipe)) {}

    std::optional<std::string> Read() override { return _pipe->Read(); }

private:
    std::shared_ptr<Pipe> _pipe;
};

} // namespace

class LoopbackServices::Exchange final : public IExchange {
public:
    Exchange(LoopbackServices& host, HttpRequest request) : _host(host), _request(std::move(request)) {}

    std::optional<HttpProgress> Advance() override {
        if (!_call) Send();
        if (_isLost) return HttpProgress{.IsLast = true, .Failure = "The line went down"};
        if (_stream) PassOnStream();
        if (_received.Bytes.empty() && !_received.IsLast) return std::nullopt;
        return std::exchange(_received, {});
    }

    /// Keeps a stream, so that only the frame reads it, and gives the server one to send in its place.
    std::unique_ptr<services::IResponseStream> Intercept(std::unique_ptr<services::IResponseStream> stream) {
        _stream = std::move(stream);
        return std::make_unique<PipedStream>(_pipe);
    }

    void Lose() { _isLost = true; }

private:
    void Send() {
        _request.Url = fmt::format("https://{}:{}{}", Host, _host._httpsPort, _request.Url);
        _request.Timeout.reset(); // it would run in real time

        // Set before the call starts, because the answer is posted to the frame and finds its
        // exchange through this pointer.
        _host._asking = this;
        _call = _host._client.Start(_request, [this](HttpProgress progress) {
            // Progress can come more than once before `Advance` hands it over, so the bytes that
            // wait go in front: "ab" and then "cd" leave "abcd".
            progress.Bytes.insert(0, _received.Bytes);
            _received = std::move(progress);
        });
        _host.WaitUntil([this] { return _received.IsLast || _stream; });
    }

    void PassOnStream() {
        const auto bytes = _host.IsOffline ? std::nullopt : _stream->Read();
        _pipe->Write(bytes);
        // Holds the frame until the client has what was just written: 12 bytes read are awaited as
        // 12 received, an empty read passes at once, and an end waits for `IsLast`.
        _host.WaitUntil([&] { return _received.IsLast || (bytes && _received.Bytes.size() >= bytes->size()); });
    }

    LoopbackServices& _host;
    HttpRequest _request;
    HttpProgress _received;
    std::unique_ptr<services::IResponseStream> _stream;
    std::shared_ptr<Pipe> _pipe = std::make_shared<Pipe>();
    std::unique_ptr<IHttpCall> _call;
    bool _isLost = false;
};

// Members are made in the order of their declaration: the certificate needs the folder, and
// `_httpsPort` takes its first value from services that must already exist.
LoopbackServices::LoopbackServices(const Clock& clock, bool keepsData)
    : _clock(clock),
      _identity(services::EnsureCertificate(_folder.Path(), Host)),
      _settings(Seeded({.DataDirectory = keepsData ? _folder.Path() : ""})),
      _services(std::in_place, _settings, clock, _network),
      _client(_mail, ReadWholeFile(_identity.Certificate)) {}

void LoopbackServices::Stop() {
    if (_settings.DataDirectory.empty()) throw std::logic_error("These services keep nothing to restart with");
    _server.reset();
    _services.reset();
}

void LoopbackServices::Restart(bool keepsPort) {
    // Works on a copy, so a kept port holds for this start alone. If `emplace` throws, `_services`
    // is left empty and `_httpsPort` unchanged.
    services::ServicesSettings settings = _settings;
    if (keepsPort) settings.Port = _httpsPort;
    _services.emplace(settings, _clock, _network);
    _httpsPort = _services->Port();
}

void LoopbackServices::Update() {
    if (!_services) return;
    if (IsOffline) {
        _server.reset();
    } else if (!_server) {
        Listen();
    }
    SetUdpTime(_clock);
    DrivenServices::Update();
}

std::unique_ptr<DrivenServices::IExchange> LoopbackServices::Carry(HttpRequest request) {
    return std::make_unique<Exchange>(*this, std::move(request));
}

void LoopbackServices::Listen() {
    for (int tries = 1; !_server; ++tries) {
        try {
            _server.emplace(_identity, Host, _httpsPort, std::bind_front(&LoopbackServices::AnswerInTheFrame, this));
        } catch (const std::runtime_error&) {
            // Starting at port 40000, the hundredth try is at 40099, and its failure is passed on.
            if (tries == TriesForAFreePort) throw;
            ++_httpsPort;
        }
    }
}

// Must not run on the frame's thread: that thread delivers the mail that fulfils the promise, and
// would wait for itself.
services::ServiceResponse LoopbackServices::AnswerInTheFrame(const services::ServiceRequest& request) {
    const auto answer = std::make_shared<std::promise<services::ServiceResponse>>();
    auto answered = answer->get_future();
    _mail.Post([this, request, answer] {
        ++_requests;
        services::ServiceResponse response = Answer(request);
        if (LosesAnswerTo && LosesAnswerTo(request)) {
            LostAnswers.push_back(response.Body);
            _asking->Lose();
        }
        if (response.Stream) response.Stream = _asking->Intercept(std::move(response.Stream));
        // A lost answer is handed over too, or the server's thread would stay blocked on the
        // future.
        answer->set_value(std::move(response));
    });
    return answered.get();
}

void LoopbackServices::WaitUntil(const std::function<bool()>& hasArrived) {
    for (_mail.Deliver(); !hasArrived(); _mail.Deliver()) std::this_thread::sleep_for(200us);
}

} // namespace vexa
