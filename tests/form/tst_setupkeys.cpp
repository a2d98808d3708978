#include "commandline.h"
#include "setupkeys.h"

#include <QtTest>

// The set-up's key table as users meet it: the README's table of keys and the command line's
// usage are made from it, and every choice row reads back to what it stands for.
class TestSetupKeys : public QObject {
    Q_OBJECT

private slots:
    void readmeTable();
    void choiceRows_data();
    void choiceRows();
    void usageNamesEveryChoice();
};

namespace {
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

void TestSetupKeys::readmeTable() {
    // The table in the README is this one, to the letter: regenerate it from the code (paste
    // the message's table) when a key changes.
    QFile readme(QStringLiteral(KEPLER_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly | QIODevice::Text), KEPLER_README);
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    const qsizetype first = lines.indexOf(QStringLiteral("| Key | Value | Start |"));
    QVERIFY(first >= 0);
    QString table;
    for (qsizetype i = first; i < lines.size() && lines[i].startsWith(QLatin1Char('|')); ++i)
        table += lines[i] + QLatin1Char('\n');
    const QString generated = QString::fromStdString(setupkeys::markdownTable());
    QVERIFY2(table == generated, qPrintable(QStringLiteral("the README's table should be:\n") +
                                            generated));
}

void TestSetupKeys::choiceRows_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    for (const auto& row : setupkeys::palettes())
        QTest::newRow(row.code.data()) << QStringLiteral("palette") << q(row.code);
    for (const auto& row : setupkeys::languages())
        QTest::newRow(row.code.data()) << QStringLiteral("lang") << q(row.code);
}

// Each row's code reads as that row, writes back as its code, and is told apart from the
// others; the first row is the start.
void TestSetupKeys::choiceRows() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    const ParsedSetup parsed = parseSetup((key + QLatin1Char('=') + code).toStdString());
    QVERIFY(parsed.ignored.empty());
    const setupkeys::Key* k = setupkeys::find(key.toStdString());
    QVERIFY(k);
    QCOMPARE(q(setupkeys::valueText(*k, parsed.state)), code);
    const SetupState start;
    const bool isStart = setupkeys::valueText(*k, start) == code.toStdString();
    QCOMPARE(parsed.state == start, isStart);
    QVERIFY(setupkeys::codes(*k, "|").find(code.toStdString()) != std::string::npos);
}

void TestSetupKeys::usageNamesEveryChoice() {
    const QString usage = QString::fromStdString(commandLineUsage());
    for (const char* key : {"palette", "lang"}) {
        const setupkeys::Key* k = setupkeys::find(key);
        QVERIFY(k);
        const QString option =
            QStringLiteral("[--%1=%2]").arg(key).arg(q(setupkeys::codes(*k, "|")));
        QVERIFY2(usage.contains(option), qPrintable(usage));
    }
    for (const QString& line : usage.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 92, qPrintable(line));
}

QTEST_APPLESS_MAIN(TestSetupKeys)
#include "tst_setupkeys.moc"
