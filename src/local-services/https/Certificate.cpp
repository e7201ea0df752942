/*
 * Checks whether the key and certificate in a folder still serve, and makes a new pair if they do
 * not. `EnsureCertificate` drives it: `WhyNotServing` reads both files and gives the first reason
 * against them, and only if there is one are hosts gathered, a key made, a certificate signed with
 * it and both written as PEM. OpenSSL objects stay in `Owned` handles throughout, and a step of
 * the making that fails throws through `Require`.
 */
#include "local-services/https/Certificate.h"

#include "core/GameLog.h"
#include "platform/storage/Files.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

namespace vexa::services {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;
// Leap days are not counted: 20 * 365 is 7300 days, a few short of twenty calendar years.
constexpr int DaysValid = 20 * 365;
constexpr std::string_view Subject = "Yurra Vexa local services";
constexpr std::string_view EveryAddress = "0.0.0.0";

// The free function is part of the type, so a handle needs no deleter passed to it. A null pointer
// is never freed, which lets callers wrap a result first and test it after.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using OwnedCertificate = Owned<X509, X509_free>;
using OwnedStream = Owned<BIO, BIO_free>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The certificate could not be made");
}

bool IsIpAddress(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::set<std::string> HostsOfThisMachine() {
    std::set<std::string> hosts{"127.0.0.1", "localhost"};

    std::array<char, 256> text{};
    // A name that is cut short may come back without a terminator; holding back one byte of the
    // zeroed array keeps the text terminated.
    if (gethostname(text.data(), text.size() - 1) == 0 && text.front() != '\0') hosts.insert(text.data());

    ifaddrs* first = nullptr;
    // Without the interfaces, the names gathered so far still make a usable set.
    if (getifaddrs(&first) != 0) return hosts;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        // The set drops repeats, such as the loopback address that is there from the start. `text`
        // is reused because the set keeps its own copy.
        hosts.insert(inet_ntop(AF_INET, &address, text.data(), text.size()));
    }
    return hosts;
}

OwnedCertificate Certify(EVP_PKEY* key, const std::set<std::string>& hosts) {
    std::vector<std::string> names;
    names.reserve(hosts.size());
    for (const std::string& host : hosts) names.push_back((IsIpAddress(host) ? "IP:" : "DNS:") + host);
    const std::string nameList = fmt::format("{}", fmt::join(names, ","));
    const Owned<X509_EXTENSION, X509_EXTENSION_free> alternativeNames(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, nameList.c_str()));

    OwnedCertificate owned(X509_new());
    X509* certificate = owned.get();
    // Must come before the subject is fetched, which needs a certificate that exists.
    Require(certificate && alternativeNames);

    // Peers judge the dates by their own calendars, which may be a little behind ours.
    X509_NAME* subject = X509_get_subject_name(certificate);
    // The order matters: the issuer is copied from the subject once that has its name, which makes
    // the certificate self-signed, and the signature comes last because it covers all the rest.
    // The first step to return 0 ends the chain and throws. Validity runs from one day ago to 7300
    // days ahead, 7301 days in all.
    Require(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsPerDay) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), DaysValid, 0, nullptr) &&
            X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(Subject.data()), Subject.size(), -1, 0) &&
            X509_set_issuer_name(certificate, subject) && X509_set_pubkey(certificate, key) &&
            X509_add_ext(certificate, alternativeNames.get(), -1) && X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

// `write` gets a memory stream and returns 0 on failure, as OpenSSL's PEM writers do.
template <class Write>
std::string ToPem(Write write) {
    const OwnedStream memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the stream's own buffer, so the string is copied out before `memory` is
    // freed.
    return {text, static_cast<size_t>(length)};
}

/// The file's text, or nothing if it is not there. One that is there but cannot be read stops the start: a new key in
/// its place would turn away every remote player who holds the certificate, for a fault that the operator can mend.
std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
    try {
        return ReadWholeFile(file);
    } catch (const std::system_error& error) {
        const std::error_code code = error.code();
        if (code == std::errc::no_such_file_or_directory) return std::nullopt;
        const std::string cause = code == std::errc::permission_denied ? "it may not be read" : code.message();
        throw std::runtime_error(fmt::format("Cannot read {}: {}. Let the services read it and start again; nothing "
                                             "has been changed.",
                                             file.string(), cause));
    }
}

