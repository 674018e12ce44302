// The WinHTTP GET against local servers (tests/e2e/weather_https.sh starts
// them and names their ports in LUMBRELLE_TEST_HTTP_PORT,
// LUMBRELLE_TEST_HTTPS_PORT and LUMBRELLE_TEST_UNTRUSTED_PORT). Without those
// variables the server tests skip. LUMBRELLE_TEST_CERT names the DER file of
// the HTTPS server's certificate; it is trusted for the length of the run.
#include "weather/weather.h"

#include <windows.h>
#include <wincrypt.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns 0 both when the variable is unset and when atoi finds no leading number, and the served
// fixture treats either case as "no server".
int port_from_environment(const char* name)
{
    const char* value = getenv(name);
    return value != nullptr ? atoi(value) : 0;
}

std::string local_url(const char* scheme, int port, const char* path)
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
}

// Trusts the test server's certificate in the current user's root store
// while the tests run, and takes it out again afterwards. The registry store
// itself is used (not the system collection), and closed after each change,
// because only a closed store writes its changes where the chain engine reads.
class TrustedTestCertificate : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Without the variable nothing is trusted and der_ stays empty, which later turns TearDown
        // into a no-op.
        const char* path = getenv("LUMBRELLE_TEST_CERT");
        if (path == nullptr) {
            return;
        }
        FILE* file = fopen(path, "rb");
        ASSERT_NE(file, nullptr) << path;
        // Only the first 16384 bytes of the file are read, and the vector is then shrunk to the
        // count actually read.
        der_.resize(16384);
        size_t size = fread(der_.data(), 1, der_.size(), file);
        fclose(file);
        ASSERT_GT(size, 0u);
        der_.resize(size);
        HCERTSTORE store = open_root_store();
        ASSERT_NE(store, nullptr);
        // CERT_STORE_ADD_REPLACE_EXISTING keeps a copy left behind by an earlier run from making
        // the add fail.
        BOOL added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der_.data(), (DWORD)der_.size(),
                                                      CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
        // The store is closed before the assertion because a failing ASSERT returns from SetUp and
        // would otherwise leave the handle open.
        CertCloseStore(store, 0);
        ASSERT_TRUE(added) << "error " << GetLastError();
    }
    void TearDown() override
    {
        if (der_.empty()) {
            return;
        }
        // A fresh context is built from the same DER bytes so that CERT_FIND_EXISTING can locate
        // the matching stored copy, which is the one that gets deleted.
        PCCERT_CONTEXT ours = CertCreateCertificateContext(X509_ASN_ENCODING, der_.data(), (DWORD)der_.size());
        HCERTSTORE store = open_root_store();
        if (ours != nullptr && store != nullptr) {
            PCCERT_CONTEXT found =
                CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, ours, nullptr);
            if (found != nullptr) {
                CertDeleteCertificateFromStore(found);
            }
        }
        if (store != nullptr) {
            CertCloseStore(store, 0);
        }
        if (ours != nullptr) {
            CertFreeCertificateContext(ours);
        }
        // Emptying der_ makes a second TearDown call do nothing.
        der_.clear();
    }

private:
    static HCERTSTORE open_root_store()
    {
        return CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    }

    std::vector<unsigned char> der_;
};

::testing::Environment* const trusted_test_certificate =
    ::testing::AddGlobalTestEnvironment(new TrustedTestCertificate);

TEST(WeatherFetchUrl, refuses_missing_arguments_and_small_buffers_at_once)
{
    char buffer[64];
    EXPECT_EQ(fetch_url(nullptr, buffer, (int)sizeof buffer), -1);
    EXPECT_EQ(fetch_url("http://127.0.0.1:9/", nullptr, 64), -1);
    // The tests expect a capacity of 15 to be refused outright, while the size cases show that 16
    // is accepted, so port 9 is never contacted.
    EXPECT_EQ(fetch_url("http://127.0.0.1:9/", buffer, 15), -1);
}

TEST(WeatherFetchUrl, refuses_urls_longer_than_its_buffers)
{
    char buffer[64];
    // These cover a 256-character host, a 600-character path and text with no scheme, and each is
    // expected to fail with -1 rather than being cut short.
    const std::string long_host = "http://" + std::string(256, 'h') + "/";
    EXPECT_EQ(fetch_url(long_host.c_str(), buffer, (int)sizeof buffer), -1);
    const std::string long_url = "http://127.0.0.1:9/" + std::string(600, 'p');
    EXPECT_EQ(fetch_url(long_url.c_str(), buffer, (int)sizeof buffer), -1);
    EXPECT_EQ(fetch_url("not a url", buffer, (int)sizeof buffer), -1);
}

class WeatherFetchUrlServed : public ::testing::Test {
protected:
    void SetUp() override
    {
        http_port = port_from_environment("LUMBRELLE_TEST_HTTP_PORT");
        https_port = port_from_environment("LUMBRELLE_TEST_HTTPS_PORT");
        untrusted_port = port_from_environment("LUMBRELLE_TEST_UNTRUSTED_PORT");
        // Calling GTEST_SKIP in SetUp skips the test body, so every served test needs all three
        // ports.
        if (http_port == 0 || https_port == 0 || untrusted_port == 0) {
            GTEST_SKIP() << "no local test servers (run tests/e2e/weather_https.sh)";
        }
    }

