// The addresses of the links in a page: what each leads to, from the address alone.
#include "fuzzcheck.h"

#include <viewer/linkrules.h>

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte picks the page holding the link (a card, a renumbered page, another one).
    if (size == 0) {
        return 0;
    }
    static const QString ownFolder = QStringLiteral("/tmp/tovira-own");
    const bool card = data[0] & 1;
    const qint32 currentId = data[0] & 2 ? 2000001 : 1234;
    const QUrl url(QString::fromUtf8(fuzzBytes(data + 1, size - 1)));
    const TLinkTarget target = LinkRules::classify(url, currentId, ownFolder, card);
    switch (target.Target) {
    case TLinkTarget::Kind::Follow:
        // The view follows nothing but the empty page and pages of the program's own folder.
        FUZZ_CHECK(url.toString() == QStringLiteral("about:blank")
                   || (url.scheme().toLower() == QStringLiteral("file") && QFileInfo(url.toLocalFile()).absolutePath() == ownFolder));
        break;
    case TLinkTarget::Kind::Document:
        FUZZ_CHECK(target.Number >= 0);
        break;
    case TLinkTarget::Kind::Section:
        FUZZ_CHECK(target.Number > 0 && target.TreeKind >= 0);
        break;
    case TLinkTarget::Kind::Browser:
    case TLinkTarget::Kind::Nothing:
        break;
    }
    return 0;
}
