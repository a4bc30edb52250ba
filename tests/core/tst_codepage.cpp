// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "files/Cp1251.h"
#include "support/Cp1251Reference.h"

using namespace tabloved;

// Checks the conversion between QString and the one-byte code page in both directions.
// FitsCodePage, FromCodePage and ToCodePage have to agree: a text that fits survives writing and
// reading, and one that does not fit loses characters to the substitute byte.
class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void fitsCodePageTellsWhatTheFilesCanHold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Russian") << QStringLiteral("Ёжик в тумане, Калининград") << true;
        // Neither sign is a letter, but Windows-1251 has a byte for both, so a test for Cyrillic
        // and ASCII alone would refuse them wrongly.
        QTest::newRow("numero and euro signs") << QStringLiteral("№ 5 €") << true;
        QTest::newRow("Latin with accent") << QStringLiteral("Café") << false;
        QTest::newRow("Chinese") << QStringLiteral("北京") << false;
        QTest::newRow("emoji") << QStringLiteral("Гол \U0001F600") << false;
    }

    void fitsCodePageTellsWhatTheFilesCanHold() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(FitsCodePage(text), fits);
    }

    void everyByteReadsAndWritesBackUnchanged() {
        QByteArray bytes;
        // All 256 values are used, among them 0x98, to which Windows-1251 assigns no character. It
        // too must become one character and come back as the same byte, or a file would change by
        // being read and saved.
        for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
        const QString text = FromCodePage(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(ToCodePage(text), bytes);
        QVERIFY(FitsCodePage(text));
    }

    // The table in the source is the system's own code page: every byte reads
    // as the system reads it, every character is written as the system writes
    // it, and what the system cannot write does not fit.
    void tableAgreesWithTheSystemsCodePage() {
        qInfo() << "checked against" << reference::Name();
        // The reference answers with an optional. Each byte must have a character there, and the
        // failure message gives the byte in hexadecimal.
        for (int byte = 0; byte < 256; ++byte) {
            const auto expected = reference::CharOf(static_cast<unsigned char>(byte));
            QVERIFY2(expected, qPrintable(QString::number(byte, 16)));
            QCOMPARE(FromCodePage(QByteArray(1, static_cast<char>(byte))),
                     QString(QChar(*expected)));
        }
        // Goes through the 16-bit units one by one; 0 has its own row in the table of substitutes
        // below.
        for (int unit = 1; unit < 65536; ++unit) {
            // Surrogates are halves of a character and stand for nothing alone. Their handling is
            // tested below.
            if (unit >= 0xD800 && unit < 0xE000) continue;
            const QString text(QChar(static_cast<char16_t>(unit)));
            const auto expected = reference::ByteOf(static_cast<char16_t>(unit));
            QVERIFY2(FitsCodePage(text) == expected.has_value(),
                     qPrintable(QString::number(unit, 16)));
            if (expected) QCOMPARE(ToCodePage(text), QByteArray(1, static_cast<char>(*expected)));
        }
    }

    // A character the code page lacks is written as byte 0x1A, one per
    // character, as the files written before have it.
    void missingCharactersBecomeOneSubstituteEach_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("Latin with accent") << QStringLiteral("Café") << QByteArray("Caf\x1A");
        QTest::newRow("Chinese") << QStringLiteral("北京") << QByteArray("\x1A\x1A");
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("Гол \U0001F600!") << QByteArray("\xC3\xEE\xEB \x1A!");
        // The literal is split because "a" is a hexadecimal digit: written together, \x1Aa would
        // be read as one longer escape.
        QTest::newRow("lone high surrogate") << (QString(QChar(0xD83D)) + QStringLiteral("a")) << QByteArray("\x1A" "a");
        QTest::newRow("lone low surrogate") << (QStringLiteral("a") + QChar(0xDE00)) << QByteArray("a\x1A");
        // The byte is given by count, since a QByteArray made from a C string would end before the
        // NUL.
        QTest::newRow("NUL is byte 0") << QString(QChar(0)) << QByteArray(1, '\0');
        // clang-format on
    }

    void missingCharactersBecomeOneSubstituteEach() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToCodePage(text), bytes);
    }

    void russianLettersAreSingleBytes() {
        // ё lies apart from the run of letters that ends with я at 0xFF, so it checks a separate
        // entry of the table. 0xFF also shows whether a signed char is handled properly.
        QCOMPARE(ToCodePage(QStringLiteral("Аяё")), QByteArray("\xC0\xFF\xB8"));
        QCOMPARE(FromCodePage("\xC0\xFF\xB8"), QStringLiteral("Аяё"));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
