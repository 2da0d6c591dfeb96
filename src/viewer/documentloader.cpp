#include "documentloader.h"

#include "compatstyle.h"
#include "doccard.h"
#include "termcard.h"
#include "documentnumbers.h"
#include "pagepictures.h"
#include "pictures.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <core/cp1251.h>
#include <fb/fberror.h>
#include <settings/pagecolours.h>
#include <settings/settings.h>

#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

namespace {

// The family whose editions are all one text: it opens at its newest edition without tabs.
constexpr qint32 UntabbedFamily = 28944;

const QByteArray CharsetDeclaration = QByteArrayLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">");
const QByteArray CompatibilityStyle = QByteArrayLiteral("<style id=\"tovira-compat\">") + QByteArray(CompatStyle::Css) + "</style>";
const QByteArray EmptyStoredPage = QByteArrayLiteral("<html><body></body></html>");

// A text longer than this is shown from its first part first: the engine lays out a long page
// before painting any of it, often only once the whole is read (about a second for a megabyte).
// The first part holds some screens of text.
constexpr qsizetype FirstPartFrom = 256 * 1024;
constexpr qsizetype FirstPartSize = 48 * 1024;

// Where the first part of a text ends: after the last line break (else the last tag) before the
// size, so that no tag is cut. The rest of the page replaces it whole, so an element left open
// here costs nothing.
qsizetype firstPartEnd(const QByteArray &text)
{
    const QByteArray head = text.left(FirstPartSize);
    qsizetype end = head.lastIndexOf('\n');
    if (end < 0) {
        end = head.lastIndexOf('>');
    }
    return end < 0 ? FirstPartSize : end + 1;
}

QString fileAddress(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// A body that is there but unreadable is a fault of the base, not a document missing from it: it
// is said so, and logged for whoever looks after the base.
void markDamaged(TLoadedDocument &out, const QString &reason)
{
    out.Result = TLoadedDocument::Outcome::Damaged;
    out.PageText.clear();
    out.Error = reason;
    ErrorLog::LogErrorAtPlace(reason, QStringLiteral("TDocumentLoader: document %1").arg(out.Id));
}

// The temporary folder is gone and cannot be made again (its parent vanished, something not ours
// stands in its place): no page can be written, and the user is told why rather than left waiting.
template<typename Load>
TLoadedDocument unlessFolderUnavailable(qint32 id, Load &&load)
{
    try {
        return load();
    } catch (const std::runtime_error &error) {
        TLoadedDocument out;
        out.Id = id;
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = QString::fromLocal8Bit(error.what());
        ErrorLog::LogErrorAtPlace(out.Error, QStringLiteral("TDocumentLoader: document %1").arg(id));
        return out;
    }
}

} // namespace

TDocumentLoader::TDocumentLoader(TDM &dm, const TSettings &settings)
    : m_dm(dm)
    , m_settings(settings)
    , m_store(dm)
{
    // Written by the main window at start; a loader without one (a tool) makes them here.
    static const bool written = [] {
        try {
            PagePictures::WriteFormPictures();
            return true;
        } catch (const std::runtime_error &error) {
            // Without a temporary folder no page can be written either, and each load says so;
            // a window that cannot be made would say nothing.
            ErrorLog::LogErrorAtPlace(QString::fromLocal8Bit(error.what()),
                                      QStringLiteral("TDocumentLoader: the pictures of the page frame"));
            return false;
        }
    }();
    Q_UNUSED(written)
}

QString TDocumentLoader::emblemAddress() const
{
    // The emblem is matched without regard to letter case, as it came from systems that ignore it.
    QDir folder(m_dm.programFolder());
    folder.setNameFilters({TempFolder::EmblemFile});
    folder.setFilter(QDir::Files);
    const QStringList found = folder.entryList();
    return found.isEmpty() ? QString() : fileAddress(folder.filePath(found.first()));
}

TPageFrame TDocumentLoader::frame() const
{
    TPageFrame out;
    // The user's colours, or the dark theme's where the user kept the defaults.
    const TPageColours colours = PageColours::of(m_settings);
    out.FontColor = colours.FontColor;
    out.BgColor = colours.BgColor;
    out.BackgroundPicture = colours.BackgroundPicture;
    out.Dark = colours.Dark;
    out.GroundAddress = fileAddress(TempFolder::path() + QStringLiteral("/ground.bmp"));
    out.EmblemAddress = emblemAddress();
    // The store caches the pieces; the frame outlives no load.
    auto *store = const_cast<TDocumentStore *>(&m_store);
    out.Macro = [store](const QString &name) { return store->macro(name); };
    return out;
}

