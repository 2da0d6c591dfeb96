/*
 * Checks how a base description is written to XML, read back or refused, and how a location string
 * becomes a path. Fields set in a TXMLBASEINFOType go out through serialize or write, and come
 * back through parse for bytes in memory or load for a file. Bad input must surface as
 * std::runtime_error from parse and load, while scan must leave a bad file out of its list. The
 * test functions share no state: those that need a file make their own temporary folder.
 */
#include <location/basedescription.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>
#include <sys/stat.h>

// Qt Test calls the private slots as test functions. A slot whose name ends in _data fills the
// rows for the slot named before that suffix, which then runs once per row, so the two must be
// renamed together.
class TestBaseDescription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writerBytes();
    void roundTrip_data();
    void roundTrip();
    void invalidFilesAreRefused_data();
    void invalidFilesAreRefused();
    void onlyRegularFilesOfBoundedSizeAreRead_data();
    void onlyRegularFilesOfBoundedSizeAreRead();
    void missingElementsReadEmpty();
    void locations_data();
    void locations();
};

void TestBaseDescription::writerBytes()
{
    TXMLBASEINFOType d;
    d.identification.id = QStringLiteral("B-1");
    d.identification.level = 3;
    d.description.name = QStringLiteral("База & <Нова>");
    d.description.info = QStringLiteral("Перший рядок\nДругий рядок");
    d.location.main = QStringLiteral("tv_main.dat");
    d.location.second = QStringLiteral("tv_second.dat");
    d.location.index = QStringLiteral("tv_index.dat");
    d.updating.prefix = QStringLiteral("p");
    // The layout is pinned byte for byte: & and < are escaped, a lone > stays bare, and each info
    // line ends with CRLF, the last one too. Two info lines therefore give two CRLFs and the end
    // of the document a third. There is no PUBLICKEY element because the key is unset.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BASEINFO><IDENTIFICATION><ID>B-1</ID><LEVEL>3</LEVEL></IDENTIFICATION>"
        "<DESCRIPTION><NAME>\xD0\x91\xD0\xB0\xD0\xB7\xD0\xB0 &amp; &lt;\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0></NAME><INFO>"
        "\xD0\x9F\xD0\xB5\xD1\x80\xD1\x88\xD0\xB8\xD0\xB9 \xD1\x80\xD1\x8F\xD0\xB4\xD0\xBE\xD0\xBA\r\n"
        "\xD0\x94\xD1\x80\xD1\x83\xD0\xB3\xD0\xB8\xD0\xB9 \xD1\x80\xD1\x8F\xD0\xB4\xD0\xBE\xD0\xBA\r\n"
        "</INFO></DESCRIPTION><LOCATION><MAIN>tv_main.dat</MAIN><SECOND>tv_second.dat</SECOND><INDEX>tv_index.dat</INDEX>"
        "</LOCATION><UPDATING><PREFIX>p</PREFIX></UPDATING></BASEINFO>\r\n";
    QCOMPARE(d.serialize(), expected);

    d.description.info.clear();
    const QByteArray oneLine = d.serialize();
    // Empty info adds no line end of its own, so only the CRLF that closes the document is left.
    QCOMPARE(oneLine.count("\r\n"), 1);
    QVERIFY(oneLine.endsWith("</BASEINFO>\r\n"));
    QVERIFY(oneLine.contains("<INFO></INFO>"));
}

// The rows hold text that the writer must escape or reshape. Where ]]> occurs, the > has to be
// escaped, since XML forbids that sequence in plain text, although writerBytes expects a lone > to
// stay bare.
void TestBaseDescription::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("publicKey");
    QTest::newRow("ampersand") << QStringLiteral("Закони & постанови") << QString() << QString();
    QTest::newRow("two lines") << QStringLiteral("База") << QStringLiteral("Рядок один\nРядок два") << QString();
    QTest::newRow("angle") << QStringLiteral("a < b > c") << QStringLiteral("x & y") << QString();
    QTest::newRow("publisher's key") << QStringLiteral("База") << QString()
                                     << QStringLiteral("q83vEjRWeJq83vEjRWeJq83vEjRWeJq83vEjRWeJq80=");
    // Values read from a description (a character reference, an escaped ">") are written back when
    // a base's folder is confirmed.
    QTest::newRow("end of a CDATA section") << QStringLiteral("[[a]]> b") << QStringLiteral("x]]>y\n]]>") << QString();
    // An XML parser turns a raw CR or CRLF into a single LF, so a carriage return survives only as
    // a character reference. The three in this info must also stay distinct from the CRLFs that
    // the writer itself puts at line ends.
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("x\ry\r\nz\r") << QString();
}

void TestBaseDescription::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, info);
    QFETCH(QString, publicKey);
    QTemporaryDir dir;
    TXMLBASEINFOType d;
    d.updating.publicKey = publicKey;
    d.identification.id = QStringLiteral("ID-7");
    d.identification.level = -2;
    d.description.name = name;
    d.description.info = info;
    d.location.main = QStringLiteral("#db.example:/srv/tv_main.dat");
    const QString path = dir.filePath(QStringLiteral("base.xml"));
    QVERIFY(d.write(path));
    const TXMLBASEINFOType back = TXMLBASEINFOType::load(path);
    QCOMPARE(back.description.name, name);
    // The writer ends the last info line with CRLF, so load has to drop that line end again or two
    // lines would come back as three.
    QCOMPARE(back.description.info, info);
    QCOMPARE(back.identification.level, -2);
    QCOMPARE(back.location.main, d.location.main);
    QCOMPARE(back.updating.publicKey, publicKey);
    QCOMPARE(d.serialize().contains("PUBLICKEY"), !publicKey.isEmpty());
}

