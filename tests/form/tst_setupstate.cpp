/*
 * Tests the set-up's text form in both directions: writeSetup turns a SetupState into "key=value"
 * pairs joined by "&", and parseSetup reads such text back into a SetupState plus a list of
 * messages about what it ignored. Most checks compare the parsed state through its written text,
 * so one byte string describes a whole expected set-up. Fixed rows pin down the written form, the
 * rounding onto the controls' grids, clamping, and each kind of malformed, repeated, overlong or
 * binary input. Seeded random set-ups and random texts check that every written set-up reads back
 * unchanged and that the reader's result always stays in range.
 */
#include "setupstate.h"

#include <QtTest>

#include <random>
#include <string>

// The set-up as text: what the writer writes, that reading it gives back the same set-up, and
// how the reader treats every kind of bad input a link or a command line can bring.
class TestSetupState : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot adds rows; QtTest then runs the slot of the same name once per row, fetching
    // the columns with QFETCH.
    void startSetup();
    void written_data();
    void written();
    void randomRoundTrips();
    void read_data();
    void read();
    void repeated_data();
    void repeated();
    void overlong();
    void summary();
    void randomTexts();
};

namespace {

// Passes the size explicitly, so embedded NUL bytes (the "NUL byte" row) reach parseSetup instead
// of ending the text early.
std::string bytes(const QByteArray& text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// The inverse of bytes, so written text can be compared and printed as a QByteArray by QCOMPARE.
QByteArray qbytes(const std::string& text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A set-up whose every field differs from the start.
SetupState changedEverywhere() {
    SetupState s;
    s.eccentricity = 1;
    s.time = 10000;
    s.speed = 250;
    s.running = true;
    // The start has all seven of these boxes checked and projection off, so each is flipped here.
    s.cP = s.cWny = s.cKB = s.cP1 = s.cWM = s.cP2 = s.cWE = false;
    s.cPrj = true;
    s.plot = true;
    s.palette = &palette::kProjector;
    s.language = &texts::kEnglish;
    return s;
}

// Draws every field across the whole range a written set-up can hold: eccentricity 0..9999, time
// 0..10000, speed 1..250, each flag 0 or 1.
SetupState randomSetup(std::mt19937& random) {
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SetupState s;
    s.eccentricity = between(0, 9999);
    s.time = between(0, 10000);
    s.speed = between(1, 250);
    for (bool* flag : {&s.running, &s.cP, &s.cWny, &s.cKB, &s.cP1, &s.cWM, &s.cP2, &s.cWE,
                       &s.cPrj, &s.plot})
        *flag = between(0, 1) == 1;
    // Only two palettes and two languages are drawn, the ones the tests name.
    s.palette = between(0, 1) ? &palette::kProjector : &palette::kStandard;
    s.language = between(0, 1) ? &texts::kEnglish : &texts::kGerman;
    return s;
}

// Accepts only bytes 0x20 to 0x7e; the unsigned cast makes a byte such as 0xff count as 255
// instead of a negative char, so it fails the upper test.
bool allPrintable(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    }
    return true;
}

} // namespace

void TestSetupState::startSetup() {
    // The window as Form_Load leaves it.
    const SetupState s;
    QCOMPARE(s.eccentricity, 6000);
    QCOMPARE(s.time, 1000);
    QCOMPARE(s.speed, 100);
    QVERIFY(!s.running);
    QVERIFY(s.cP && s.cWny && s.cKB && s.cP1 && s.cWM && s.cP2 && s.cWE);
    QVERIFY(!s.cPrj);
    QCOMPARE(s.palette, &palette::kStandard);
    QCOMPARE(s.language, &texts::kGerman);
}

// "which" selects the set-up that written() builds; "text" is exactly what writeSetup must produce
// for it.
void TestSetupState::written_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("text");

