#pragma once
// Certificates made at test time with OpenSSL's C API, written as PEM files
// into a temporary folder that is removed afterwards.

#include <string>

namespace testcerts
{

struct CertificateSet
{
    std::string folder;
    std::string caFile;            // the authority that signed the server certificate
    std::string otherCaFile;       // an unrelated authority
    std::string serverCertFile;    // names IP 127.0.0.1, signed by caFile
    std::string serverKeyFile;     // unencrypted
    std::string encryptedKeyFile;  // the same key under passPhrase
    std::string passPhrase;
    std::string selfSignedCertFile;  // names 127.0.0.1, signed by itself
    std::string selfSignedKeyFile;
};

// Makes the files; false when any step fails.
bool make(CertificateSet& set);
// Removes the folder and its files.
void remove(const CertificateSet& set);

} // namespace testcerts
