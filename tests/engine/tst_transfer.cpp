// Every fetch of the transfer against a misbehaving local server: directly, through that
// server as a proxy, over TLS, and through real proxies (tinyproxy, microsocks).
#include "ProxyProcess.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "Transfer.h"
#include "TransferRules.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// A loopback port that refuses every connection for the whole test: bound, never listening,
// so no server of a later row can be handed the same port.
QString refusedAddress()
{
    static const int fd = [] {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
        return s;
    }();
    sockaddr_in a{};
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size);
    return QStringLiteral("127.0.0.1:%1").arg(ntohs(a.sin_port));
}

} // namespace

Q_DECLARE_METATYPE(ConnectionOptions)

namespace {

using Response = TestHttpServer::Response;
using Behaviour = TestHttpServer::Behaviour;

const QString Cut = QStringLiteral("connection closed before the whole body arrived");
const QString FullDiskReason = QStringLiteral("could not write: No space left on device");

// Bytes no text transformation leaves alone: NULs, CR LF, high bytes.
QByteArray binaryBody(int size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        body[i] = char((i * 7 + i / 251) & 0xff);
    return body;
}

// What every coded response of the table decodes to.
const QByteArray Decoded = "picture";

// A zlib stream (HTTP's "deflate") and the gzip member around its raw deflate data.
QByteArray deflated(const QByteArray &data)
{
    return qCompress(data).mid(4);
}

QByteArray gzipped(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    const QByteArray zlib = deflated(data);
    QByteArray out("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    out += zlib.mid(2, zlib.size() - 6);
    for (const quint32 v : {crc, quint32(data.size())})
        for (int k = 0; k < 4; ++k)
            out += char((v >> (8 * k)) & 0xff);
    return out;
}

// A raw response of a GIF with the given coding headers; a chunked one is framed so.
Response coded(const QByteArray &headers, const QByteArray &body)
{
    QByteArray framed = body;
    if (headers.contains("chunked"))
        framed = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
    Response r = TestHttpServer::raw("HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\n" + headers +
                                     "Connection: close\r\n\r\n" + framed);
    r.headers = {{"Content-Type", "image/gif"}}; // what the test expects of it
    return r;
}

Response with(Response r, Behaviour behaviour, const QByteArray &declaredLength = {})
{
    r.behaviour = behaviour;
    r.declaredLength = declaredLength;
    return r;
}

// A redirect with a page of its own, which is never part of what is saved.
Response moved(const QByteArray &location, int status = 302)
{
    Response r = TestHttpServer::redirect(location, status);
    r.body = "<html>moved</html>";
    return r;
}

bool proxyMissing(const QString &route)
{
    return (route == QLatin1String("tinyproxy") || route == QLatin1String("microsocks")) &&
           !ProxyProcess::isAvailable(route);
}

QByteArray headerOf(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void oneFetch_data();
    void oneFetch();
    void keptConnection_data();
    void keptConnection();
    void cancelInFlight();
    void settings_data();
    void settings();
    void shownAddress_data();
    void shownAddress();

private:
    QString url(const char *path) const { return m_server->baseUrl() + QLatin1String(path); }
    QByteArray hostPort() const { return "127.0.0.1:" + QByteArray::number(m_server->port()); }
    // Runs one fetch to its end (into m_body without a sink of its own); finished() must come
    // once and never from inside openUrl().
    void fetch(const QString &url, QIODevice *sink = nullptr);
    // Sends the transfer along route: "" direct, "self" through the test server as its own
    // proxy, "tls" to the server over TLS (trusted unless "tls untrusted"), "tinyproxy" and
    // "microsocks" through real proxies asking for login ("user:password", empty for none).
    // False when the route cannot be set up.
    bool takeRoute(const QString &route, const QByteArray &login = {});

    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<Transfer> m_transfer;
    std::unique_ptr<ProxyProcess> m_proxy;
    bool m_ok = false;
    qint64 m_progress = -1; // the last bytes reported as received
    QString m_reason;
    QByteArray m_body;
};

// A fresh server and transfer for every row; the transfer goes first, while its server lives.
void TestTransfer::init()
{
    // The environment never decides where a request goes: a proxy nobody runs, and an
    // exception that would take the test server's own address off any proxy.
    for (const char *name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY"})
        qputenv(name, "http://127.0.0.1:9");
    qputenv("no_proxy", "127.0.0.1,localhost");
    m_transfer.reset();
    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->listen());
    m_transfer.reset(new Transfer);
    m_transfer->setIdleTimeout(500);
    m_proxy.reset();
}

bool TestTransfer::takeRoute(const QString &route, const QByteArray &login)
{
    const QByteArray user = login.split(':').value(0);
    const QByteArray password = login.split(':').value(1);
    QString proxy;
    if (route == QLatin1String("self")) {
        proxy = QString::fromLatin1(hostPort());
    } else if (route.startsWith(QLatin1String("tls"))) {
        m_transfer.reset(); // it must go before the server it talks to
        m_server.reset(new TestHttpServer);
        if (!m_server->listenTls())
            return false;
        m_transfer.reset(new Transfer);
        m_transfer->setIdleTimeout(500);
        ConnectionOptions options;
        if (route == QLatin1String("tls"))
            options.caFile = m_server->certificateFile();
        m_transfer->setConnectionOptions(options);
    } else if (route == QLatin1String("tinyproxy") || route == QLatin1String("microsocks")) {
        m_proxy.reset(new ProxyProcess(route));
        if (!m_proxy->start(user, password))
            return false;
        proxy = m_proxy->hostAndPort();
    } else if (!route.isEmpty()) {
        proxy = route; // a proxy text as the user typed it
    }
    if (!proxy.isEmpty()) {
        m_transfer->setAccessType(Transfer::NamedProxy);
        m_transfer->setProxy(proxy);
    }
    return true;
}

void TestTransfer::fetch(const QString &url, QIODevice *sink)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSignalSpy spy(m_transfer.get(), &Transfer::finished);
    QSignalSpy progress(m_transfer.get(), &Transfer::progress);
    m_transfer->openUrl(url, sink ? sink : &buffer);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QVERIFY(!m_transfer->isBusy());
    m_ok = spy.at(0).at(0).toBool();
    m_reason = spy.at(0).at(1).toString();
    QCOMPARE(m_transfer->failure() == Transfer::Failure::None, m_ok);
    m_body = buffer.data();
    m_progress = progress.isEmpty() ? -1 : progress.last().at(0).toLongLong();
}

void TestTransfer::oneFetch_data()
{
    QTest::addColumn<QString>("route");     // see takeRoute()
    QTest::addColumn<QString>("url");       // %1 is the test server's host:port
    QTest::addColumn<Response>("response"); // to every path; a redirect ends at a GIF
    QTest::addColumn<QString>("reason");    // empty: the fetch succeeds; else how it starts
    QTest::addColumn<int>("requests");      // that reached the server

    const QByteArray html = "<html><body>No such picture</body></html>";
    const Response picture = TestHttpServer::image(binaryBody(5000), "image/gif");
    const QString pic = QStringLiteral("http://%1/a%20b.jpg?x=1");
    const QString badProxy = QStringLiteral("malformed proxy address");
    const QString broken = QStringLiteral("malformed response from the server");
    // A name longer than any DNS name: the resolver refuses it without asking a server.
    const QString noHost =
        QStringLiteral("http://%1/pic01.jpg").arg(QStringList(5, QString(63, u'a')).join(u'.'));
    const QString refused = refusedAddress();
    const QByteArray chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n";
    const QByteArray filler = "X-Filler: " + QByteArray(100, 'f') + "\r\n";
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n\r\n"
                               "HTTP/1.1 103 Early Hints\r\nContent-Type: text/css\r\n\r\n";
    const QByteArray final = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n"
                             "picture";
    const Response longHead = TestHttpServer::raw(final + filler.repeated(3));
    // clang-format off
    QTest::newRow("404 page comes back whole") << QString() << pic << TestHttpServer::page(404, html) << QString() << 1;
    QTest::newRow("no Content-Type header") << QString() << pic << TestHttpServer::page(200, html, {}) << QString() << 1;
    QTest::newRow("no length, body ends at close") << QString() << pic << with(picture, Behaviour::NoLength) << QString() << 1;
    QTest::newRow("body far larger than the read buffer") << QString() << pic << TestHttpServer::image(binaryBody(3 * 1024 * 1024 + 17), "image/png") << QString() << 1;
    QTest::newRow("301 absolute") << QString() << pic << moved("http://%1/final.jpg", 301) << QString() << 2;
    QTest::newRow("303 beside the start") << QString() << pic << moved("final.jpg", 303) << QString() << 2;
    QTest::newRow("307 down and up") << QString() << pic << moved("pics/./../final.jpg", 307) << QString() << 2;
    QTest::newRow("308 with a fragment") << QString() << pic << moved("final.jpg#top", 308) << QString() << 2;
    QTest::newRow("server never answers") << QString() << pic << with(picture, Behaviour::Stall) << "timed out" << 1;
    QTest::newRow("connection closed without a word") << QString() << pic << with(picture, Behaviour::Reset) << "connection reset" << 1;
    QTest::newRow("redirect loop: ten followed, then no more") << QString() << pic << TestHttpServer::redirect("/loop") << "too many redirects" << 11;
    QTest::newRow("redirect to a file address") << QString() << pic << TestHttpServer::redirect("file:///etc/passwd") << "not an http address" << 1;
    // Our plain server waits for a request that a TLS client never sends.
    QTest::newRow("redirect to https is never fetched in plain") << QString() << pic << TestHttpServer::redirect("https://%1/pic.jpg") << "timed out" << 1;
    QTest::newRow("nothing listening") << QString() << QStringLiteral("http://") + refused << picture << "connection refused" << 0;
    QTest::newRow("host that cannot exist") << QString() << noHost << picture << "host not found" << 0;
    QTest::newRow("file address") << QString() << "file:///etc/passwd" << picture << "not an http address" << 0;
    QTest::newRow("empty address") << QString() << QString() << picture << "malformed address" << 0;
    QTest::newRow("no host") << QString() << "http:///pic01.jpg" << picture << "malformed address" << 0;
    // Codings, as curl's own tests serve them: decoded although identity was asked for,
    // or refused. The body of a row that succeeds is Decoded.
    QTest::newRow("transfer coding gzip") << QString() << pic << coded("Transfer-Encoding: gzip\r\n", gzipped(Decoded)) << QString() << 1;
    QTest::newRow("transfer codings gzip, chunked") << QString() << pic << coded("Transfer-Encoding: gzip, chunked\r\n", gzipped(Decoded)) << QString() << 1;
    QTest::newRow("transfer coding after chunked") << QString() << pic << coded("Transfer-Encoding: chunked, another\r\n", Decoded) << broken << 1;
    QTest::newRow("unknown transfer coding") << QString() << pic << coded("Transfer-Encoding: identityx\r\n", Decoded) << broken << 1;
    QTest::newRow("content coding gzip") << QString() << pic << coded("Content-Encoding: gzip\r\n", gzipped(Decoded)) << QString() << 1;
    QTest::newRow("content coding deflate") << QString() << pic << coded("Content-Encoding: deflate\r\n", deflated(Decoded)) << QString() << 1;
    QTest::newRow("content codings deflate, gzip") << QString() << pic << coded("Content-Encoding: deflate, gzip\r\n", gzipped(deflated(Decoded))) << QString() << 1;
    QTest::newRow("gzip that is none") << QString() << pic << coded("Content-Encoding: gzip\r\n", "\x1f\x8b\x08garbage") << broken << 1;
    QTest::newRow("unknown content coding") << QString() << pic << coded("Content-Encoding: x-squash\r\n", Decoded) << "unknown content coding \"x-squash\"" << 1;
    // What arrives is no HTTP at all.
    QTest::newRow("HTTP/0.9 reply") << QString() << pic << TestHttpServer::raw("GIF89a picture bytes\r\n") << "not an HTTP response" << 1;
    QTest::newRow("status line of garbage") << QString() << pic << TestHttpServer::raw("HTTP/1.1 OK 200\r\nContent-Length: 7\r\n\r\npicture") << "not an HTTP response" << 1;
    QTest::newRow("status code of four digits") << QString() << pic << TestHttpServer::raw("HTTP/1.1 2000 OK\r\nContent-Length: 7\r\n\r\npicture") << "not an HTTP response" << 1;
    QTest::newRow("proxy without a port") << "127.0.0.1" << pic << picture << badProxy << 0;
    QTest::newRow("proxy port past 65535") << "127.0.0.1:65536" << pic << picture << badProxy << 0;
    QTest::newRow("proxy down") << refused << pic << picture << "proxy refused the connection" << 0;
    QTest::newRow("tinyproxy: Content-Length that is no number") << "tinyproxy" << pic << with(picture, Behaviour::Normal, "crap") << broken << 1;
    QTest::newRow("tls: certificate not trusted") << "tls untrusted" << pic << picture << "TLS error: " << 0;
    QTest::newRow("tls: redirect down to plain http") << "tls" << pic << moved("http://%1/final.jpg") << "redirect to a less secure address refused" << 1;
    // The same response gets the same verdict on every way to the server.
    for (const char *route : {"", "self", "tls", "tinyproxy"}) {
        const auto row = [route](const char *name) -> QTestData & {
            const QByteArray tag = (*route ? route + QByteArray(": ") : QByteArray()) + name;
            return QTest::newRow(tag.constData()) << QString::fromLatin1(route);
        };
        row("picture") << pic << picture << QString() << 1;
        row("body cut short") << pic << with(picture, Behaviour::CutBody) << Cut << 1;
        row("interim responses skipped") << pic << TestHttpServer::raw(interim + final) << QString() << 1;
        // Over TLS and through a real proxy the verdicts come from the same code as direct.
        if (QByteArray(route) == "tls" || QByteArray(route) == "tinyproxy")
            continue;
        row("chunk size that is no number") << pic << TestHttpServer::raw(chunked + "zz\r\nworld\r\n0\r\n\r\n") << broken << 1;
        row("chunk size past 64 bits") << pic << TestHttpServer::raw(chunked + "1ffffffffffffffff\r\nworld\r\n0\r\n\r\n") << broken << 1;
        row("body framed by the close, cut by a reset") << pic << with(picture, Behaviour::ResetMidBody) << "connection reset" << 1;
        row("head over 64 KiB") << pic << TestHttpServer::raw(final.left(17) + filler.repeated(700) + "\r\n") << "response head too large" << 1;
        row("one header line of a megabyte") << pic << TestHttpServer::raw(final.left(17) + "X-Long: " + QByteArray(1 << 20, 'l') + "\r\n\r\n") << "response head too large" << 1;
        row("head a byte at a time") << pic << with(longHead, Behaviour::Drip) << "timed out" << 1;
        row("body a byte at a time") << pic << with(picture, Behaviour::DripBody) << "timed out" << 1;
        // A trickle that keeps the stall rule quiet: 10 KB a second where the window asks
        // for 60 KiB a second (the minute's 60 KiB, in the test's short windows).
        row("body that trickles") << pic << with(TestHttpServer::image(binaryBody(200000)), Behaviour::Trickle) << "timed out (too slow)" << 1;
    }
    // clang-format on
}

void TestTransfer::oneFetch()
{
    QFETCH(QString, route);
    QFETCH(QString, url);
    QFETCH(Response, response);
    QFETCH(QString, reason);
    QFETCH(int, requests);
    if (proxyMissing(route))
        QSKIP("the proxy is not installed");
    QVERIFY(takeRoute(route));
    for (auto &h : response.headers)
        h.second.replace("%1", hostPort());
    m_server->setDefaultResponse(response);
    const Response final = TestHttpServer::picture(0, "image/gif");
    m_server->setResponse(QStringLiteral("/final.jpg"), final);
    if (route.startsWith(QLatin1String("tls")))
        url.replace(QLatin1String("http:"), QLatin1String("https:"));

    fetch(url.contains(QLatin1String("%1")) ? url.arg(QLatin1String(hostPort())) : url);
    // Through the proxy only: never a quiet direct connection when it is unusable.
    QCOMPARE(m_server->requestCount(), requests);
    if (!reason.isEmpty()) {
        QVERIFY2(route.isEmpty() ? m_reason == reason : m_reason.startsWith(reason),
                 qPrintable(m_reason));
        QVERIFY(!m_ok && !m_transfer->sinkFailed());
        return;
    }
    QVERIFY2(m_ok, qPrintable(m_reason));
    const Response &served = response.status / 100 == 3 ? final : response;
    const bool raw = served.behaviour == Behaviour::Raw;
    QCOMPARE(m_transfer->statusCode(), served.status);
    QCOMPARE(m_transfer->reasonPhrase(), QString::fromLatin1(served.reasonPhrase));
    const bool codedBody = raw && served.body.contains("-Encoding:");
    QVERIFY(m_body == (codedBody ? Decoded
                       : raw     ? served.body.mid(served.body.lastIndexOf("\r\n\r\n") + 4)
                                 : served.body));
    QCOMPARE(m_progress, m_body.isEmpty() ? -1 : m_body.size());
    const QString contentType = QString::fromLatin1(headerOf(served.headers, "Content-Type"));
    for (const char *name : {"Content-type", "CONTENT-TYPE", "content-type"})
        QCOMPARE(m_transfer->getHeader(QLatin1String(name)), contentType);

    const TestHttpServer::Request request = m_server->requests().value(0);
    QCOMPARE(request.path, QByteArray("/a%20b.jpg?x=1"));
    if (route.isEmpty() || route.startsWith(QLatin1String("tls")))
        QVERIFY(request.target.startsWith('/'));
    else
        QVERIFY(request.target.startsWith("http://") ||
                !headerOf(request.headers, "Via").isEmpty());
    QCOMPARE(headerOf(request.headers, "Host"), hostPort());
    // The bytes saved are the bytes served: nothing may invite a compressed answer.
    QCOMPARE(headerOf(request.headers, "Accept-Encoding"), QByteArray("identity"));
}

void TestTransfer::keptConnection_data()
{
    QTest::addColumn<Response>("first");
    QTest::addColumn<QString>("firstReason");
    QTest::addColumn<Response>("second");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("tries"); // requests for the second picture
    QTest::addColumn<int>("connections");

    const Response first = TestHttpServer::picture(1);
    const Response second = TestHttpServer::picture(2);
    const Response big = TestHttpServer::image(QByteArray(200000, 'x'));
    // A kept connection the server has dropped is tried once more on a fresh one, only when
    // nothing of the answer had come. The rest of an abandoned response is never read as the
    // answer to the next request.
    // clang-format off
    QTest::newRow("reused for the next fetch") << first << QString() << second << QString() << 1 << 1;
    QTest::newRow("HTTP/1.0 is not kept by default") << TestHttpServer::raw("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nfirst") << QString() << second << QString() << 1 << 2;
    QTest::newRow("Connection: close is not kept") << TestHttpServer::raw("HTTP/1.1 200 OK\r\nConnection: keep-alive, Close\r\nContent-Length: 5\r\n\r\nfirst") << QString() << second << QString() << 1 << 2;
    QTest::newRow("dropped once: a fresh connection serves it") << first << QString() << with(second, Behaviour::ResetOnce) << QString() << 2 << 2;
    QTest::newRow("dropped again: one retry only") << first << QString() << with(second, Behaviour::Reset) << "connection reset" << 2 << 2;
    QTest::newRow("dropped mid-body: no retry") << first << QString() << with(second, Behaviour::CutBody) << Cut << 1 << 1;
    QTest::newRow("after the sink refused bytes") << big << FullDiskReason << second << QString() << 1 << 2;
    QTest::newRow("full disk seen only at the flush") << first << FullDiskReason << second << QString() << 1 << 1;
    QTest::newRow("after a stall mid-body") << with(big, Behaviour::StallAfterHeaders) << "timed out" << second << QString() << 1 << 2;
    QTest::newRow("after bytes nobody asked for") << TestHttpServer::raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirstHTTP/1.1 200 OK\r\n\r\n") << QString() << second << QString() << 1 << 2;
    Response forged = TestHttpServer::raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst");
    forged.afterwards = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 6\r\n\r\nforged";
    QTest::newRow("bytes on the idle connection") << forged << QString() << second << QString() << 1 << 2;
    // clang-format on
}

void TestTransfer::keptConnection()
{
    QFETCH(Response, first);
    QFETCH(QString, firstReason);
    QFETCH(Response, second);
    QFETCH(QString, reason);
    QFETCH(int, tries);
    QFETCH(int, connections);
    const bool fullDisk = firstReason == FullDiskReason;
    m_server->setKeepAlive(true);
    m_server->setResponse(QStringLiteral("/first.jpg"), first);
    m_server->setResponse(QStringLiteral("/second.jpg"), second);

    QFile disk(QStringLiteral("/dev/full")); // every write fails: no space left on device
    QVERIFY(disk.open(QIODevice::WriteOnly));
    fetch(url("/first.jpg"), fullDisk ? &disk : nullptr);
    QCOMPARE(m_reason, firstReason);
    QCOMPARE(m_transfer->sinkFailed(), fullDisk);
    if (!first.afterwards.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(m_server->afterwardsSent(), 1, 10000);

    fetch(url("/second.jpg"));
    QCOMPARE(m_reason, reason);
    if (m_ok)
        QCOMPARE(m_body, TestHttpServer::pictureBody(2));
    QCOMPARE(m_server->requestedPaths().count(QStringLiteral("/second.jpg")), tries);
    QCOMPARE(m_server->connectionCount(), connections);
}

// A cancelled fetch reports once, later and never from inside cancel(). A new fetch cancels
// the one in progress; whatever that one still had to say arrives before the new one ends.
void TestTransfer::cancelInFlight()
{
    m_transfer->setIdleTimeout(60000);
    m_server->setDefaultResponse(with(TestHttpServer::picture(), Behaviour::Stall));
    m_server->setResponse(QStringLiteral("/next.jpg"), TestHttpServer::picture(3));
    QSignalSpy arrived(m_server.get(), &TestHttpServer::requestReceived);
    QSignalSpy spy(m_transfer.get(), &Transfer::finished);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    m_transfer->openUrl(url("/slow.jpg"), &sink);
    QVERIFY(arrived.wait(10000));
    m_transfer->cancel();
    QVERIFY(!m_transfer->isBusy() && spy.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    m_transfer->cancel(); // nothing left to cancel: must stay silent

    m_transfer->openUrl(url("/slow.jpg"), &sink);
    QVERIFY(arrived.wait(10000));
    m_transfer->openUrl(url("/next.jpg"), &sink);
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 10000);
    const QVariantList cancelled{false, QStringLiteral("cancelled")};
    QCOMPARE(QList<QVariantList>(spy),
             (QList<QVariantList>{cancelled, cancelled, {true, QString()}}));
    QCOMPARE(sink.data(), TestHttpServer::pictureBody(3));
}

void TestTransfer::settings_data()
{
    QTest::addColumn<QString>("route");             // see takeRoute()
    QTest::addColumn<QByteArray>("login");          // that the proxy asks for
    QTest::addColumn<ConnectionOptions>("options"); // %T is a directory of the test's own
    QTest::addColumn<QString>("reason");            // of the first fetch; empty: success
    QTest::addColumn<QByteArray>("header");         // as the server received it
    // On the first two fetches and on one after a new session; %1 is the server's host:port.
    QTest::addColumn<QByteArrayList>("sent");

    const auto with = [](QString ConnectionOptions::*field, const char *value) {
        ConnectionOptions o;
        o.*field = QString::fromUtf8(value);
        return o;
    };
    const auto login = [](const char *user, const char *password, bool socks5 = false) {
        ConnectionOptions o;
        o.proxyUser = QLatin1String(user);
        o.proxyPassword = QLatin1String(password);
        o.proxyType = socks5 ? ConnectionOptions::ProxyType::Socks5 : o.proxyType;
        return o;
    };
    const ConnectionOptions socksNone = login("", "", true);
    const char *cookies = "%T/cookies.txt";
    const QByteArrayList agent(3, "Mozilla/5.0");
    const QString refusedLogin = QStringLiteral("proxy refused the login");
    const QString noLogin = QStringLiteral("proxy requires a login");
    // clang-format off
    QTest::newRow("User-Agent of its own") << QString() << QByteArray() << with(&ConnectionOptions::userAgent, "Gallery/2.0") << QString() << QByteArray("User-Agent") << QByteArrayList(3, "Gallery/2.0");
    QTest::newRow("no Referer unless asked") << QString() << QByteArray() << ConnectionOptions() << QString() << QByteArray("Referer") << QByteArrayList(3, "");
    QTest::newRow("Referer auto") << QString() << QByteArray() << with(&ConnectionOptions::referer, "auto") << QString() << QByteArray("Referer") << QByteArrayList(3, "http://%1/gallery/");
    QTest::newRow("Referer as it stands") << QString() << QByteArray() << with(&ConnectionOptions::referer, "http://example.org/a b") << QString() << QByteArray("Referer") << QByteArrayList(3, "http://example.org/a b");
    QTest::newRow("server's cookies kept for the run") << QString() << QByteArray() << ConnectionOptions() << QString() << QByteArray("Cookie") << QByteArrayList{"", "seen=yes", ""};
    QTest::newRow("cookie file, and the server's") << QString() << QByteArray() << with(&ConnectionOptions::cookieFile, cookies) << QString() << QByteArray("Cookie") << QByteArrayList{"login=secret", "login=secret; seen=yes", "login=secret"};
    QTest::newRow("a lane shares the cookies and the connection") << "lane" << QByteArray() << with(&ConnectionOptions::cookieFile, cookies) << QString() << QByteArray("Cookie") << QByteArrayList{"login=secret", "login=secret; seen=yes", "login=secret"};
    QTest::newRow("cookie file that cannot be read") << QString() << QByteArray() << with(&ConnectionOptions::cookieFile, "%T/none.txt") << "could not read the cookie file: No such file or directory" << QByteArray() << QByteArrayList();
    QTest::newRow("no User-Agent when it is empty") << QString() << QByteArray() << with(&ConnectionOptions::userAgent, "") << QString() << QByteArray("User-Agent") << QByteArrayList(3, "");
    QTest::newRow("User-Agent that would add a header") << QString() << QByteArray() << with(&ConnectionOptions::userAgent, "a\r\nX-Injected: 1") << "the User-Agent holds a control character" << QByteArray() << QByteArrayList();
    QTest::newRow("Referer with a bare LF") << QString() << QByteArray() << with(&ConnectionOptions::referer, "http://a/\nX-Injected: 1") << "the Referer holds a control character" << QByteArray() << QByteArrayList();
    // Files that would block open() for ever or fill the memory are refused unread.
    QTest::newRow("cookie file that is a FIFO") << QString() << QByteArray() << with(&ConnectionOptions::cookieFile, "%T/fifo") << "could not read the cookie file: not a regular file" << QByteArray() << QByteArrayList();
    QTest::newRow("cookie file over 64 MiB") << QString() << QByteArray() << with(&ConnectionOptions::cookieFile, "%T/huge") << "could not read the cookie file: larger than 64 MiB" << QByteArray() << QByteArrayList();
    // The file holds the extra authorities only, beside the system's: one with none in it is an error.
    QTest::newRow("tls: CA file with no certificate") << "tls" << QByteArray() << with(&ConnectionOptions::caFile, "%T/cookies.txt") << "TLS error: error importing CA certificate blob" << QByteArray() << QByteArrayList();
    QTest::newRow("tls: CA file over 16 MiB") << "tls" << QByteArray() << with(&ConnectionOptions::caFile, "%T/huge") << "TLS error: could not read the CA file: larger than 16 MiB" << QByteArray() << QByteArrayList();
    QTest::newRow("plain http needs no CA file") << QString() << QByteArray() << with(&ConnectionOptions::caFile, "%T/fifo") << QString() << QByteArray("Cookie") << QByteArrayList{"", "seen=yes", ""};
    QTest::newRow("tinyproxy with a login") << "tinyproxy" << QByteArray("ann:pw1") << login("ann", "pw1") << QString() << QByteArray("User-Agent") << agent;
    QTest::newRow("tinyproxy, wrong password") << "tinyproxy" << QByteArray("ann:pw1") << login("ann", "nope") << refusedLogin << QByteArray() << QByteArrayList();
    QTest::newRow("tinyproxy, no login given") << "tinyproxy" << QByteArray("ann:pw1") << ConnectionOptions() << noLogin << QByteArray() << QByteArrayList();
    QTest::newRow("tls: trusted through the CA file") << "tls" << QByteArray() << ConnectionOptions() << QString() << QByteArray("User-Agent") << agent;
    QTest::newRow("socks5") << "microsocks" << QByteArray() << socksNone << QString() << QByteArray("User-Agent") << agent;
    QTest::newRow("socks5 with a login") << "microsocks" << QByteArray("ann:pw1") << login("ann", "pw1", true) << QString() << QByteArray("Referer") << QByteArrayList(3, "");
    QTest::newRow("socks5, wrong password") << "microsocks" << QByteArray("ann:pw1") << login("ann", "nope", true) << refusedLogin << QByteArray() << QByteArrayList();
    QTest::newRow("socks5, no login given") << "microsocks" << QByteArray("ann:pw1") << socksNone << noLogin << QByteArray() << QByteArrayList();
    // clang-format on
}

void TestTransfer::settings()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, login);
    QFETCH(ConnectionOptions, options);
    QFETCH(QString, reason);
    QFETCH(QByteArray, header);
    QFETCH(QByteArrayList, sent);
    if (proxyMissing(route))
        QSKIP("the proxy is not installed");
    // "lane": the second fetch goes through another transfer that shares the first's.
    const bool lane = route == QLatin1String("lane");
    QVERIFY(takeRoute(lane ? QString() : route, login));
    QTemporaryDir dir;
    QVERIFY(TestEnvironment::writeFile(
        dir.filePath(QStringLiteral("cookies.txt")),
        "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tlogin\tsecret\n"));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600) ==
            0);
    QFile huge(dir.filePath(QStringLiteral("huge"))); // sparse: no disk space taken
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(65 << 20));
    for (QString *path : {&options.cookieFile, &options.caFile})
        path->replace(QLatin1String("%T"), dir.path());
    if (options.caFile.isEmpty())
        options.caFile = m_transfer->connectionOptions().caFile;
    m_transfer->setConnectionOptions(options);
    Response picture = TestHttpServer::picture();
    picture.headers.append({QByteArray("Set-Cookie"), QByteArray("seen=yes; Path=/")});
    m_server->setDefaultResponse(picture);
    m_server->setKeepAlive(true);
    // A login in the address is never part of the Referer.
    const QString url = QString(m_server->baseUrl() + QLatin1String("/gallery/pic01.jpg?n=1"))
                            .replace(QLatin1String("://"), QLatin1String("://bob:SITEPW@"));

    std::unique_ptr<Transfer> other;
    if (lane) { // made before the session's first fetch, as a run makes its lanes
        other = std::make_unique<Transfer>();
        other->shareConnectionsOf(*m_transfer);
        other->setConnectionOptions(options);
    }
    m_transfer->startSession();
    fetch(url);
    QCOMPARE(m_reason, reason);
    if (!reason.isEmpty())
        return;
    if (lane) {
        std::swap(m_transfer, other);
        fetch(url);
        std::swap(m_transfer, other);
    } else {
        fetch(url);
    }
    m_transfer->startSession();
    fetch(url);
    QVERIFY(m_ok);
    const QList<TestHttpServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(headerOf(requests.at(i).headers, header),
                 QByteArray(sent.at(i)).replace("%1", hostPort()));
    // One connection (one TLS handshake) for the whole series, a new session included; a
    // proxy keeps or not its own connections to the server.
    if (route != QLatin1String("tinyproxy"))
        QCOMPARE(m_server->connectionCount(), 1);
}

void TestTransfer::shownAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("user and password") << "http://bob:SITEPW@x.org/g/pic1.jpg" << "http://***@x.org/g/pic1.jpg";
    QTest::newRow("user only") << "https://bob@x.org:8080/p" << "https://***@x.org:8080/p";
    QTest::newRow("an @ in the password") << "http://bob:a@b@x.org/" << "http://***@x.org/";
    QTest::newRow("an @ in the path is no login") << "http://x.org/pic@2x.jpg?a=b@c" << "http://x.org/pic@2x.jpg?a=b@c";
    QTest::newRow("proxy text without a scheme") << "ann:S3CRET@proxy:3128" << "***@proxy:3128";
    QTest::newRow("no login") << "http://x.org/pic01.jpg" << "http://x.org/pic01.jpg";
    // clang-format on
}

// What the status, the log and the JSON show of an address: never its password.
void TestTransfer::shownAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    QCOMPARE(TransferRules::hideCredentials(address), shown);
}

QUILLOP_TEST_MAIN(TestTransfer)
#include "tst_transfer.moc"