QString TDocumentLoader::pageFilePath(qint32 id, int mode, const QByteArray &page) const
{
    const TPageFrame pageFrame = frame();
    QCryptographicHash key(QCryptographicHash::Sha1);
    for (const QString &part : {pageFrame.FontColor, pageFrame.BgColor, QString::number(pageFrame.BackgroundPicture), QString::number(pageFrame.Dark),
                                pageFrame.GroundAddress, pageFrame.EmblemAddress, QString::number(mode),
                                m_dm.mainFile(), m_dm.textsFile(), QString::number(m_dm.BaseInfo.LastBlock),
                                QString::number(m_dm.BaseInfo.DbVersion), m_dm.BaseInfo.DateMod.toString(Qt::ISODate)}) {
        key.addData(part.toUtf8());
        key.addData(QByteArrayView("\n", 1));
    }
    // An edit changes the page under the same number and settings.
    key.addData(page);
    const QString name = QStringLiteral("%1-%2.htm").arg(id).arg(QString::fromLatin1(key.result().toHex().left(10)));
    return TempFolder::filePath(name);
}

QByteArray TDocumentLoader::ReadDocumentText(qint32 id)
{
    QByteArray text = m_store.text(id).value_or(QByteArray());
    TDocumentOps(m_dm).RecordView(id);
    if (DocumentNumbers::mayHaveEmblemHeader(id)) {
        text = PageComposer::CutEmblemHeader(text);
    }
    return text;
}

TLoadedDocument TDocumentLoader::load(qint32 id, qint32 family, bool resolveEditions)
{
    return unlessFolderUnavailable(id, [&] { return run(id, family, resolveEditions, true); });
}

TLoadedDocument TDocumentLoader::loadEdition(qint32 id)
{
    return unlessFolderUnavailable(id, [&] { return run(id, 0, true, true, true); });
}

TLoadedDocument TDocumentLoader::loadCard(qint32 id, DataLanguage titles)
{
    return unlessFolderUnavailable(id, [&] { return writeCard(id, titles); });
}

TLoadedDocument TDocumentLoader::writeCard(qint32 id, DataLanguage titles)
{
    TLoadedDocument out;
    out.Mode = PageComposer::DocumentCard;
    TDocInfo info;
    try {
        out.PageText = Cp1251::fromUnicode(DocCard::BuildCard(m_dm, id, titles, &info));
    } catch (const Fb::Error &error) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = error.message();
        return out;
    }
    out.Id = id;
    out.Family = info.DocId;
    out.Name = info.Name;
    out.Page = withHead(out.PageText, false, out.Mode);
    const QString name = DocCard::pageName(id) + QStringLiteral(".htm");
    out.PageFile = TempFolder::filePath(name);
    out.Page += "\r\n";
    const bool written = TempFolder::WriteTempTextFile(out.Page, name, true);
    out.Page.chop(2);
    if (!written) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = QStringLiteral("the page file %1 cannot be written").arg(out.PageFile);
        return out;
    }
    out.Result = TLoadedDocument::Outcome::Shown;
    return out;
}

TLoadedDocument TDocumentLoader::loadTermCard(qint32 id, bool write)
{
    TLoadedDocument out;
    out.Mode = PageComposer::TermCard;
    out.Id = id;
    TermCard::TTermCardText card;
    try {
        card = TermCard::BuildCard(m_dm, id);
    } catch (const Fb::Error &error) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = error.message();
        return out;
    }
    out.Name = card.Name;
    out.PageText = Cp1251::fromUnicode(card.Html);
    out.Page = withHead(out.PageText, false, out.Mode);
    out.Result = TLoadedDocument::Outcome::Shown;
    if (!write) {
        return out;
    }
    // One card window shows one term at a time: its file is rewritten for every term.
    const QString name = QStringLiteral("termin.htm");
    out.PageFile = TempFolder::filePath(name);
    out.Page += "\r\n";
    const bool written = TempFolder::WriteTempTextFile(out.Page, name, true);
    out.Page.chop(2);
    if (!written) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = QStringLiteral("the page file %1 cannot be written").arg(out.PageFile);
    }
    return out;
}

QByteArray TDocumentLoader::withHead(const QByteArray &text, bool stored, int mode)
{
    // Pages are Windows-1251 text; one that does not say so would leave the view guessing. The
    // compatibility style goes first too, so that a long page is laid out once.
    const bool declared = text.left(1024).toLower().contains("charset")
        || (!stored && !PageComposer::HasOwnStyle(text)
            && m_store.macro(QStringLiteral("META")).contains(QLatin1String("charset"), Qt::CaseInsensitive));
    QByteArray page = declared ? CompatibilityStyle : CharsetDeclaration + CompatibilityStyle;
    if (stored) {
        page.reserve(page.size() + text.size() + 2);
        page += text;
    } else {
        PageComposer::ComposePageInto(page, text, mode, frame(), 2);
    }
    return page;
}