    // The start writes only e and M; the other fields are left out while they hold their start
    // values.
    QTest::newRow("start") << 0 << QByteArray("e=0.6&M=36");
    QTest::newRow("lowest positions") << 1 << QByteArray("e=0&M=0&speed=1");
    QTest::newRow("highest positions") << 2 << QByteArray("e=0.9999&M=360&speed=250");
    // Eccentricity 1 writes as e=0.0001 and time 1 as M=0.036, so a step of e is 1/10000 and a
    // step of M is 0.036, making 10000 steps 360.
    QTest::newRow("finest steps") << 3 << QByteArray("e=0.0001&M=0.036");
    QTest::newRow("everything changed")
        << 4
        << QByteArray("e=0.0001&M=360&speed=250&run=1&planet=0&angleNu=0&circle=0&planet1=0"
                      "&angleM=0&planet2=0&angleE=0&projection=1&plot=1&palette=projector&lang=en");
}

// Builds the set-up for the row, then checks the written text and that this text reads back to the
// same set-up with no message.
void TestSetupState::written() {
    QFETCH(int, which);
    QFETCH(QByteArray, text);
    SetupState s;
    if (which == 1) {
        s.eccentricity = 0;
        s.time = 0;
        s.speed = 1;
    } else if (which == 2) {
        s.eccentricity = 9999;
        s.time = 10000;
        s.speed = 250;
    } else if (which == 3) {
        s.eccentricity = 1;
        s.time = 1;
    } else if (which == 4) {
        s = changedEverywhere();
    }
    QCOMPARE(qbytes(writeSetup(s)), text);
    const ParsedSetup back = parseSetup(bytes(text));
    QVERIFY(back.ignored.empty());
    QVERIFY(back.state == s);
}

// The fixed seed repeats the same 20000 set-ups on every run, and a failure prints the text that
// did not survive the round trip.
void TestSetupState::randomRoundTrips() {
    std::mt19937 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        const SetupState s = randomSetup(random);
        const std::string text = writeSetup(s);
        const ParsedSetup back = parseSetup(text);
        if (!(back.state == s) || !back.ignored.empty())
            QFAIL(qPrintable(QStringLiteral("no round trip: ") + QString::fromStdString(text)));
    }
}

