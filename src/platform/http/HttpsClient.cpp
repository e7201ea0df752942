#include "platform/http/HttpsClient.h"

#include "platform/http/CurlTransfer.h"

#include <pthread.h>

#include <atomic>
#include <csignal>

namespace vexa {
namespace {

constexpr int IdleWaitMilliseconds = 1000;

/// The game has at most a few calls open at once, each on a connection that it keeps for the next call; the ticket
/// stream holds one of its own.
constexpr long KeptConnections = 4;

/// libcurl's process-wide state, which it counts the users of.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

/// Writing to a connection that the server has closed must fail, not end the game.
void IgnoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

/// Drives all transfers. Only `Add`, `Remove`, `Stop` and `ConnectionsOpened` may be called from outside its thread.
///
/// Its transfers share what outlives a call: the connections, kept open between calls for the next one, and the TLS
/// sessions, with which a new connection to the same server skips most of its handshake.
class HttpsClient::Worker {
public:
    Worker() {
        curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, KeptConnections);
        curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }

    void Add(std::shared_ptr<CurlTransfer> transfer) {
        Post([this, transfer = std::move(transfer)] {
            _transfers[transfer->Handle()] = transfer;
            // Only this thread uses the share, so it needs no locks of its own.
            curl_easy_setopt(transfer->Handle(), CURLOPT_SHARE, _share.get());
            curl_multi_add_handle(_multi.get(), transfer->Handle());
        });
    }

    size_t ConnectionsOpened() const { return _connectionsOpened; }

    void Remove(std::weak_ptr<CurlTransfer> transfer) {
        Post([this, transfer = std::move(transfer)] {
            if (const auto running = transfer.lock()) Forget(running->Handle());
        });
    }

    void Stop() {
        Post([this] { _isStopped = true; });
    }

    void Run() {
        IgnoreBrokenPipesOnThisThread();
        for (_orders.Deliver(); !_isStopped; _orders.Deliver()) {
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
                long connects = 0;
                curl_easy_getinfo(done->easy_handle, CURLINFO_NUM_CONNECTS, &connects);
                _connectionsOpened += static_cast<size_t>(connects);
                _transfers.at(done->easy_handle)->Finish(done->data.result);
                Forget(done->easy_handle);
            }
            curl_multi_poll(_multi.get(), nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        while (!_transfers.empty()) Forget(_transfers.begin()->first);
    }

private:
    void Post(std::function<void()> order) {
        _orders.Post(std::move(order));
        curl_multi_wakeup(_multi.get());
    }

    void Forget(CURL* handle) {
        curl_multi_remove_handle(_multi.get(), handle);
        _transfers.erase(handle);
    }

    CurlLibrary _library;
    /// Declared before the multi handle, whose kept connections may still use it as they close.
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> _share{curl_share_init(), curl_share_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::shared_ptr<CurlTransfer>> _transfers;
    Mailbox _orders;
    bool _isStopped = false;
    std::atomic<size_t> _connectionsOpened = 0;
};

/// Owns the receiver, so that reports still in the mail find nobody once the call is dropped.
class HttpsClient::Call final : public IHttpCall {
public:
    Call(HttpsClient& client, const HttpRequest& request, Receiver receiver)
        : _worker(client._worker), _receiver(std::make_shared<Receiver>(std::move(receiver))) {
        auto report = [mainThread = client._mainThread, addressee = std::weak_ptr(_receiver)](HttpProgress progress) {
            mainThread.Post([addressee, progress = std::move(progress)]() mutable {
                if (const auto waiting = addressee.lock()) (*waiting)(std::move(progress));
            });
        };
        auto transfer = std::make_shared<CurlTransfer>(request, client._trustedCertificate, std::move(report));
        _transfer = transfer;
        client._worker->Add(std::move(transfer));
    }

    ~Call() override {
        if (const auto worker = _worker.lock()) worker->Remove(_transfer);
    }

private:
    std::weak_ptr<Worker> _worker;
    std::weak_ptr<CurlTransfer> _transfer;
    std::shared_ptr<Receiver> _receiver;
};

HttpsClient::HttpsClient(Mailbox mainThread, std::string trustedCertificate)
    : _mainThread(std::move(mainThread)),
      _trustedCertificate(std::move(trustedCertificate)),
      _worker(std::make_shared<Worker>()),
      _thread(&Worker::Run, _worker.get()) {}

HttpsClient::~HttpsClient() {
    _worker->Stop();
    _thread.join();
}

size_t HttpsClient::ConnectionsOpened() const {
    return _worker->ConnectionsOpened();
}

std::unique_ptr<IHttpCall> HttpsClient::Start(HttpRequest request, Receiver receiver) {
    return std::make_unique<Call>(*this, request, std::move(receiver));
}

} // namespace vexa