// The last four rows are well-formed XML, so only the name of the root or the level can get them
// refused.
void TestBaseDescription::invalidFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("malformed") << QByteArray("<BASEINFO><IDENTIFICATION><ID>x</ID>");
    QTest::newRow("other root") << QByteArray("<BASE><IDENTIFICATION><ID>x</ID><LEVEL>1</LEVEL></IDENTIFICATION></BASE>");
    QTest::newRow("no level") << QByteArray("<BASEINFO><IDENTIFICATION><ID>x</ID></IDENTIFICATION></BASEINFO>");
    QTest::newRow("empty level") << QByteArray("<BASEINFO><IDENTIFICATION><ID>x</ID><LEVEL></LEVEL></IDENTIFICATION></BASEINFO>");
    QTest::newRow("text level") << QByteArray("<BASEINFO><IDENTIFICATION><ID>x</ID><LEVEL>one</LEVEL></IDENTIFICATION></BASEINFO>");
}

void TestBaseDescription::invalidFilesAreRefused()
{
    QFETCH(QByteArray, xml);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, TXMLBASEINFOType::parse(xml));
}

void TestBaseDescription::onlyRegularFilesOfBoundedSizeAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a description") << "file" << true;
    QTest::newRow("a description of 1 MiB") << "padded to the bound" << true;
    QTest::newRow("a description over 1 MiB") << "padded over the bound" << false;
    QTest::newRow("a pipe") << "fifo" << false;
    QTest::newRow("a link to an endless device") << "link to /dev/zero" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("missing") << "missing" << false;
}

void TestBaseDescription::onlyRegularFilesOfBoundedSizeAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.xml"));
    const QByteArray xml("<BASEINFO><IDENTIFICATION><ID>B</ID><LEVEL>1</LEVEL></IDENTIFICATION></BASEINFO>");
    const qint64 bound = 1024 * 1024;
    if (kind == QLatin1String("file") || kind.startsWith(QLatin1String("padded"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The plain file gets no padding; the others are filled to 1048576 or 1048577 bytes.
        // Spaces after the root element are legal XML, so only the size separates the accepted row
        // from the refused one.
        const qint64 size = kind == QLatin1String("file") ? xml.size() : kind.endsWith(QLatin1String("over the bound")) ? bound + 1 : bound;
        file.write(xml + QByteArray(size - xml.size(), ' '));
    } else if (kind == QLatin1String("fifo")) {
        // Nobody writes to it: reading it whole would wait for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("link to /dev/zero")) {
        // Following the link leads to a character device whose data never ends, so it has to be
        // refused by its type before a read to the end is tried.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("base.xml")));
    }
    QElapsedTimer clock;
    // Started once the entry is prepared, so only loading and scanning count towards the limit.
    // The kind "missing" matches no branch above and leaves the folder empty.
    clock.start();
    if (accepted) {
        QCOMPARE(TXMLBASEINFOType::load(path).identification.id, QStringLiteral("B"));
    } else {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TXMLBASEINFOType::load(path));
        // Refused at once, and nothing is offered for choice either.
        QVERIFY(TXMLBASEINFOType::scan(dir.path(), false).isEmpty());
    }
    QVERIFY(clock.elapsed() < 5000);
}

void TestBaseDescription::missingElementsReadEmpty()
{
    // An empty ID and absent DESCRIPTION, LOCATION and UPDATING sections are accepted and read as
    // empty strings. Spaces around the level are ignored, so " 4 " gives 4.
    const TXMLBASEINFOType d = TXMLBASEINFOType::parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BASEINFO><IDENTIFICATION><ID></ID><LEVEL> 4 </LEVEL></IDENTIFICATION></BASEINFO>");
    QCOMPARE(d.identification.level, 4);
    QVERIFY(d.identification.id.isEmpty());
    QVERIFY(d.description.name.isEmpty());
    QVERIFY(d.location.main.isEmpty());
    QVERIFY(d.updating.prefix.isEmpty());
}

// A leading # marks a location that is complete in itself: it is stripped and the rest is kept.
// Without it the location is joined to the given folder, with backslashes turned into slashes.
void TestBaseDescription::locations_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("relative") << "tv_main.dat" << "/opt/tovira/tv_main.dat";
    QTest::newRow("relative folder") << "Data\\tv_main.dat" << "/opt/tovira/Data/tv_main.dat";
    QTest::newRow("absolute") << "#/srv/bases/tv_main.dat" << "/srv/bases/tv_main.dat";
    QTest::newRow("server") << "#db1:/srv/bases/tv_main.dat" << "db1:/srv/bases/tv_main.dat";
}

void TestBaseDescription::locations()
{
    QFETCH(QString, location);
    QFETCH(QString, resolved);
    QCOMPARE(BaseLocation::resolve(QStringLiteral("/opt/tovira"), location), resolved);
}

QTEST_GUILESS_MAIN(TestBaseDescription)
#include "tst_basedescription.moc"