// Each row gives an input text, the expected set-up as written text, how many messages it yields,
// and a piece of the first message.
void TestSetupState::read_data() {
    QTest::addColumn<QByteArray>("text");
    // The set-up read, as the writer writes it.
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("ignored");
    // Part of the first message.
    QTest::addColumn<QByteArray>("says");

    const QByteArray start("e=0.6&M=36");
    // Where the text comes from.
    QTest::newRow("empty") << QByteArray() << start << 0 << QByteArray();
    QTest::newRow("fragment") << QByteArray("#e=0.9") << QByteArray("e=0.9&M=36") << 0
                              << QByteArray();
    // Only the part after "#" is read; the query "x=1" before it produces no message.
    QTest::newRow("whole link")
        << QByteArray("file:///home/a/index.html?x=1#e=0.9&M=0") << QByteArray("e=0.9&M=0") << 0
        << QByteArray();
    QTest::newRow("query") << QByteArray("?e=0.9") << QByteArray("e=0.9&M=36") << 0
                           << QByteArray();
    QTest::newRow("empty pairs") << QByteArray("&&e=0.9&&") << QByteArray("e=0.9&M=36") << 0
                                 << QByteArray();
    // The escapes are undone before key and value are read, as the expected set-up with e=0.9 and
    // M=36 shows.
    QTest::newRow("percent-encoded") << QByteArray("%65=0%2E9&M=3%36")
                                     << QByteArray("e=0.9&M=36") << 0 << QByteArray();

    // Numbers onto the grids.
    QTest::newRow("decimal comma") << QByteArray("e=0,9") << QByteArray("e=0.9&M=36") << 0
                                   << QByteArray();
    // 0.12346 is 1234.6 steps of 0.0001, which rounds to 1235 and writes as 0.1235.
    QTest::newRow("e rounded to a step") << QByteArray("e=0.12346")
                                         << QByteArray("e=0.1235&M=36") << 0 << QByteArray();
    // 40 degrees is 40 / 0.036 = 1111.1 steps, which rounds to 1111 and writes as 1111 * 0.036 =
    // 39.996.
    QTest::newRow("M rounded to a step") << QByteArray("M=40") << QByteArray("e=0.6&M=39.996")
                                         << 0 << QByteArray();
    QTest::newRow("sign and bare fraction") << QByteArray("e=+.5&M=-0")
                                            << QByteArray("e=0.5&M=0") << 0 << QByteArray();
    // Speed is a whole number, so 2.4 rounds to 2.
    QTest::newRow("speed rounded") << QByteArray("speed=2.4") << QByteArray("e=0.6&M=36&speed=2")
                                   << 0 << QByteArray();

    // Out of range: clamped to the nearest end.
    QTest::newRow("e=1") << QByteArray("e=1") << QByteArray("e=0.9999&M=36") << 1
                         << QByteArray("e=1: out of range, 0.9999 used");
    // 0.99996 is below 1 but rounds to 10000 steps, one past the top of 9999, so it is clamped and
    // reported.
    QTest::newRow("e rounds past the end") << QByteArray("e=0.99996")
                                           << QByteArray("e=0.9999&M=36") << 1
                                           << QByteArray("out of range");
    QTest::newRow("e negative") << QByteArray("e=-0.5") << QByteArray("e=0&M=36") << 1
                                << QByteArray("out of range, 0 used");
    QTest::newRow("M beyond a turn") << QByteArray("M=400") << QByteArray("e=0.6&M=360") << 1
                                     << QByteArray("out of range, 360 used");
    QTest::newRow("speed 0") << QByteArray("speed=0") << QByteArray("e=0.6&M=36&speed=1") << 1
                             << QByteArray("out of range, 1 used");
    // A number far too big for any integer still counts as a number and is clamped to 250, not
    // reported as unreadable.
    QTest::newRow("speed huge") << QByteArray("speed=99999999999999999999999999999")
                                << QByteArray("e=0.6&M=36&speed=250") << 1
                                << QByteArray("out of range, 250 used");

    // Malformed values: ignored, the rest applies.
    for (const char* bad : {"abc", "1e5", "0x1", "inf", "nan", "0.5.5", "--1", " 0.5", "0.5 ",
                            ".", "+", "1,2,3", "0.5e"}) {
        // Each bad e is rejected on its own while M=72 still applies; exponents, hex, inf, nan,
        // spaces and stray signs or dots all count as not a number.
        QTest::newRow(qPrintable(QStringLiteral("e=") + QLatin1String(bad)))
            << (QByteArray("e=") + bad + "&M=72") << QByteArray("e=0.6&M=72") << 1
            << QByteArray(": not a number");
    }
    // An empty value and a missing "=" are told apart: the second message quotes the whole piece.
    QTest::newRow("no value") << QByteArray("e=&M=72") << QByteArray("e=0.6&M=72") << 1
                              << QByteArray("e=: no value");
    QTest::newRow("no equals sign") << QByteArray("e&M=72") << QByteArray("e=0.6&M=72") << 1
                                    << QByteArray("\"e\": no value");
    // A 40-digit fraction is rejected as too long rather than rounded, so e keeps its start value.
    QTest::newRow("value too long")
        << (QByteArray("e=0.") + QByteArray(40, '1')) << start << 1 << QByteArray("too long");
    // Flags take only 0 or 1; the valid circle=0 beside the bad planet value still applies.
    QTest::newRow("flag not 0 or 1") << QByteArray("planet=yes&circle=0")
                                     << QByteArray("e=0.6&M=36&circle=0") << 1
                                     << QByteArray("planet=yes: neither 0 nor 1");
    QTest::newRow("flag 2") << QByteArray("run=2") << start << 1 << QByteArray("neither");
    // plot=1 is written back, plot=0 is the start and so is left out.
    QTest::newRow("diagram open") << QByteArray("plot=1") << QByteArray("e=0.6&M=36&plot=1") << 0
                                  << QByteArray();
    QTest::newRow("diagram closed") << QByteArray("plot=0") << start << 0 << QByteArray();
    QTest::newRow("diagram yes") << QByteArray("plot=yes&e=0.7") << QByteArray("e=0.7&M=36") << 1
                                 << QByteArray("plot=yes: neither 0 nor 1");

    // Keys.
    QTest::newRow("unknown key") << QByteArray("foo=1&e=0.9") << QByteArray("e=0.9&M=36") << 1
                                 << QByteArray("\"foo\": unknown key");
    QTest::newRow("keys are case-sensitive") << QByteArray("E=0.9") << start << 1
                                             << QByteArray("unknown key");
    QTest::newRow("empty key") << QByteArray("=5") << start << 1 << QByteArray("unknown key");
    QTest::newRow("duplicate: last counts") << QByteArray("e=0.5&e=0.7")
                                            << QByteArray("e=0.7&M=36") << 1
                                            << QByteArray("e: given more than once");
    QTest::newRow("reported once however often")
        << QByteArray("e=0.5&e=0.7&e=0.8") << QByteArray("e=0.8&M=36") << 1
        << QByteArray("more than once");
    // A malformed later value does not fall back to the earlier good one: e returns to the start,
    // with one message for the repeat and one for the value.
    QTest::newRow("bad later value: the start")
        << QByteArray("e=0.5&e=x") << start << 2 << QByteArray("more than once");

    // Palette and language: an unknown value means the default.
    QTest::newRow("projector") << QByteArray("palette=projector")
                               << QByteArray("e=0.6&M=36&palette=projector") << 0 << QByteArray();
    QTest::newRow("standard palette") << QByteArray("palette=standard") << start << 0
                                      << QByteArray();
    QTest::newRow("unknown palette") << QByteArray("palette=blue") << start << 1
                                     << QByteArray("unknown palette, standard used");
    // The same holds for palettes: an unknown last value gives the standard palette even after a
    // known one.
    QTest::newRow("unknown palette after a known one")
        << QByteArray("palette=projector&palette=blue") << start << 2
        << QByteArray("more than once");
    QTest::newRow("english") << QByteArray("lang=en") << QByteArray("e=0.6&M=36&lang=en") << 0
                             << QByteArray();
    QTest::newRow("german") << QByteArray("lang=de") << start << 0 << QByteArray();
    QTest::newRow("unknown language") << QByteArray("lang=fr&e=0.7") << QByteArray("e=0.7&M=36")
                                      << 1 << QByteArray("lang=fr: unknown language, de used");

    // Escapes and binary: reported with the bytes escaped, never echoed raw.
    QTest::newRow("broken escape at the end") << QByteArray("e=%") << start << 1
                                              << QByteArray("broken %-escape");
    QTest::newRow("short escape") << QByteArray("e=%4") << start << 1 << QByteArray("broken");
    QTest::newRow("escape not hex") << QByteArray("e=%zz") << start << 1 << QByteArray("broken");
    // %00 decodes to a control byte, which the reader reports as unreadable instead of broken.
    QTest::newRow("escaped control byte") << QByteArray("e=%00") << start << 1
                                          << QByteArray("unreadable characters");
    QTest::newRow("control byte") << QByteArray("e=0.9\x01&M=72") << QByteArray("e=0.6&M=72")
                                  << 1 << QByteArray("\"e=0.9\\x01\": unreadable");
    // The explicit length 11 keeps the NUL and what follows it; without it QByteArray would stop
    // at the NUL.
    QTest::newRow("NUL byte") << QByteArray("e=0.9\0&M=72", 11) << QByteArray("e=0.6&M=72") << 1
                              << QByteArray("\\x00");
    QTest::newRow("high bytes") << QByteArray("\xff\xfe=1&M=72") << QByteArray("e=0.6&M=72") << 1
                                << QByteArray("\\xff\\xfe");
    // The literal is split so the following "e" is not read as one more hex digit of the \x9f
    // escape.
    QTest::newRow("UTF-8 letters") << QByteArray("e=0.9&gr\xc3\xb6\xc3\x9f" "e=1")
                                   << QByteArray("e=0.9&M=36") << 1 << QByteArray("unreadable");
}

