#include "CounterPlan.h"
#include "GetOptions.h"
#include "TestEnvironment.h"

#include <QtTest>

// The pure parts of the command line: how a counter becomes a plan, how a proxy is read.
class TestGetOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counterPlan_data();
    void counterPlan();
    void proxy_data();
    void proxy();
};

void TestGetOptions::counterPlan_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("numberMode");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count"); // attempts of a range; 0 for a single value, -1 refused

    const auto row = [](const char *name, const char *counter, bool numbers, int increment,
                        const char *first, int count) {
        QTest::newRow(name) << QString::fromUtf8(counter) << numbers << increment
                            << QString::fromUtf8(first) << count;
    };
    row("single number", "017", true, 1, "017", 0);
    row("a sign on a single number", "-5", true, 1, "-5", 0);
    row("numbers with their width", "01-20", true, 1, "01", 20);
    row("step over the end", "01-20", true, 3, "01", 7);
    row("downwards", "20-01", true, -1, "20", 20);
    row("from minus five to five", "-5-5", true, 1, "-5", 11);
    row("one value", "7-7", true, 0, "7", 1);
    row("letters", "A-F", false, 1, "A", 6);
    row("small letters", "a-z", false, 2, "a", 13);
    row("wrong direction", "20-01", true, 1, "20-01", -1);
    row("no step", "01-20", true, 0, "01-20", -1);
    row("mixed case", "a-F", false, 1, "a-F", -1);
    row("letters counted as numbers", "A-F", true, 1, "A-F", -1);
    row("numbers counted as letters", "1-5", false, 1, "1-5", -1);
}

void TestGetOptions::counterPlan()
{
    QFETCH(QString, counter);
    QFETCH(bool, numberMode);
    QFETCH(int, increment);
    QFETCH(QString, first);
    QFETCH(int, count);

    const CounterPlan plan = CounterPlanning::plan(counter, numberMode, qint16(increment));
    QCOMPARE(plan.first, first);
    QCOMPARE(plan.isRange, count != 0);
    QCOMPARE(plan.problem.isEmpty(), count >= 0);
    if (count > 0)
        QCOMPARE(plan.rangeCount, count);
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
    row("me@proxy.lan:3128", false, "", "", "", 0);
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
    if (!proxy)
        return;
    QCOMPARE(proxy->type == ConnectionOptions::ProxyType::Socks5, socks5);
    QCOMPARE(proxy->user, user);
    QCOMPARE(proxy->password, password);
    QCOMPARE(proxy->host, host);
    QCOMPARE(proxy->port, port);
}

QUILLOP_TEST_MAIN(TestGetOptions)
#include "tst_getoptions.moc"