    // Fetches over HTTPS into a buffer of the given capacity filled with 'x'.
    int fetch_https(const char* path, std::vector<char>* buffer, int capacity)
    {
        // The buffer is pre-filled with 'x', so a missing terminator or an unwritten byte shows up
        // in the string and byte checks.
        buffer->assign((size_t)capacity, 'x');
        return fetch_url(local_url("https", https_port, path).c_str(), buffer->data(), capacity);
    }

    int http_port = 0;
    int https_port = 0;
    int untrusted_port = 0;
};

TEST_F(WeatherFetchUrlServed, stores_a_200_body_with_its_nul)
{
    std::vector<char> buffer;
    // The result 11 is strlen("hello world"), so the count leaves out the NUL that is also stored.
    ASSERT_EQ(fetch_https("/text/hello", &buffer, 64), 11);
    EXPECT_STREQ(buffer.data(), "hello world");
}

TEST_F(WeatherFetchUrlServed, empty_200_gives_zero_bytes)
{
    std::vector<char> buffer;
    EXPECT_EQ(fetch_https("/empty", &buffer, 64), 0);
    // An empty body still leaves a terminator in the first byte.
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(WeatherFetchUrlServed, any_status_but_200_fails)
{
    std::vector<char> buffer;
    EXPECT_EQ(fetch_https("/missing", &buffer, 64), -1);
    EXPECT_EQ(fetch_https("/nothing-at-all", &buffer, 64), -1);
}

TEST_F(WeatherFetchUrlServed, redirection_fails_even_to_a_page_that_answers_200)
{
    // The target alone is fine, so only the redirection can make the call fail.
    std::vector<char> buffer;
    ASSERT_EQ(fetch_https("/text/hello", &buffer, 64), 11);
    EXPECT_EQ(fetch_https("/redirect", &buffer, 64), -1);
    // fetch_https refilled the buffer with 'x', so this checks that a failed call still clears the
    // first byte.
    EXPECT_EQ(buffer[0], '\0');
    char plain[64];
    EXPECT_EQ(fetch_url(local_url("http", http_port, "/redirect").c_str(), plain, (int)sizeof plain), -1);
}

struct SizeCase {
    int body;
    int capacity;
    int result;
};

TEST_F(WeatherFetchUrlServed, body_and_nul_must_fit_the_buffer)
{
    // In each pair a body one byte shorter than the capacity fits with its NUL in the last byte,
    // and a body equal to the capacity is refused.
    const SizeCase cases[] = {
        {15, 16, 15},     {16, 16, -1},
        {63, 64, 63},     {64, 64, -1},
        {8191, 8192, 8191}, {8192, 8192, -1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("body " + std::to_string(c.body) + " capacity " + std::to_string(c.capacity));
        std::vector<char> buffer;
        const std::string path = "/bytes/" + std::to_string(c.body);
        ASSERT_EQ(fetch_https(path.c_str(), &buffer, c.capacity), c.result);
        if (c.result >= 0) {
            EXPECT_EQ(buffer[(size_t)c.body], '\0');
            for (int i = 0; i < c.body; ++i) {
                // The /bytes body is expected to be digits cycling through 0 to 9, so byte i must
                // equal '0' + i % 10.
                ASSERT_EQ(buffer[(size_t)i], (char)('0' + i % 10)) << "byte " << i;
            }
        }
    }
}

TEST_F(WeatherFetchUrlServed, http_scheme_is_fetched_without_tls)
{
    char buffer[64];
    EXPECT_EQ(fetch_url(local_url("http", http_port, "/text/hello").c_str(), buffer, (int)sizeof buffer), 11);
    EXPECT_STREQ(buffer, "hello world");
    // And the https scheme really speaks TLS: the plain server cannot answer it.
    EXPECT_EQ(fetch_url(local_url("https", http_port, "/text/hello").c_str(), buffer, (int)sizeof buffer), -1);
}

TEST_F(WeatherFetchUrlServed, certificate_that_nobody_trusts_fails)
{
    char buffer[64];
    EXPECT_EQ(fetch_url(local_url("https", untrusted_port, "/text/hello").c_str(), buffer, (int)sizeof buffer),
              -1);
}

TEST_F(WeatherFetchUrlServed, sends_the_user_agent_and_the_query)
{
    std::vector<char> buffer;
    ASSERT_GT(fetch_https("/echo/user-agent", &buffer, 64), 0);
    EXPECT_STREQ(buffer.data(), "Lumbrelle/2.0");
    // A negative latitude and several query parameters must reach the server byte for byte, which
    // the echo returns.
    const char* path = "/echo/forecast?latitude=-0.1&longitude=8.6&current=temperature_2m";
    ASSERT_GT(fetch_https(path, &buffer, 128), 0);
    EXPECT_STREQ(buffer.data(), path);
}

TEST_F(WeatherFetchUrlServed, url_of_511_characters_is_fetched_and_512_is_refused)
{
    std::string url = local_url("https", https_port, "/echo/");
    url += std::string(511 - url.size(), 'a');
    ASSERT_EQ(url.size(), 511u);
    // 1024 bytes hold the echoed path, which is under 511 characters, plus its NUL.
    std::vector<char> buffer(1024);
    EXPECT_GT(fetch_url(url.c_str(), buffer.data(), (int)buffer.size()), 0);
    url += "a";
    EXPECT_EQ(fetch_url(url.c_str(), buffer.data(), (int)buffer.size()), -1);
}

}  // namespace
