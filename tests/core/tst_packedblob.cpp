/*
 * Checks PackedBlob by passing what pack makes to unpack and by giving unpack damaged input. A
 * blob is stored either raw or as a four-byte marker followed by a bzip2 stream; pack chooses the
 * form, and unpack recognises it by the marker. unpack returns an optional, and an empty one means
 * that the blob was refused, which differs from a blob that unpacks to no bytes.
 */
#include <core/packedblob.h>

#include <QRandomGenerator>
#include <QtTest>

class TestPackedBlob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smallStaysRaw();
    void compressibleIsPacked();
    void roundTrip_data();
    void roundTrip();
    void damagedPackedBlobIsRefused_data();
    void damagedPackedBlobIsRefused();
    void unpackedSizeIsBounded_data();
    void unpackedSizeIsBounded();
};

void TestPackedBlob::smallStaysRaw()
{
    const QByteArray ten("0123456789");
    QCOMPARE(PackedBlob::pack(ten), ten);
    QCOMPARE(PackedBlob::unpack(ten).value(), ten);
    // Fewer than four bytes cannot carry the marker: they are raw.
    QCOMPARE(PackedBlob::unpack(QByteArray("\xFE\xFF", 2)).value(), QByteArray("\xFE\xFF", 2));
}

void TestPackedBlob::compressibleIsPacked()
{
    const QByteArray text = QByteArray("<p>Стаття 12. Порядок набрання чинності.</p>\r\n").repeated(5000);
    const QByteArray packed = PackedBlob::pack(text);
    QVERIFY(packed.size() < text.size());
    // The literal is split after the marker because a hex escape takes in every hex digit that
    // follows, and the "B" of "BZh2" is one.
    QVERIFY(packed.startsWith(QByteArray("\xFE\xFF\xFF\xFF" "BZh2", 8))); // the -2 marker, then bzip2 with 200 000-byte blocks
}

void TestPackedBlob::roundTrip_data()
{
    QTest::addColumn<QByteArray>("raw");
    QByteArray noise(140001, Qt::Uninitialized);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator rng(1);
    for (char &c : noise) {
        c = char(rng.bounded(256));
    }
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text 2 MB") << QByteArray("Текст документа, рядок ").repeated(90000);
    QTest::newRow("noise stays raw") << noise;
    // A packed size just over 140 000 bytes: the size at which the old reader changed its chunk size.
    QByteArray mixed = noise + QByteArray(600000, 'a');
    // The noise does not shrink and the run of 600 000 letters packs to almost nothing, so the
    // whole is worth packing and its packed size ends up just above that of the noise.
    QTest::newRow("packed over 140001") << mixed;
}

void TestPackedBlob::roundTrip()
{
    QFETCH(QByteArray, raw);
    const QByteArray stored = PackedBlob::pack(raw);
    const std::optional<QByteArray> back = PackedBlob::unpack(stored);
    QVERIFY(back.has_value());
    // The sizes are compared first because QCOMPARE prints both numbers on failure; the contents,
    // up to megabytes, are only checked for equality.
    QCOMPARE(back->size(), raw.size());
    QVERIFY(*back == raw);
}

void TestPackedBlob::damagedPackedBlobIsRefused_data()
{
    QTest::addColumn<QByteArray>("stored");
    const QByteArray packed = PackedBlob::pack(QByteArray("Закон України ").repeated(3000));
    // The cases below damage a packed blob, so the sample must really have been packed.
    QVERIFY(PackedBlob::isPacked(packed));
    QByteArray flipped = packed;
    // XOR with a non-zero value changes the byte whatever it was. The middle lies inside the
    // compressed data, so the marker and the bzip2 header stay intact.
    flipped[packed.size() / 2] = char(flipped[packed.size() / 2] ^ 0x55);
    QTest::newRow("truncated") << packed.left(packed.size() / 2);
    QTest::newRow("corrupt") << flipped;
    QTest::newRow("marker only") << QByteArray("\xFE\xFF\xFF\xFF", 4);
    QTest::newRow("not bzip2") << QByteArray("\xFE\xFF\xFF\xFFhello world");
}

void TestPackedBlob::damagedPackedBlobIsRefused()
{
    QFETCH(QByteArray, stored);
    QVERIFY(!PackedBlob::unpack(stored).has_value());
}

void TestPackedBlob::unpackedSizeIsBounded_data()
{
    QTest::addColumn<qsizetype>("rawSize");
    QTest::addColumn<bool>("accepted");
    // The bound itself is still accepted; refusal begins one byte above it.
    QTest::newRow("at the bound") << PackedBlob::MaxUnpackedSize << true;
    QTest::newRow("one byte over") << PackedBlob::MaxUnpackedSize + 1 << false;
}

void TestPackedBlob::unpackedSizeIsBounded()
{
    QFETCH(qsizetype, rawSize);
    QFETCH(bool, accepted);
    // A run of one letter packs to a few hundred bytes: the kind of blob that asks a reader to
    // unpack gigabytes.
    const QByteArray stored = PackedBlob::pack(QByteArray(rawSize, 'a'));
    // pack sets no bound of its own: it packs the oversized array too, and the refusal comes from
    // unpack.
    QVERIFY(PackedBlob::isPacked(stored));
    QVERIFY(stored.size() < 100000);
    const std::optional<QByteArray> back = PackedBlob::unpack(stored);
    QCOMPARE(back.has_value(), accepted);
    if (accepted) {
        QCOMPARE(back->size(), rawSize);
    }
}

QTEST_GUILESS_MAIN(TestPackedBlob)
#include "tst_packedblob.moc"