// Checks the set-up read, the number of messages, that the first one contains the expected words,
// and that every message is printable.
void TestSetupState::read() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, state);
    QFETCH(int, ignored);
    QFETCH(QByteArray, says);

    const ParsedSetup parsed = parseSetup(bytes(text));
    QCOMPARE(qbytes(writeSetup(parsed.state)), state);
    QCOMPARE(int(parsed.ignored.size()), ignored);
    if (ignored > 0) {
        // The failing message itself is printed when the check fails.
        QVERIFY2(qbytes(parsed.ignored.front()).contains(says), parsed.ignored.front().c_str());
        for (const std::string& message : parsed.ignored)
            QVERIFY2(allPrintable(message), message.c_str());
    }
}

void TestSetupState::repeated_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("state");
    // Every message, in order.
    QTest::addColumn<QStringList>("said");

    // The repeat message names only the key, whatever the values were.
    const QString twice = QStringLiteral("%1: given more than once, the last one counts");
    const QByteArray start("e=0.6&M=36");
    QTest::newRow("the last counts") << QByteArray("e=0.5&e=0.7") << QByteArray("e=0.7&M=36")
                                     << QStringList{twice.arg("e")};
    QTest::newRow("three times, said once")
        << QByteArray("e=0.5&e=0.7&e=0.8") << QByteArray("e=0.8&M=36") << QStringList{twice.arg("e")};
    // Messages follow the text's order: the repeat is reported when the second e is met, before
    // its own value's error.
    QTest::newRow("malformed last: the start")
        << QByteArray("e=0.5&e=abc") << start
        << QStringList{twice.arg("e"), QStringLiteral("e=abc: not a number")};
    QTest::newRow("malformed first, good last")
        << QByteArray("e=abc&e=0.5") << QByteArray("e=0.5&M=36")
        << QStringList{QStringLiteral("e=abc: not a number"), twice.arg("e")};
    QTest::newRow("other keys between")
        << QByteArray("e=0.5&M=72&e=x") << QByteArray("e=0.6&M=72")
        << QStringList{twice.arg("e"), QStringLiteral("e=x: not a number")};
    QTest::newRow("empty last") << QByteArray("M=72&M=") << start
                                << QStringList{twice.arg("M"), QStringLiteral("M=: no value")};
    QTest::newRow("broken escape last")
        << QByteArray("speed=5&speed=%zz") << start
        << QStringList{twice.arg("speed"), QStringLiteral("\"speed=%zz\": broken %-escape")};
    QTest::newRow("unreadable last")
        << QByteArray("run=1&run=1\x01") << start
        << QStringList{twice.arg("run"), QStringLiteral("\"run=1\\x01\": unreadable characters")};
    QTest::newRow("out of range last, clamped")
        << QByteArray("e=0.5&e=2") << QByteArray("e=0.9999&M=36")
        << QStringList{twice.arg("e"), QStringLiteral("e=2: out of range, 0.9999 used")};
    QTest::newRow("flag, bad last") << QByteArray("circle=0&circle=2") << start
                                    << QStringList{twice.arg("circle"),
                                                   QStringLiteral("circle=2: neither 0 nor 1")};
    // The last value equals the start, so the set-up is the start and only the repeat is reported.
    QTest::newRow("flag back to the start")
        << QByteArray("circle=0&circle=1") << start << QStringList{twice.arg("circle")};
    QTest::newRow("palette, unknown last")
        << QByteArray("palette=projector&palette=blue") << start
        << QStringList{twice.arg("palette"),
                       QStringLiteral("palette=blue: unknown palette, standard used")};
    QTest::newRow("language, back to the start")
        << QByteArray("lang=en&lang=de") << start << QStringList{twice.arg("lang")};
    QTest::newRow("language, another last")
        << QByteArray("lang=de&lang=en") << QByteArray("e=0.6&M=36&lang=en")
        << QStringList{twice.arg("lang")};
}

