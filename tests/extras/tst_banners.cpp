// The banners behind the document windows: their grid, the cursor and click over them, the
// addresses that may be opened, and a base whose banner picture is damaged.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/errorlog.h>
#include <extras/bannerarea.h>
#include <extras/banners.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QFile>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

namespace {

QImage banner(QRgb colour)
{
    QImage image(TBanerList::CellWidth, TBanerList::CellHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A tile whose columns differ, so that the part a cell shows can be told.
QImage stripedTile()
{
    QImage tile(TBanerList::CellWidth, TBanerList::CellHeight, QImage::Format_RGB32);
    for (int x = 0; x < tile.width(); ++x) {
        for (int y = 0; y < tile.height(); ++y) {
            tile.setPixel(x, y, qRgb(x, 255 - x, 40));
        }
    }
    return tile;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &point, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestBanners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFillsFullColumnsFromTheRight();
    void onlyPlacedBannersAreHit();
    void areaPaintsBannersAndTileParts();
    void handCursorAndClickOverABanner();
    void addresses_data();
    void addresses();
    void damagedPictureIsLeftOut();
};

// Five banners in an area 650 wide and 500 high: full columns at 450, 250 and 50 and a partial one
// of 50 pixels at the left; three banners down the rightmost column (the fourth row would end at
// 400, not above 500 − 100), two down the next.
void TestBanners::layoutFillsFullColumnsFromTheRight()
{
    TBanerList list(stripedTile());
    for (int i = 0; i < 5; ++i) {
        list.Add(banner(qRgb(10 * i, 0, 0)), QStringLiteral("https://tovira-demo.ua/%1").arg(i));
    }
    const QList<TBannerCell> cells = list.LayOut(QSize(650, 500));

    const QList<QPoint> expected = {{450, 0}, {450, 100}, {450, 200}, {250, 0}, {250, 100}};
    QList<QPoint> placed;
    int tiles = 0;
    int partial = 0;
    for (const TBannerCell &cell : cells) {
        if (cell.Banner >= 0) {
            QCOMPARE(cell.Banner, int(placed.size()));
            QCOMPARE(cell.Rect.size(), QSize(200, 100));
            placed << cell.Rect.topLeft();
        } else if (cell.Rect.width() == 50) {
            QCOMPARE(cell.Rect.left(), 0);
            QCOMPARE(cell.TileLeft, 150); // the tile's rightmost 50 pixels
            ++partial;
        } else {
            QCOMPARE(cell.Rect.size(), QSize(200, 100));
            QVERIFY(QList<int>({450, 250, 50}).contains(cell.Rect.left()));
            QCOMPARE(cell.TileLeft, 0);
            ++tiles;
        }
    }
    QCOMPARE(placed, expected);
    // Rows: 500 div 100 + 1, in three full columns and the partial one.
    QCOMPARE(tiles, 3 * 6 - 5);
    QCOMPARE(partial, 6);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(QPoint(list.Item(i)->Left, list.Item(i)->Top), expected.at(i));
    }
    QVERIFY(!list.Item(5));
    QVERIFY(!list.Item(-1));

    // An area a whole number of cells wide has no partial column.
    int narrow = 0;
    for (const TBannerCell &cell : list.LayOut(QSize(600, 500))) {
        narrow += cell.Rect.width() < 200 ? 1 : 0;
    }
    QCOMPARE(narrow, 0);
}

// A banner is hit where it was painted, edges included, and only there: neither where it stood
// before the area shrank, nor at 0, 0 when there was no cell for it.
void TestBanners::onlyPlacedBannersAreHit()
{
    TBanerList list(stripedTile());
    for (int i = 0; i < 10; ++i) {
        list.Add(banner(qRgb(i, 0, 0)), QString::number(i));
    }
    list.LayOut(QSize(650, 500)); // nine cells for ten banners
    QCOMPARE(list.BannerAt(QPoint(460, 10)), list.Item(0));
    QCOMPARE(list.BannerAt(QPoint(650, 100)), list.Item(0)); // the first in list order of two
    QCOMPARE(list.BannerAt(QPoint(450, 101)), list.Item(1)); // the left edge belongs to it too
    QVERIFY(!list.BannerAt(QPoint(20, 20)));                 // the partial column
    QVERIFY(!list.BannerAt(QPoint(300, 350)));               // below the rows banners may use
    QVERIFY(!list.Item(9)->Placed);

    list.LayOut(QSize(250, 300)); // one full column, one row for banners
    QCOMPARE(list.BannerAt(QPoint(60, 10)), list.Item(0));
    QVERIFY(!list.BannerAt(QPoint(60, 150)));
    QVERIFY(!list.BannerAt(QPoint(460, 10)));
}

void TestBanners::areaPaintsBannersAndTileParts()
{
    const QImage tile = stripedTile();
    TBanerList list(tile);
    list.Add(banner(qRgb(200, 10, 10)), QStringLiteral("https://tovira-demo.ua/1"));
    QMdiArea area;
    area.setFrameShape(QFrame::NoFrame);
    TBannerArea painter(list, &area);
    area.resize(650, 500);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QImage shown = area.viewport()->grab().toImage();
    QCOMPARE(shown.pixel(455, 5), qRgb(200, 10, 10));
    QCOMPARE(shown.pixel(455, 105), tile.pixel(5, 5));
    QCOMPARE(shown.pixel(10, 10), tile.pixel(160, 10)); // the partial column: the tile's right part
    QCOMPARE(shown.pixel(260, 10), tile.pixel(10, 10));
}

void TestBanners::handCursorAndClickOverABanner()
{
    TBanerList list(stripedTile());
    list.Add(banner(qRgb(0, 0, 200)), QStringLiteral("https://tovira-demo.ua/promo/1"));
    list.Add(banner(qRgb(0, 200, 0)), QStringLiteral("file:///usr/bin/xterm"));
    QMdiArea area;
    area.setFrameShape(QFrame::NoFrame);
    TBannerArea banners(list, &area);
    QStringList opened;
    banners.opener = [&opened](const QString &url) {
        opened << url;
        return true;
    };
    area.resize(650, 500);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QWidget *viewport = area.viewport();
    viewport->repaint();

    sendMouse(viewport, QEvent::MouseMove, QPoint(500, 50));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(viewport, QEvent::MouseMove, QPoint(100, 50));
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 50), Qt::LeftButton);
    QCOMPARE(opened, QStringList {QStringLiteral("https://tovira-demo.ua/promo/1")});
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 150), Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 50), Qt::RightButton);
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    QCOMPARE(opened.size(), 1); // the file address is refused, the others hit no banner
}

