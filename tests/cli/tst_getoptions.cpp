#include "DryRun.h"
#include "GetOptions.h"
#include "RunSettings.h"
#include "TestEnvironment.h"

#include <QtTest>

// The pure parts of the command line: the attempts a dry run plans, how a proxy is read.
class TestGetOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dryRunWalk_data();
    void dryRunWalk();
    void proxy_data();
    void proxy();
    void manualAndCompletionFollowTheOptions();
};

void TestGetOptions::dryRunWalk_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("numberMode");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("maxDownloads"); // 0: a single fetch
    QTest::addColumn<QString>("walk");     // first and last counter and the count
    QTest::addColumn<QString>("end");      // the start of the end text

    const auto row = [](const char *name, const char *counter, bool numbers, int increment, int max,
                        const char *walk, const char *end) {
        QTest::newRow(name) << QString::fromUtf8(counter) << numbers << increment << max
                            << QString::fromUtf8(walk) << QString::fromUtf8(end);
    };
    row("single fetch", "017", true, 1, 0, "017 017 1", "one attempt");
    row("step over the end", "01-20", true, 3, 100, "01 19 7", "the end of the range");
    row("from minus five", "-5-5", true, 1, 100, "-5 5 11", "the end of the range, after 11");
    row("cut by max_downloads", "01-20", true, 1, 5, "01 05 5", "max_downloads, after 5");
    row("no range, up to max_downloads", "7", true, 2, 3, "7 11 3", "max_downloads");
    row("up to the last letter", "X", false, 1, 100, "X Z 3", "the last letter");
    row("up to the counter's limit", "32766", true, 1, 100, "32766 32767 2",
        "the next counter 32768");
    row("unreachable", "20-01", true, 1, 100, "",
        "the range \"20-01\" cannot be reached with increment 1");
}

void TestGetOptions::dryRunWalk()
{
    QFETCH(QString, counter);
    QFETCH(bool, numberMode);
    QFETCH(int, increment);
    QFETCH(int, maxDownloads);
    QFETCH(QString, walk);
    QFETCH(QString, end);

    RunSettings settings;
    settings.is_number_mode = numberMode;
    settings.increment = qint16(increment);
    settings.isMultiple = maxDownloads > 0;
    settings.max_downloads = qint16(maxDownloads);
    const DryRun::Walk planned = DryRun::walk(counter, settings);
    const QStringList &c = planned.counters;
    QCOMPARE(c.isEmpty() ? QString()
                         : QStringLiteral("%1 %2 %3").arg(c.first(), c.last()).arg(c.size()),
             walk);
    QVERIFY2(planned.end.startsWith(end), qPrintable(planned.end));
}

void TestGetOptions::proxy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("socks5");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host"); // empty: refused
    QTest::addColumn<int>("port");

    const auto row = [](const char *text, bool socks5, const char *user, const char *password,
                        const char *host, int port) {
        QTest::newRow(text) << QString::fromUtf8(text) << socks5 << QString::fromUtf8(user)
                            << QString::fromUtf8(password) << QString::fromUtf8(host) << port;
    };
    row("proxy.lan:3128", false, "", "", "proxy.lan", 3128);
    row("http://proxy.lan:8080", false, "", "", "proxy.lan", 8080);
    row("socks5://me:s3cret@10.0.0.1:1080", true, "me", "s3cret", "10.0.0.1", 1080);
    row("SOCKS5://[::1]:65535", true, "", "", "[::1]", 65535);
    row("proxy.lan", false, "", "", "", 0);
    row("proxy.lan:0", false, "", "", "", 0);
    row("proxy.lan:65536", false, "", "", "", 0);
    row("ftp://proxy.lan:21", false, "", "", "", 0);
    row("me@proxy.lan:3128", false, "me", "", "proxy.lan", 3128); // the password comes apart
    row("me:S3CRET@proxy.lan:0", false, "", "", "", 0);
}

void TestGetOptions::proxy()
{
    QFETCH(QString, text);
    QFETCH(bool, socks5);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, host);
    QFETCH(int, port);

    QString why;
    const std::optional<GetOptions::Proxy> proxy = GetOptionsParser::parseProxy(text, &why);
    QCOMPARE(proxy.has_value(), !host.isEmpty());
    QCOMPARE(why.isEmpty(), proxy.has_value());
    QVERIFY2(!why.contains(QLatin1String("S3CRET")), qPrintable(why));
    if (!proxy)
        return;
    QCOMPARE(proxy->type == ConnectionOptions::ProxyType::Socks5, socks5);
    QCOMPARE(proxy->user, user);
    QCOMPARE(proxy->password, password);
    QCOMPARE(proxy->host, host);
    QCOMPARE(proxy->port, port);
}

// The manual page and the bash completion are written by hand; every option the command
// line takes must stand in both, in the help's order in the manual, and an option that takes
// a value must be one the completion knows to complete after.
void TestGetOptions::manualAndCompletionFollowTheOptions()
{
    const QString source = qEnvironmentVariable("QUILLOP_SOURCE_DIR");
    QFile manualFile(source + QStringLiteral("/packaging/quillop.1.in"));
    QFile completionFile(source + QStringLiteral("/packaging/quillop.bash-completion"));
    QVERIFY(manualFile.open(QIODevice::ReadOnly) && completionFile.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(manualFile.readAll());
    const QString completion = QString::fromUtf8(completionFile.readAll());
    static const QRegularExpression optionLine(QStringLiteral("^  --([a-z-]+)( [A-Z]+)?"),
                                               QRegularExpression::MultilineOption);
    qsizetype lastAt = 0;
    for (const QRegularExpressionMatch &m : optionLine.globalMatch(GetOptionsParser::helpText())) {
        const QString name = m.captured(1);
        const QRegularExpression inManual(
            QRegularExpression::escape(QStringLiteral("--") + name)
                .replace(QStringLiteral("\\-"), QStringLiteral("\\\\\\-")) +
            QStringLiteral("(?![\\\\a-z])"));
        const qsizetype at = manual.indexOf(inManual, lastAt + 1);
        QVERIFY2(at > lastAt,
                 qPrintable(name + QStringLiteral(": not in the manual page's order")));
        lastAt = at;
        const QRegularExpression listed(QStringLiteral("[' ]--%1[ \n|')]").arg(name));
        QVERIFY2(completion.count(listed) >= (m.hasCaptured(2) ? 2 : 1),
                 qPrintable(name + QStringLiteral(": not in the completion")));
    }
    QVERIFY(lastAt > 0);
}

QUILLOP_TEST_MAIN(TestGetOptions)
#include "tst_getoptions.moc"