// Unlike read(), compares every message and their order exactly.
void TestSetupState::repeated() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, state);
    QFETCH(QStringList, said);

    const ParsedSetup parsed = parseSetup(bytes(text));
    QCOMPARE(qbytes(writeSetup(parsed.state)), state);
    QStringList messages;
    for (const std::string& message : parsed.ignored)
        messages << QString::fromStdString(message);
    QCOMPARE(messages, said);
}

void TestSetupState::overlong() {
    // Pairs within the limit apply; the rest, cut at a pair's end, is ignored with one message.
    std::string text = "e=0.9";
    // Repeated e pairs fill the text to just under kMaxSetupLength, so the M and speed pairs lie
    // past the limit and must not apply.
    while (text.size() < kMaxSetupLength - 4)
        text += "&e=0.9";
    text += "&M=72&speed=5";
    QVERIFY(text.size() > kMaxSetupLength);
    ParsedSetup parsed = parseSetup(text);
    QCOMPARE(parsed.state.eccentricity, 9000);
    QCOMPARE(parsed.state.time, 1000);
    QCOMPARE(parsed.state.speed, 100);
    QCOMPARE(int(parsed.ignored.size()), 2); // the repeated e, and the length
    // The length message comes before the repeated-e message in the list.
    QVERIFY(qbytes(parsed.ignored.front()).contains("longer than 1024"));

    // One huge binary blob: nothing applies, one message.
    std::string blob(1 << 20, '\0');
    // Fills a 1 MiB blob with varied bytes; replacing "&" and "#" leaves it one unbroken piece, so
    // no pair ends within the limit.
    for (std::size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>(i * 7 + 3);
    for (char& c : blob) {
        if (c == '&' || c == '#')
            c = 'x';
    }
    parsed = parseSetup(blob);
    QVERIFY(parsed.state == SetupState());
    QCOMPARE(int(parsed.ignored.size()), 1);
}

void TestSetupState::summary() {
    // An empty list gives an empty summary.
    QCOMPARE(ignoredSummary({}), std::string());
    QCOMPARE(ignoredSummary({"a", "b"}), std::string("ignored in the set-up: a; b"));
    // Eleven messages show the first eight and count the remaining three.
    const std::vector<std::string> many(11, "x");
    QCOMPARE(ignoredSummary(many),
             std::string("ignored in the set-up: x; x; x; x; x; x; x; x; and 3 more"));
}

void TestSetupState::randomTexts() {
    // Texts from the pieces a link is made of, and random bytes: the reader always ends with
    // a set-up on the controls' grids, its messages printable and short, and what it read
    // written back reads again to the same set-up without a message.
    static const char* const kPieces[] = {
        "e", "M", "speed", "run", "planet", "angleNu", "circle", "planet1", "angleM",
        "planet2", "angleE", "projection", "plot", "palette", "lang", "projector", "en", "de", "=",
        "=", "&", "&", "#", "?", "%", "%4", "%41", "0", "1", ".", ",", "-", "+", "9", "99999",
        "0.5", "360", "250", "e=", "M=", "x", " ", "\xc3\xa4", "\x7f", "\n"};
    // Fixed seed, so every run tests the same 30000 texts.
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> piece(0, int(std::size(kPieces)) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 30000; ++i) {
        std::string text;
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            // About one piece in sixteen is a random raw byte instead of a link piece.
            if (byte(random) < 16)
                text += static_cast<char>(byte(random));
            else
                text += kPieces[piece(random)];
        }
        const ParsedSetup parsed = parseSetup(text);
        const SetupState& s = parsed.state;
        const bool onGrids = s.eccentricity >= 0 && s.eccentricity <= 9999 && s.time >= 0 &&
                             s.time <= 10000 && s.speed >= 1 && s.speed <= 250;
        // Bounds the number of messages by the text's length plus one, and each message must stay
        // printable and under 120 characters.
        bool messagesFine = parsed.ignored.size() <= text.size() + 1;
        for (const std::string& message : parsed.ignored)
            messagesFine = messagesFine && allPrintable(message) && message.size() < 120;
        // Whatever was read, written back and read again must give the same set-up with no
        // message.
        const ParsedSetup again = parseSetup(writeSetup(s));
        if (!onGrids || !messagesFine || !(again.state == s) || !again.ignored.empty())
            QFAIL(qPrintable(QStringLiteral("text %1 (hex)").arg(QString::fromLatin1(
                qbytes(text).toHex()))));
    }
}

// Builds a main that runs these slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestSetupState)
#include "tst_setupstate.moc"
