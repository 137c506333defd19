// Real requests to real servers on the loopback, good and bad ones.
#include "Vantrel/platform/qt/QtHttpClient.h"

#include "tests/Vantrel/platform/qt/QtApplication.h"
#include "tests/server/LoopbackServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <gmock/gmock.h>

#include <map>
#include <optional>

using namespace vantrel;
using namespace ::testing;
using vantrel::testing::LoopbackServer;
using vantrel::testing::waitFor;
using Then = LoopbackServer::Answer::Then;
using Kind = HttpFailure::Kind;

namespace {

// The failure, else the reply.
using Outcome = std::pair<std::optional<Kind>, HttpResponse>;

Outcome ask(const HttpRequest& request) {
    QtHttpClient client("vantrel/test");
    std::optional<HttpResult> told;
    const auto exchange = client.send(request, [&](const HttpResult& result) { told = result; });
    EXPECT_FALSE(told) << "told before the call returned";
    EXPECT_TRUE(waitFor([&] { return told.has_value(); }));
    const HttpResult result = told.value_or(HttpResponse{});
    return {result ? std::nullopt : std::optional(result.error().kind), result.value_or(HttpResponse{})};
}

Outcome fails(Kind kind) {
    return {kind, {}};
}

Outcome answers(int status, const std::string& body) {
    return {std::nullopt, {status, body}};
}

// Self-signed.
constexpr const char* strangersKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgWhZcr833GcQtou1R
aD6lVpfv6bktVhfULHQMcf6Bh66hRANCAATO7ncTvqSrxwXv9a8365jwqu7zQDnI
wM1UCfjbo7oD8c5njzisLJIlb5t/FXu1gXllKkKHhVJZm1kC1IHw2Pyq
-----END PRIVATE KEY-----
)";
constexpr const char* strangersCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBnDCCAUGgAwIBAgIUM/oNaGn5IefPSHU4RQ9YITz4a4QwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTEyMTE4MTQxNVoYDzIxMjYxMDI4
MTgxNDE1WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATO7ncTvqSrxwXv9a8365jwqu7zQDnIwM1UCfjbo7oD8c5njzisLJIl
b5t/FXu1gXllKkKHhVJZm1kC1IHw2Pyqo28wbTAdBgNVHQ4EFgQUpuEQj1hw0heF
6PbjeoJzHj0vtwUwHwYDVR0jBBgwFoAUpuEQj1hw0heF6PbjeoJzHj0vtwUwDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI
zj0EAwIDSQAwRgIhAMx1YZLpWUnDCFR0SpAPC1Td2qbeFCZK4xlMHLStXFjMAiEA
w383UsLJNr9zs2Ja33HvzAtPRYe5wjqCCeLFFREbwZo=
-----END CERTIFICATE-----
)";

} // namespace

TEST(QtHttpClient, SendsTheRequestAndReturnsStatusAndBody) {
    LoopbackServer server([](const LoopbackServer::Request& request) {
        return LoopbackServer::answer(request.method == "POST" ? 201 : 200, "<" + request.body + ">",
                                      "Set-Cookie: a=b\r\n");
    });
    EXPECT_EQ(ask({.url = server.url() + "/changelog?a=%20b"}), answers(200, "<>"));
    const std::string binary("{\"key\":\"\0\xff\"}", 11);
    EXPECT_EQ(ask({.method = HttpMethod::post,
                   .url = server.url() + "/crash",
                   .headers = {{"Content-Type", "application/json"}},
                   .body = binary}),
              answers(201, "<" + binary + ">"));
    auto asked = server.requests();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0].path, "/changelog?a=%20b");
    EXPECT_EQ(asked[0].headers["user-agent"], "vantrel/test");
    EXPECT_EQ(asked[0].headers["accept-language"], "*") << "a language of the user's was told";
    EXPECT_EQ(asked[1].headers["content-type"], "application/json");
    EXPECT_FALSE(asked[1].headers.contains("cookie")) << "a cookie was kept";
}

TEST(QtHttpClient, ReturnsTheBodyOfEveryStatus) {
    for (const int status : {204, 304, 400, 401, 404, 418, 429, 500, 503, 599}) {
        const std::string body = status == 204 || status == 304 ? "" : "because";
        LoopbackServer server([&](const auto&) { return LoopbackServer::answer(status, body); });
        EXPECT_EQ(ask({.method = HttpMethod::post, .url = server.url()}), answers(status, body));
    }
}

