// The HTTP service against a small server on 127.0.0.1: answers, the timeout, the size limits, no
// redirect, the base address of the settings, completions never inside the call, and the headless
// service refusing any other host before a socket is opened.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include "platform/headless/LoopbackHttp.h"
#include "support/LocalHttpServer.h"

namespace jcyl::platform {
namespace {

using Server = Settings::Server;
using testing::LocalHttpServer;

// Points the three server settings at one local server, so a test tells requests apart by path.
// LoopbackHttp is the headless service, which reaches loopback addresses only.
class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set takes an empty address and means "no server" by it, so a local server without an
        // address has to stop the test here rather than turn up later as refused requests.
        ASSERT_FALSE(server.BaseUrl().isEmpty());
        QString why;
        for (Server s : {Server::Survey, Server::RecommendedGames, Server::GroupNumber})
            ASSERT_TRUE(settings.Set(Settings::ServerKey(s), server.BaseUrl(), &why)) << why.toStdString();
    }
    // The frame loop's part: events until nothing is pending (bounded in real time).
    void Wait() {
        // WaitForMoreEvents sleeps until something happens instead of spinning. Pending falls to
        // nought once the completions have been delivered, which ends the loop.
        QElapsedTimer t;
        t.start();
        while (http.Pending() > 0 && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Turns the asynchronous call into a plain one. The completion writes to locals of this method
    // by reference, so it has to arrive during Wait, before they go. A request refused without
    // being sent must report through the completion too, or done stays false and the check fails.
    Http::Reply GetText(const QString& path) {
        Http::Reply result;
        bool done = false;
        http.GetText(Server::GroupNumber, path, [&](const Http::Reply& r) {
            result = r;
            done = true;
        });
        // A completion never runs inside the call that made the request.
        EXPECT_FALSE(done);
        Wait();
        EXPECT_TRUE(done);
        return result;
    }

    // The order matters: http is built with settings and so is declared after it, which also means
    // that it is destroyed first, while the settings and the server still exist.
    LocalHttpServer server;
    Settings settings;
    LoopbackHttp http{settings};
};

TEST_F(HttpTest, ATextComesFromTheBaseAddressPlusThePath) {
    server.Serve(QStringLiteral("/jcylqq.txt"), QByteArray("123456\r\n654321"));
    const Http::Reply reply = GetText(QStringLiteral("/jcylqq.txt"));
    EXPECT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.text, QStringLiteral("123456\r\n654321"));
    // One request makes one hit: the service neither repeats it nor asks for something else first.
    EXPECT_EQ(server.CountOf(QStringLiteral("/jcylqq.txt")), 1);
}

TEST_F(HttpTest, AStalledServerTimesOutAfterTheSettingsTimeout) {
    QString why;
    // Set after http was built and still obeyed, so the service reads the timeout when it makes a
    // request and does not keep the one it started with.
    ASSERT_TRUE(settings.Set(QStringLiteral("http/timeoutMs"), QStringLiteral("300"), &why));
    server.Stall(QStringLiteral("/jcylqq.txt"));
    // The path has no leading slash here, and the server's is /jcylqq.txt; both ways of writing it
    // mean the same address.
    const Http::Reply reply = GetText(QStringLiteral("jcylqq.txt"));
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.error.contains(QStringLiteral("300 ms"))) << reply.error.toStdString();
}

TEST_F(HttpTest, AnAnswerOverTheLimitIsRefused) {
    // 5 MiB is over the text limit. The reply must carry no text at all, so a caller cannot
    // mistake a cut-off answer for a whole one.
    server.ServeHuge(QStringLiteral("/big.txt"), 5 * 1024 * 1024);
    const Http::Reply reply = GetText(QStringLiteral("big.txt"));
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.text.isEmpty());
    EXPECT_TRUE(reply.error.contains(QString::number(Http::kTextLimit))) << reply.error.toStdString();
}

