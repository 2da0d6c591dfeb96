// A stored text made into the page the viewer shows, with the emblem header of some publishers cut.
#include "fuzzcheck.h"

#include <core/cp1251.h>
#include <viewer/pagecomposer.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte picks the window mode, the next six the colour setting; the rest is the text.
    if (size < 7) {
        return 0;
    }
    const int mode = data[0] % 10;
    const QString color = Cp1251::toUnicode(reinterpret_cast<const char *>(data + 1), 6);
    const QByteArray text = fuzzBytes(data + 7, size - 7);

    TPageFrame frame;
    frame.FontColor = color;
    frame.BgColor = color;
    frame.BackgroundPicture = data[0] & 0x10;
    frame.GroundAddress = QStringLiteral("ground.bmp");
    frame.EmblemAddress = data[0] & 0x20 ? QStringLiteral("gerb.gif") : QString();
    frame.Macro = [](const QString &name) { return QStringLiteral("<!-- %1 -->").arg(name); };

    const QString valid = PageComposer::ValidColor(color, QStringLiteral("000000"));
    FUZZ_CHECK(valid == color || valid == QStringLiteral("000000"));
    FUZZ_CHECK(valid.size() == 6);

    const QByteArray cut = PageComposer::CutEmblemHeader(text);
    FUZZ_CHECK(cut.size() <= text.size());
    FUZZ_CHECK(text.contains(cut));

    const QByteArray page = PageComposer::ComposePage(cut, mode, frame);
    FUZZ_CHECK(page.contains(cut));
    if (PageComposer::HasOwnStyle(cut)) {
        FUZZ_CHECK(page == cut);
    } else {
        FUZZ_CHECK(page.startsWith("<!-- PAGE_BEGIN -->"));
    }
    QByteArray appended("before");
    PageComposer::ComposePageInto(appended, cut, mode, frame, 16);
    FUZZ_CHECK(appended == "before" + page);
    return 0;
}
