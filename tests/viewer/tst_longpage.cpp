// A long document in the viewer: shown from the first part of its page, then made whole. The page
// must end up as a load of the whole page file makes it, with anchors, finding and a jump far
// below the first part working, and a page opened meanwhile must keep its own body.

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <edgebase.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <settings/settings.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/documentloader.h>
#include <viewer/htmlview.h>
#include <viewer/tf_htmlviewer.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int Articles = 1200; // about 600 KB of text
const QString LastWords = QStringLiteral("Прикінцеве застереження");

// Articles with anchors, as the base's texts are, ending with words found nowhere else.
QByteArray longText()
{
    QString text;
    for (int article = 1; article <= Articles; ++article) {
        text += QStringLiteral("<a name=\"S%1\"></a><p><b>Стаття %1.</b> Порядок застосування</p>\r\n").arg(article);
        for (int p = 1; p <= 3; ++p) {
            text += QStringLiteral("<p>%1. Уповноважений орган погоджує документацію у строк %2 днів "
                                   "за формою, наведеною в <a href=\"300001\">додатку</a>.</p>\r\n")
                        .arg(p)
                        .arg(article % 30 + 1);
        }
    }
    text += QStringLiteral("<p>") + LastWords + QStringLiteral("</p>\r\n");
    return Cp1251::fromUnicode(text);
}

QString script(HtmlView &view, const QString &source)
{
    QString result;
    bool answered = false;
    view.runScript(source, &view, [&](const QVariant &value) {
        result = value.toString();
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 20000)) {
        return QStringLiteral("(no answer)");
    }
    return result;
}

} // namespace

class TestLongPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstPartWrittenForLongPagesOnly();
    void pageEndsUpWhole();
    void pageOpenedMeanwhileKeepsItsBody();

private:
    std::unique_ptr<TF_HTMLViewer> viewer();

    QTemporaryDir m_temp;
    TestFolder m_edge;
    TDM m_dm;
    std::unique_ptr<TSettings> m_settings;
};

void TestLongPage::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));

    Fb::Attachment texts(m_dm.textsFile());
    texts.connect();
    Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
    Fb::Statement update(writer, QStringLiteral("update TEXTS set HTML = ?HTML where ID = ?ID"));
    update.bind(QStringLiteral("ID"), EdgeBase::HeaderMissing);
    update.bind(QStringLiteral("HTML"), PackedBlob::pack(longText()));
    update.execute();
    writer.commit();
    texts.disconnect();
}

std::unique_ptr<TF_HTMLViewer> TestLongPage::viewer()
{
    auto window = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    window->resize(900, 600);
    window->show();
    return window;
}

void TestLongPage::firstPartWrittenForLongPagesOnly()
{
    TDocumentLoader loader(m_dm, *m_settings);
    const TLoadedDocument small = loader.load(EdgeBase::EmblemShown, 0, false);
    QCOMPARE(small.Result, TLoadedDocument::Outcome::Shown);
    QVERIFY(small.FirstPartFile.isEmpty());

    const TLoadedDocument long_ = loader.load(EdgeBase::HeaderMissing, 0, false);
    QCOMPARE(long_.Result, TLoadedDocument::Outcome::Shown);
    QVERIFY(!long_.FirstPartFile.isEmpty());
    QFile whole(long_.PageFile);
    QFile part(long_.FirstPartFile);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QVERIFY(part.open(QIODevice::ReadOnly));
    const QByteArray wholeBytes = whole.readAll();
    const QByteArray partBytes = part.readAll();
    // The page file is what it always was; the part shares its head and beginning, cut at a line.
    QCOMPARE(wholeBytes, long_.Page + "\r\n");
    QVERIFY(partBytes.size() < wholeBytes.size() / 4);
    const qsizetype body = wholeBytes.indexOf("<PRE>") + 5;
    QVERIFY(body > 5);
    // The composer closes the text with a line break of its own.
    const qsizetype partText = partBytes.indexOf("\r\n</DIV>") - body;
    QVERIFY(partText > 1000);
    QCOMPARE(partBytes.left(body + partText), wholeBytes.left(body + partText));
    QCOMPARE(partBytes.mid(body + partText - 2, 2), QByteArray("\r\n"));
}

void TestLongPage::pageEndsUpWhole()
{
    auto window = viewer();
    QSignalSpy shown(window.get(), &TF_HTMLViewer::pageShown);
    QVERIFY(window->LoadDocument(TDocumentRequest::fromList(EdgeBase::HeaderMissing)));
    QVERIFY(shown.wait(60000));
    QVERIFY(shown.first().first().toBool());

    // The same body as a view loading the whole page file makes.
    TDocumentLoader loader(m_dm, *m_settings);
    HtmlView bare;
    bare.resize(900, 600);
    bare.show();
    bare.navigate(loader.load(EdgeBase::HeaderMissing, 0, false).PageFile);
    bool loaded = false;
    bare.whenLoaded(&bare, [&loaded](bool ok) { loaded = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(loaded, 60000);
    const QString body = QStringLiteral("document.body.outerHTML");
    const QString expected = script(bare, body);
    QVERIFY(expected.contains(LastWords));
    QCOMPARE(script(*window->browser(), body), expected);
    QCOMPARE(script(*window->browser(), QStringLiteral("document.title")), QStringLiteral("Tovira"));

    // Anchors far below the first part are there and can be jumped to.
    QStringList anchors;
    window->browser()->anchors(this, [&anchors](const QStringList &names) { anchors = names; });
    QTRY_VERIFY_WITH_TIMEOUT(!anchors.isEmpty(), 20000);
    QCOMPARE(anchors.size(), Articles);
    QCOMPARE(anchors.last(), QStringLiteral("S%1").arg(Articles));
    window->browser()->scrollToAnchor(QStringLiteral("S%1").arg(Articles - 1));
    int top = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            window->browser()->scrollTop(this, [&top](int y) { top = y; });
            QTest::qWait(50);
            return top > 100000;
        }(),
        20000);

    // Finding reaches the end of the text.
    QSignalSpy highlighted(window.get(), &TF_HTMLViewer::highlighted);
    window->highlight({LastWords}, false);
    QVERIFY(highlighted.wait(20000));
    QCOMPARE(highlighted.first().first().toInt(), 1);
}

void TestLongPage::pageOpenedMeanwhileKeepsItsBody()
{
    // A short page asked for while the long one is still in its first part stays as it is.
    auto window = viewer();
    QSignalSpy shown(window.get(), &TF_HTMLViewer::pageShown);
    QVERIFY(window->LoadDocument(TDocumentRequest::fromList(EdgeBase::HeaderMissing)));
    QTRY_VERIFY_WITH_TIMEOUT(!window->browser()->currentFile().isEmpty(), 20000);
    QVERIFY(window->LoadDocument(TDocumentRequest::fromList(EdgeBase::EmblemShown)));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 60000);
    QTest::qWait(1000); // whatever the long page still had under way arrives
    QCOMPARE(window->currentId(), EdgeBase::EmblemShown);
    const QString body = script(*window->browser(), QStringLiteral("document.body.outerHTML"));
    QVERIFY(!body.isEmpty());
    QVERIFY(!body.contains(LastWords));
    QVERIFY(!body.contains(QStringLiteral("name=\"S2\"")));
}

QTEST_MAIN(TestLongPage)
#include "tst_longpage.moc"
