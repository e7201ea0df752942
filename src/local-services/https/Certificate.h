#pragma once

#include <filesystem>
#include <string>

namespace vexa::services {

/// The files with which the services prove who they are. A client trusts them by holding a copy of the certificate.
struct CertificateFiles {
    std::filesystem::path Key;
    std::filesystem::path Certificate;
};

/// Makes a key and a self-signed certificate for this machine's names and addresses in `folder`, unless those that
/// are there still serve for `listenAddress`.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder, const std::string& listenAddress);

} // namespace vexa::services