bool TDocumentLoader::writeFirstPart(TLoadedDocument &out)
{
    // Stored pages and texts with their own style are shown as they are: their head may depend on
    // the whole text. A composed page's head does not, so both files share it.
    if (out.StoredPage || out.PageText.size() <= FirstPartFrom || PageComposer::HasOwnStyle(out.PageText)) {
        return true;
    }
    const QString name = out.PageFile.section(QLatin1Char('/'), -1).chopped(4) + QStringLiteral("-first.htm");
    out.FirstPartFile = TempFolder::filePath(name);
    QByteArray part = withHead(out.PageText.left(firstPartEnd(out.PageText)), false, out.Mode);
    part += "\r\n";
    return TempFolder::WriteTempTextFile(part, name, false);
}

TLoadedDocument TDocumentLoader::compose(qint32 id, qint32 family, bool resolveEditions)
{
    return unlessFolderUnavailable(id, [&] { return run(id, family, resolveEditions, false); });
}

TLoadedDocument TDocumentLoader::run(qint32 id, qint32 family, bool resolveEditions, bool write, bool keepEdition)
{
    TLoadedDocument out;
    if (id < 0) {
        return out;
    }
    try {
        if (family != 0 && resolveEditions) {
            const QList<TEdition> editions = m_store.editions(id);
            if (!editions.isEmpty()) {
                id = editions.last().Id;
            }
        }
        std::optional<TArticle> row;
        // Listing the editions may move to the newest one; its own row then describes the page.
        for (int pass = 0; pass < 2; ++pass) {
            row = m_store.article(id);
            if (!row) {
                return out;
            }
            out.Id = row->Id;
            if (row->BodyType != 0) {
                if (m_store.body(row->Id) == TDocumentStore::Body::Missing) {
                    return out;
                }
                out.Family = row->DocId;
                out.Name = titleIn(dataLanguageOf(m_settings.Language), row->Name, row->NameRu);
                out.Result = TLoadedDocument::Outcome::FileBody;
                return out;
            }
            if (!resolveEditions || pass == 1) {
                break;
            }
            out.Editions = m_store.editions(row->DocId);
            out.EditionsListed = !out.Editions.isEmpty();
            if (!out.EditionsListed || out.Editions.last().Id == row->Id || keepEdition) {
                break;
            }
            id = out.Editions.last().Id;
        }
        if (row->DocId == UntabbedFamily) {
            out.Editions.clear();
        }
        // The body of the edition shown must be there (not only the family's first one).
        if (m_store.body(row->Id) == TDocumentStore::Body::Missing) {
            return out;
        }
        out.Id = row->Id;
        out.Family = row->DocId;
        out.Name = titleIn(dataLanguageOf(m_settings.Language), row->Name, row->NameRu);
        out.Status = row->Status;
        out.DateActual = row->DateActual;
        out.Mode = m_dm.GerbInfo.ShowsEmblem(row->AuthorId, row->DocTypeId) ? PageComposer::DocumentWithEmblem
                                                                             : PageComposer::Document;
        out.TypeName = m_store.typeName(row->DocTypeId);
        out.StoredPage = DocumentNumbers::isStoredPage(out.Id);
        out.FollowsLinks = !out.StoredPage || DocumentNumbers::storedPageFollowsLinks(out.Id);
        out.PageText = ReadDocumentText(out.Id);
        out.Contents = m_store.contents(out.Id);
        if (out.PageText.isEmpty() || (out.StoredPage && out.PageText == EmptyStoredPage)) {
            markDamaged(out, QStringLiteral("the stored text of document %1 is empty").arg(out.Id));
            return out;
        }
        out.Page = withHead(out.PageText, out.StoredPage, out.Mode);
    } catch (const TDamagedBody &error) {
        markDamaged(out, QString::fromStdString(error.what()));
        return out;
    } catch (const Fb::Error &error) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = error.message();
        return out;
    }
    if (write) {
        out.PageFile = pageFilePath(out.Id, out.Mode, out.Page);
        const QString name = out.PageFile.section(QLatin1Char('/'), -1);
        // A composed page is the same for the same key: the file written first serves again.
        // The file ends with a line break; the room for it was reserved with the page.
        out.Page += "\r\n";
        const bool written = TempFolder::WriteTempTextFile(out.Page, name, out.StoredPage);
        out.Page.chop(2);
        if (!written) {
            out.Result = TLoadedDocument::Outcome::ReadError;
            out.Error = QStringLiteral("the page file %1 cannot be written").arg(out.PageFile);
            return out;
        }
        if (!writeFirstPart(out)) {
            out.Result = TLoadedDocument::Outcome::ReadError;
            out.Error = QStringLiteral("the page file %1 cannot be written").arg(out.FirstPartFile);
            return out;
        }
        try {
            Pictures::ExtractImages(out.PageText, m_store);
        } catch (const std::exception &error) {
            // A page shows without the pictures that could not be written.
            ErrorLog::LogErrorAtPlace(QString::fromLocal8Bit(error.what()), QStringLiteral("viewer: the pictures of a page"));
        }
    }
    out.Result = TLoadedDocument::Outcome::Shown;
    return out;
}
