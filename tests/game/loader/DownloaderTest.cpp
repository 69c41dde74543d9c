/*
 * Checks that a download over HTTPS fails when the server's certificate is signed only by itself.
 * A local TLS server runs on a thread of its own with a freshly made key, and the downloader must
 * give up with libcurl's error for a peer that it cannot verify.
 */
#include "game/loader/Downloader.h"

#include "base/Format.h"
#include "base/StringUtil.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Current, and for the loopback address: all that it lacks is an authority's signature.
Certificate selfSigned(const Key& key)
{
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    // The issuer equals the subject, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
}

TEST(Downloader, RefusesAServerThatNoAuthorityVouchesFor)
{
    const RecordingHost host;
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    httplib::SSLServer impostor(selfSigned(key).get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const std::string url = strformat("https://127.0.0.1:%d/", impostor.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { impostor.listen_after_bind(); });
    // Waits for the listener, so that stop below acts on a running server and the thread can be
    // joined.
    while (!impostor.is_running())
        std::this_thread::yield();

    const std::atomic<bool> stopRequested = false;
    EXPECT_EQ(Downloader(stopRequested).run({.fileId = url, .url = url}, {}).code, CURLE_PEER_FAILED_VERIFICATION);
    impostor.stop();
}

}  // namespace
