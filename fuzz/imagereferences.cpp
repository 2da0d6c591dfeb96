// The pictures a stored text refers to: the values of "src" and "background=" in its tags, and
// the file names of the base's pictures among them.
#include "fuzzcheck.h"

#include <viewer/imageparser.h>
#include <viewer/pictures.h>

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte says whether the references are rewritten (as a page written elsewhere
    // would want them) or only read, as the viewer does when it writes the pictures out.
    if (size == 0) {
        return 0;
    }
    const bool rewrite = data[0] & 1;
    const QByteArray text = fuzzBytes(data + 1, size - 1);
    static const QRegularExpression pictureName(QStringLiteral("^[0-9]{1,9}\\.[A-Za-z0-9]{1,5}$"));

    TImgParser parser(text);
    parser.OnImage = [&](QByteArray &value) {
        const QString name = Pictures::fileNameFor(value);
        FUZZ_CHECK(name.isEmpty() || pictureName.match(name).hasMatch());
        if (rewrite) {
            value = name.isEmpty() ? QByteArray() : "img/" + name.toLatin1();
        }
    };
    parser.Parse();
    if (!rewrite) {
        FUZZ_CHECK(parser.Text == text);
    }
    return 0;
}