TEST(QtHttpClient, ReportsBrokenReplies) {
    for (const char* const bytes :
         {"", "garbage\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort"}) {
        LoopbackServer server([&](const auto&) { return LoopbackServer::Answer{bytes}; });
        EXPECT_EQ(ask({.url = server.url()}), fails(Kind::broken)) << bytes;
    }
}

TEST(QtHttpClient, TimesOutHoweverTheServerDelays) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
    for (const auto& answer :
         {LoopbackServer::Answer{"", Then::hold}, LoopbackServer::Answer{head, Then::hold},
          LoopbackServer::Answer{head, Then::repeat, "."}}) {
        LoopbackServer server([&](const auto&) { return answer; });
        EXPECT_EQ(ask({.url = server.url(), .timeoutSeconds = 0.2}), fails(Kind::timedOut));
    }
}

TEST(QtHttpClient, RefusesABodyBeyondTheLimit) {
    const std::string piece(50'000, '.');
    for (const auto& answer : {LoopbackServer::answer(200, std::string(1001, '.')),
                               LoopbackServer::Answer{"HTTP/1.1 200 OK\r\n\r\n", Then::repeat, piece}}) {
        LoopbackServer server([&](const auto&) { return answer; });
        EXPECT_EQ(ask({.url = server.url(), .largestBody = 1000}), fails(Kind::tooLarge));
    }
    LoopbackServer server([](const auto&) { return LoopbackServer::answer(200, std::string(1000, '.')); });
    EXPECT_EQ(ask({.url = server.url(), .largestBody = 1000}), answers(200, std::string(1000, '.')));
}

TEST(QtHttpClient, FollowsRedirectsOnTheSameServerOnlyAndNeverForPost) {
    LoopbackServer other([](const auto&) { return LoopbackServer::answer(200, "stolen"); });
    const std::map<std::string, std::string> ways{
        {"/here", "/there"}, {"/circle", "/circle"}, {"/away", other.url() + "/there"}};
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        const auto way = ways.find(request.path);
        return way == ways.end() ? LoopbackServer::answer(200, "there")
                                 : LoopbackServer::answer(302, "", "Location: " + way->second + "\r\n");
    });
    EXPECT_EQ(ask({.url = server.url() + "/here"}), answers(200, "there"));
    EXPECT_EQ(ask({.url = server.url() + "/circle"}), fails(Kind::redirected));
    EXPECT_EQ(ask({.url = server.url() + "/away"}), fails(Kind::redirected));
    for (const char* const path : {"/here", "/away"}) {
        EXPECT_EQ(ask({.method = HttpMethod::post, .url = server.url() + path, .body = "secret"}),
                  answers(302, ""));
    }
    EXPECT_THAT(other.requests(), IsEmpty());
}

TEST(QtHttpClient, RefusesUnprotectedAddresses) {
    for (const char* const url :
         {"http://192.0.2.1/", "http://api.vantrel.example/", "ftp://127.0.0.1/", "file:///etc/hostname",
          "https://user:word@127.0.0.1/", "https:///path", "", "nonsense"}) {
        EXPECT_EQ(ask({.url = url}), fails(Kind::refused)) << url;
    }
}

TEST(QtHttpClient, RefusesASelfSignedCertificate) {
    QSslServer server;
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(QByteArray(strangersKey), QSsl::Ec));
    tls.setLocalCertificate(QSslCertificate(QByteArray(strangersCertificate)));
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    EXPECT_EQ(ask({.url = "https://127.0.0.1:" + std::to_string(server.serverPort())}),
              fails(Kind::untrusted));
}

TEST(QtHttpClient, ReportsAnUnreachableServer) {
    std::string url;
    {
        const LoopbackServer gone([](const auto&) { return LoopbackServer::answer(200); });
        url = gone.url();
    }
    EXPECT_EQ(ask({.url = url}), fails(Kind::unreachable));
}

TEST(QtHttpClient, ADestroyedExchangeReportsNothing) {
    LoopbackServer server([](const auto&) { return LoopbackServer::answer(200); });
    QtHttpClient client("vantrel/test");
    bool wasTold = false;
    auto dropped = client.send({.url = server.url()}, [&](const auto&) { wasTold = true; });
    auto refused = client.send({.url = "nonsense"}, [&](const auto&) { wasTold = true; });
    dropped.reset();
    refused.reset();
    std::unique_ptr<HttpExchange> exchange;
    exchange = client.send({.url = server.url()}, [&](const auto&) { exchange.reset(); });
    EXPECT_TRUE(waitFor([&] { return exchange == nullptr; }));
    EXPECT_FALSE(wasTold);
}
