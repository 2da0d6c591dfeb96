// The pictures the program draws itself have device pixels for each screen scale up to twice the
// design: at 150% and 200% none of them is a smaller picture blown up.

#include <navigation/treepictures.h>
#include <viewer/viewericons.h>

#include <QApplication>
#include <QtTest>

class TestSharpPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconsHaveTheirDevicePixels_data();
    void iconsHaveTheirDevicePixels();
    void statusPictureHasTheScreensPixels();
};

void TestSharpPictures::iconsHaveTheirDevicePixels_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("size"); // as the bar or tree shows it
    QTest::addColumn<qreal>("ratio");
    const QList<std::tuple<const char *, QIcon, int>> icons = {
        {"closed book of a tree", TreePictures::icon(12), 16},
        {"open book of a tree", TreePictures::icon(13), 16},
        {"family button", TreePictures::tile(Qt::darkBlue, QStringLiteral("A")), 24},
        {"viewer's main bar", ViewerIcons::button(QStringLiteral("print")), 28},
        {"viewer's small bar", ViewerIcons::button(QStringLiteral("back")), 16},
    };
    for (const auto &[name, icon, size] : icons) {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%s at %g", name, ratio) << icon << size << ratio;
        }
    }
}

void TestSharpPictures::iconsHaveTheirDevicePixels()
{
    QFETCH(QIcon, icon);
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QPixmap shown = icon.pixmap(QSize(size, size), ratio);
    QVERIFY2(shown.width() >= qCeil(size * ratio), qPrintable(QStringLiteral("%1 device pixels").arg(shown.width())));
}

void TestSharpPictures::statusPictureHasTheScreensPixels()
{
    const QPixmap status = ViewerIcons::status(1, 24, 2.0);
    QCOMPARE(status.size(), QSize(48, 48));
    QCOMPARE(status.deviceIndependentSize(), QSizeF(24, 24));
}

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
