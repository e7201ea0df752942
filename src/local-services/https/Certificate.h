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
/// are there still serve for `listenAddress`. A new certificate is logged as a warning that says why, since players
/// who hold the old one can no longer connect; in a folder that the services have never used (`isFirstStart`) it is
/// only news. A file that cannot be written throws `std::runtime_error`, whose `what()` is one sentence for a person.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder, const std::string& listenAddress,
                                   bool isFirstStart = false);

} // namespace vexa::services