TEST_F(HttpTest, ARedirectIsNotFollowed) {
    server.Redirect(QStringLiteral("/jcylqq.txt"), server.BaseUrl() + QStringLiteral("/elsewhere.txt"));
    // The target is really there, so a count of nought below shows that the redirect was not
    // followed, and not that the page was missing.
    server.Serve(QStringLiteral("/elsewhere.txt"), QByteArray("99999"));
    const Http::Reply reply = GetText(QStringLiteral("jcylqq.txt"));
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.error.contains(QStringLiteral("302"))) << reply.error.toStdString();
    EXPECT_EQ(server.CountOf(QStringLiteral("/elsewhere.txt")), 0);
}

TEST_F(HttpTest, AFormIsPostedPercentEncodedAsUtf8) {
    server.Serve(QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx"), QByteArray("ok"));
    bool ok = false;
    http.PostForm(
        Server::Survey, QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx"),
        {{QStringLiteral("SelectText"), QStringLiteral("医院 & 排行=榜")}, {QStringLiteral("a"), QString()}},
        [&](const Http::Reply& r) { ok = r.ok; });
    Wait();
    EXPECT_TRUE(ok);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, QStringLiteral("POST"));
    // Each Chinese character becomes three escaped UTF-8 bytes. The space is %20 and not a plus
    // sign, and the & and = inside the value are escaped so that they do not split the form. An
    // empty value still sends its name, as "a=".
    EXPECT_EQ(requests[0].body,
              QByteArray("SelectText=%E5%8C%BB%E9%99%A2%20%26%20%E6%8E%92%E8%A1%8C%3D%E6%A6%9C&a="));
    EXPECT_EQ(requests[0].Form().value(QStringLiteral("SelectText")), QStringLiteral("医院 & 排行=榜"));
}

// The privacy policy promises that a request carries nothing about the player: only the host, the game's
// name and version and, for the survey's form, its type and length (no language, no encodings).
TEST_F(HttpTest, RequestsCarryOnlyTheHeadersThePrivacyPolicyNames) {
    server.Serve(QStringLiteral("/TuiJian/jcyl.txt"), QByteArray("list"));
    server.Serve(QStringLiteral("/TuiJian/icon.png"), LocalHttpServer::Png());
    server.Serve(QStringLiteral("/SaveGameDatas/SaveGameDatas.aspx"), QByteArray("ok"));
    http.GetText(Server::RecommendedGames, QStringLiteral("TuiJian/jcyl.txt"), {});
    http.GetImage(Server::RecommendedGames, QStringLiteral("TuiJian/icon.png"), {});
    http.PostForm(Server::Survey, QStringLiteral("SaveGameDatas/SaveGameDatas.aspx"),
                  {{QStringLiteral("SelectIndex"), QStringLiteral("0")}}, {});
    Wait();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    for (const auto& request : requests) {
        SCOPED_TRACE(request.path.toStdString());
        EXPECT_EQ(request.headers.keys(), request.method == QLatin1String("POST")
                                              ? LocalHttpServer::kFormHeaders
                                              : LocalHttpServer::kGetHeaders);
        EXPECT_EQ(request.headers.value("user-agent"), QByteArray("jcyl/" JCYL_VERSION));
        EXPECT_EQ(request.headers.value("host"), server.BaseUrl().mid(7).toLatin1());
    }
}