// The stream reads `text` in place without copying it, so the string must outlive the stream.
OwnedStream InMemory(const std::string& text) {
    OwnedStream stream(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    Require(stream != nullptr);
    return stream;
}

/// Why the files that are there no longer serve, or nothing if they do.
std::optional<std::string> WhyNotServing(const CertificateFiles& files, const std::string& host) {
    // The reason returned here ends up in the log after "since", so each is worded as a clause in
    // the past tense, such as "there was no key.pem".
    const auto keyText = ReadIfThere(files.Key);
    if (!keyText) return fmt::format("there was no {}", files.Key.filename().string());
    const auto certificateText = ReadIfThere(files.Certificate);
    if (!certificateText) return fmt::format("there was no {}", files.Certificate.filename().string());
    const OwnedStream keyFile = InMemory(*keyText);
    const OwnedStream certificateFile = InMemory(*certificateText);

    const OwnedKey key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    const OwnedCertificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    if (!key) return fmt::format("{} held no key", files.Key.filename().string());
    if (!certificate) return fmt::format("{} held no certificate", files.Certificate.filename().string());
    // Each file may be sound alone and still come from different pairs, as when only one of them
    // was replaced.
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        return fmt::format("{} did not belong to {}", files.Certificate.filename().string(),
                           files.Key.filename().string());
    }

    // Listening on every address gives no single host to look for. Otherwise the host may match as
    // an address or as a name; the comparison with 1 matters, since these checks return negative
    // numbers for errors, such as text that is no IP address.
    const bool namesHost = host == EveryAddress || X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1 ||
                           X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr) == 1;
    if (!namesHost) return fmt::format("{} did not name {}", files.Certificate.filename().string(), host);
    return std::nullopt;
}

void Write(const std::filesystem::path& file, const std::string& text, FileReaders readers) {
    try {
        WriteFileAtomically(file, text, readers);
    } catch (const std::system_error& error) {
        const std::error_code code = error.code();
        const std::string cause = code == std::errc::no_space_on_device ? "the disk is full"
                                  : code == std::errc::permission_denied || code == std::errc::read_only_file_system
                                      ? "it may not be written"
                                      : code.message();
        throw std::runtime_error(fmt::format("Cannot write {}: {}. Mend that and start again; nothing has been lost.",
                                             file.string(), cause));
    }
}

} // namespace

CertificateFiles EnsureCertificate(const std::filesystem::path& folder, const std::string& listenAddress,
                                   bool isFirstStart) {
    const CertificateFiles files{folder / "key.pem", folder / "certificate.pem"};
    const auto whyNew = WhyNotServing(files, listenAddress);
    if (!whyNew) return files;

    auto hosts = HostsOfThisMachine();
    // Without this, a listen address that the machine does not report itself would fail
    // `WhyNotServing` at each start, and a new pair would be made every time. The wildcard is left
    // out, as no client connects to it by that name.
    if (listenAddress != EveryAddress) hosts.insert(listenAddress);

    const OwnedKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(key != nullptr);
    const OwnedCertificate certificate = Certify(key.get(), hosts);

    // With no cipher and no passphrase the key is written unencrypted, so that `WhyNotServing` can
    // read it back unattended; hence `OwnerOnly` below.
    const auto writeKey = [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writeCertificate = [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); };
    // If the second write fails, the new key stands beside an old certificate or none. The next
    // start finds that they do not match, or that one is missing, and makes a fresh pair.
    Write(files.Key, ToPem(writeKey), FileReaders::OwnerOnly);
    Write(files.Certificate, ToPem(writeCertificate), FileReaders::Everyone);

    // Whoever holds the old certificate is turned away from now on, and only the operator can hand them the new one.
    if (isFirstStart) {
        GameLog::Info("Made a new key and the certificate {}; players who connect from other machines need a copy of "
                      "it",
                      files.Certificate.string());
    } else {
        GameLog::Warning("Made a new key and certificate, since {}: players who connect from other machines need a "
                         "copy of the new {}, as the old one no longer lets them in",
                         *whyNew, files.Certificate.string());
    }
    return files;
}

} // namespace vexa::services
