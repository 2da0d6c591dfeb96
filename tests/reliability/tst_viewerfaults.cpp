// The viewer window when its page cannot be written: the temporary folder vanished with the system's
// temporary folder around it. The user is told why, the window is not left busy and no link is
// followed; once the folder can be made again, the document shows.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <settings/settings.h>
#include <viewer/tf_htmlviewer.h>

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr qint32 HtmlDocument = 28944;

} // namespace

class TestViewerFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vanishedTemporaryFolder();
};

void TestViewerFaults::vanishedTemporaryFolder()
{
    TestFolder demo;
    TestFolder base;
    const QString parent = base.file(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(parent));
    TempFolder::setBaseForTests(parent);
    const std::unique_ptr<TDM> dm = buildAndOpenDemoBase(demo.path(), 150);
    TSettings settings(demo.path(), demo.file(QStringLiteral("settings.ini")));
    const QString folder = TempFolder::path();
    QVERIFY(TempFolder::DeleteFolderTree(parent));

    TF_HTMLViewer viewer(settings, *dm);
    viewer.resize(900, 600);
    viewer.show();
    QSignalSpy notices(&viewer, &TF_HTMLViewer::notice);
    QSignalSpy busy(&viewer, &TF_HTMLViewer::busyChanged);
    QVERIFY(!viewer.LoadDocument(TDocumentRequest::fromList(HtmlDocument, 0)));
    QCOMPARE(notices.size(), 1);
    const QString notice = notices.first().first().toString();
    QVERIFY2(notice.startsWith(QStringLiteral("Ошибка открытия документа")) && notice.contains(folder), qPrintable(notice));
    QVERIFY(!busy.isEmpty());
    QCOMPARE(busy.last().first().toBool(), false);
    // A link followed then cannot be told to lead to our own files: it is refused, with the reason.
    QVERIFY(!viewer.followLink(QUrl::fromLocalFile(folder + QStringLiteral("/100001"))));
    QCOMPARE(notices.size(), 2);
    QVERIFY2(notices.last().first().toString().contains(folder), qPrintable(notices.last().first().toString()));

    QVERIFY(QDir().mkpath(parent));
    QSignalSpy shown(&viewer, &TF_HTMLViewer::pageShown);
    QVERIFY(viewer.LoadDocument(TDocumentRequest::fromList(HtmlDocument, 0)));
    QVERIFY(shown.wait(30000));
    QVERIFY(shown.first().first().toBool());
}

QTEST_MAIN(TestViewerFaults)
#include "tst_viewerfaults.moc"