// Answers as servers send them: in chunks, with the connection kept open after the announced length, or
// cut short of it.
TEST_F(HttpTest, AnAnswerIsReadToItsLengthItsLastChunkOrTheClose) {
    const struct {
        const char* path;
        QByteArray answer;
        bool keepOpen;
        const char* text;  // nullptr: the request fails
    } cases[] = {
        {"/chunked.txt",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n123456\r\n2;x=y\r\n\r\n\r\n0\r\n\r\n",
         false, "123456\r\n"},
        {"/kept-open.txt", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n54321", true, "54321"},
        {"/closed.txt", "HTTP/1.0 200 OK\r\n\r\n99999", false, "99999"},
        {"/short.txt", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n12345", false, nullptr},
        {"/broken-chunks.txt", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, nullptr},
        {"/not-http.txt", "SSH-2.0-OpenSSH\r\n\r\n", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.ServeRaw(QString::fromLatin1(c.path), c.answer, c.keepOpen);
        const Http::Reply reply = GetText(QString::fromLatin1(c.path));
        EXPECT_EQ(reply.ok, c.text != nullptr) << reply.error.toStdString();
        if (c.text) {
            EXPECT_EQ(reply.text, QString::fromLatin1(c.text));
        }
    }
}

TEST_F(HttpTest, AnImageIsDecodedAndAnythingElseFails) {
    server.Serve(QStringLiteral("/TuiJian/a.png"), LocalHttpServer::Png(8, 4));
    server.Serve(QStringLiteral("/TuiJian/b.png"), QByteArray("not a picture"));
    Http::Reply a, b;
    // Both requests are under way together, and the one Wait below covers the two of them.
    http.GetImage(Server::RecommendedGames, QStringLiteral("TuiJian/a.png"),
                  [&](const Http::Reply& r) { a = r; });
    http.GetImage(Server::RecommendedGames, QStringLiteral("TuiJian/b.png"),
                  [&](const Http::Reply& r) { b = r; });
    Wait();
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.image.size(), QSize(8, 4));
    // The transfer itself succeeds here; it is the decoding that fails. So ok means a usable
    // picture, not merely an answer from the server.
    EXPECT_FALSE(b.ok);
    EXPECT_TRUE(b.image.isNull());
}

TEST_F(HttpTest, NothingIsSentWithoutAServerOrOutsideItsBase) {
    QString why;
    ASSERT_TRUE(settings.Set(QStringLiteral("servers/groupNumber"), QString(), &why));
    // The error names the setting that is empty, which tells the user what to fill in.
    EXPECT_TRUE(GetText(QStringLiteral("jcylqq.txt")).error.contains(QStringLiteral("servers/groupNumber")));
    ASSERT_TRUE(settings.Set(QStringLiteral("servers/groupNumber"), server.BaseUrl(), &why));
    // In turn: a step up out of the folder, a path that would read as another host, a query, a
    // bare space, and the step up again in percent-encoded form.
    for (const char* path : {"TuiJian/../jcylqq.txt", "//10.0.0.1:80/x", "a?b=c", "a b", "TuiJian/%2e%2e/x"})
        EXPECT_FALSE(GetText(QString::fromLatin1(path)).ok) << path;
    EXPECT_EQ(http.SentCount(), 0);
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(HttpTest, TheHeadlessServiceRefusesAnyHostButLoopbackWithoutASocket) {
    QString why;
    // These bases pass Set, so the refusal comes from the headless service and not from the
    // settings. The name localhost is refused as well: a host has to be written as a loopback
    // address.
    for (const char* base : {"http://10.1.2.3:80", "http://example.com:80", "http://localhost:8080",
                             "https://[2001:db8::1]:443"}) {
        ASSERT_TRUE(settings.Set(QStringLiteral("servers/groupNumber"), QString::fromLatin1(base), &why))
            << base;
        const Http::Reply reply = GetText(QStringLiteral("jcylqq.txt"));
        EXPECT_FALSE(reply.ok) << base;
        EXPECT_TRUE(reply.error.contains(QStringLiteral("only loopback"))) << reply.error.toStdString();
    }
    EXPECT_EQ(http.SentCount(), 0);
}

TEST_F(HttpTest, CancellingDropsEveryCompletion) {
    server.Stall(QStringLiteral("/jcylqq.txt"));
    bool called = false;
    http.GetText(Server::GroupNumber, QStringLiteral("jcylqq.txt"),
                 [&](const Http::Reply&) { called = true; });
    // This path is not acceptable and is never sent, but its failure is still delivered later, so
    // it counts as pending beside the stalled request.
    http.GetText(Server::Survey, QStringLiteral("no server?x"), [&](const Http::Reply&) { called = true; });
    EXPECT_EQ(http.Pending(), 2);
    http.CancelAll();
    EXPECT_EQ(http.Pending(), 0);
    // Gives a completion that was already queued its chance to run. Without this step the check
    // below would pass even if CancelAll had only reset the count.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace jcyl::platform