void TestBanners::addresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << QStringLiteral("https://tovira-demo.ua/promo/1") << true;
    QTest::newRow("http with a port") << QStringLiteral("http://tovira-demo.ua:8080/a?b=c") << true;
    QTest::newRow("scheme in capitals") << QStringLiteral("HTTP://TOVIRA-DEMO.UA/") << true;
    QTest::newRow("spaces around") << QStringLiteral("  https://tovira-demo.ua/  ") << true;
    QTest::newRow("a local file") << QStringLiteral("file:///usr/bin/xterm") << false;
    QTest::newRow("a bare path") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("a desktop file") << QStringLiteral("run.desktop") << false;
    QTest::newRow("a network share") << QStringLiteral("\\\\server\\share\\setup.exe") << false;
    QTest::newRow("no scheme") << QStringLiteral("tovira-demo.ua/promo") << false;
    QTest::newRow("mail") << QStringLiteral("mailto:info@tovira.ua") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://tovira-demo.ua/file") << false;
    QTest::newRow("http without a host") << QStringLiteral("http:///etc/passwd") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestBanners::addresses()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(Banners::AddressAllowed(url), allowed);
}

// The second banner's picture is damaged: the others load in their order, the start goes on, and
// the log says which one was left out.
void TestBanners::damagedPictureIsLeftOut()
{
    TestFolder folder;
    buildTestDemoBase(folder.path(), 60);
    {
        Fb::Attachment main(folder.baseFiles().mainFile());
        main.connect();
        Fb::Transaction writer(main, Fb::TransactionKind::Writer);
        Fb::Statement damage(writer, QStringLiteral("update BANERS set IMG = ?IMG where SORT_INDEX = 1"));
        damage.bind(QStringLiteral("IMG"), QByteArray("BM not really a bitmap"));
        damage.execute();
        damage.close();
        writer.commit();
    }
    ErrorLog::setFolder(folder.path());
    TDM dm;
    openTestBase(dm, folder.path());
    TBanerList list(Banners::backgroundTile());
    QCOMPARE(Banners::LoadBanners(dm, list), 1);
    QStringList urls;
    for (int i = 0; i < list.Count(); ++i) {
        urls << list.Item(i)->Url;
        QCOMPARE(list.Item(i)->Bitmap.size(), QSize(200, 100));
    }
    QCOMPARE(urls,
             QStringList({QStringLiteral("https://tovira-demo.ua/promo/1"), QStringLiteral("https://tovira-demo.ua/promo/3"),
                          QStringLiteral("https://tovira-demo.ua/promo/4"), QStringLiteral("https://tovira-demo.ua/promo/5")}));
    QFile log(ErrorLog::filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("banner 2"));
    ErrorLog::setFolder(QString());
    dm.CloseDatabases();
}

QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
