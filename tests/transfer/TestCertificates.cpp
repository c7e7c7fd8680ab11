#include "TestCertificates.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testcerts
{
namespace
{

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

KeyPtr newKey()
{
    // EVP_EC_gen returns null on failure; the deleter is set anyway, so make can test the empty
    // pointer.
    return KeyPtr(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context ties the extension to this certificate and its issuer; with no config database,
    // each value string must be complete in itself.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        return false;
    // X509_add_ext stores its own copy, so the extension is freed here whether or not adding
    // succeeded.
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for `key` named `commonName`, signed by issuerKey (and named
// after issuerCert; itself when null).
CertPtr newCert(EVP_PKEY* key, const char* commonName, bool isCa, const char* subjectAltName, X509* issuerCert,
                EVP_PKEY* issuerKey, long serial)
{
    CertPtr cert(X509_new(), &X509_free);
    if (!cert)
        return cert;
    // The value 2 means X.509 v3, which is required for the extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from one hour ago to 3600*24*30 = 2,592,000 seconds ahead, so a check against a
    // slightly earlier clock still passes.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 30);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                               -1, 0);
    // A null issuerCert makes the certificate self-issued: its issuer name is the subject name set
    // just above.
    X509* issuer = issuerCert != nullptr ? issuerCert : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer));
    // Only authorities get critical CA:TRUE and the keyCertSign/cRLSign key usage; device
    // certificates are CA:FALSE.
    bool ok = addExtension(cert.get(), issuer, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
    ok = ok && addExtension(cert.get(), issuer, NID_subject_key_identifier, "hash");
    if (isCa)
        ok = ok && addExtension(cert.get(), issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (subjectAltName != nullptr)
        ok = ok && addExtension(cert.get(), issuer, NID_subject_alt_name, subjectAltName);
    // A failed extension or signature returns a null certificate rather than a partly built one.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0)
        return CertPtr(nullptr, &X509_free);
    return cert;
}

bool writeCert(const std::string& path, X509* cert)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return false;
    bool ok = PEM_write_X509(f, cert) == 1;
    std::fclose(f);
    return ok;
}

bool writeKey(const std::string& path, EVP_PKEY* key, const std::string& passPhrase)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return false;
    // An empty pass phrase writes the key unencrypted; otherwise it is encrypted with AES-128-CBC
    // under the phrase.
    const EVP_CIPHER* cipher = passPhrase.empty() ? nullptr : EVP_aes_128_cbc();
    bool ok = PEM_write_PrivateKey(f, key, cipher,
                                   passPhrase.empty() ? nullptr
                                                      : reinterpret_cast<const unsigned char*>(passPhrase.data()),
                                   static_cast<int>(passPhrase.size()), nullptr, nullptr) == 1;
    std::fclose(f);
    return ok;
}

} // namespace

bool make(CertificateSet& set)
{
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the name of the created
    // folder.
    char pattern[] = "/tmp/kvtransfer-certs-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return false;
    set.folder = pattern;
    set.caFile = set.folder + "/ca.pem";
    set.otherCaFile = set.folder + "/other-ca.pem";
    set.serverCertFile = set.folder + "/server.pem";
    set.serverKeyFile = set.folder + "/server-key.pem";
    set.encryptedKeyFile = set.folder + "/server-key-encrypted.pem";
    set.passPhrase = "device pass phrase";
    set.selfSignedCertFile = set.folder + "/self.pem";
    set.selfSignedKeyFile = set.folder + "/self-key.pem";

    KeyPtr caKey = newKey();
    KeyPtr otherKey = newKey();
    KeyPtr serverKey = newKey();
    KeyPtr selfKey = newKey();
    // set.folder is already filled in here, so remove can still delete the folder when make
    // returns false.
    if (!caKey || !otherKey || !serverKey || !selfKey)
        return false;
    CertPtr ca = newCert(caKey.get(), "kv test authority", true, nullptr, nullptr, caKey.get(), 1);
    CertPtr other = newCert(otherKey.get(), "kv other authority", true, nullptr, nullptr, otherKey.get(), 2);
    if (!ca || !other)
        return false;
    // Serials 1 to 4 are distinct; the server certificate takes the authority's name as issuer and
    // is signed by caKey.
    CertPtr server = newCert(serverKey.get(), "kv test device", false, "IP:127.0.0.1", ca.get(), caKey.get(), 3);
    CertPtr self = newCert(selfKey.get(), "kv self-signed device", false, "IP:127.0.0.1", nullptr, selfKey.get(), 4);
    if (!server || !self)
        return false;
    // The && chain stops at the first failed write, leaving later files unwritten; serverKey is
    // written twice, plain and encrypted.
    return writeCert(set.caFile, ca.get()) && writeCert(set.otherCaFile, other.get()) &&
           writeCert(set.serverCertFile, server.get()) && writeKey(set.serverKeyFile, serverKey.get(), "") &&
           writeKey(set.encryptedKeyFile, serverKey.get(), set.passPhrase) &&
           writeCert(set.selfSignedCertFile, self.get()) && writeKey(set.selfSignedKeyFile, selfKey.get(), "");
}

void remove(const CertificateSet& set)
{
    // An empty folder means make never created one, so nothing is deleted.
    if (!set.folder.empty()) {
        std::error_code ignored;
        // The error_code overload reports failures there instead of throwing, and they are
        // ignored.
        std::filesystem::remove_all(set.folder, ignored);
    }
}

} // namespace testcerts
