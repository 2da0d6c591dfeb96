#include "bodyfiller.h"

#include "democontent.h"

#include <core/cp1251.h>

#include <cmath>

namespace BodyFiller {

namespace {

// A small, fast generator for the padding text: bodies hold gigabytes of it.
class SplitMix
{
public:
    explicit SplitMix(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int bounded(int n) { return int(next() % quint64(n)); }

private:
    quint64 m_state;
};

} // namespace

Sizes::Sizes(quint32 seed)
    : m_random(seed * 2654435761u + 17u)
{
}

int Sizes::next()
{
    // One body in five hundred is drawn from the long tail, evenly over the logarithm of the size;
    // the rest from a log-normal around 4 KiB (composed bodies bigger than their draw stay as they
    // are, which brings the median near 5 KiB).
    double size = 0;
    if (m_random.bounded(500) == 0) {
        const double low = std::log(64.0 * 1024);
        const double high = std::log(double(MaximumSize));
        size = std::exp(low + (high - low) * m_random.generateDouble());
    } else {
        const double u1 = qMax(1e-12, m_random.generateDouble());
        const double u2 = m_random.generateDouble();
        const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
        size = 4.0 * 1024 * std::exp(0.6 * normal);
    }
    return int(qBound(double(MinimumSize), size, double(MaximumSize)));
}

Padding::Padding(quint32 seed)
    : m_seed(seed)
{
    DemoContent::Generator generator(seed ^ 0x5A5A5A5Au);
    const DemoContent::Title title {QStringLiteral("Текст"), QStringLiteral("Текст")};
    for (int i = 0; i < 200; ++i) {
        const QStringList paragraphs = generator.plainText(title).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        // The first is the title and the last the signature: only the numbered paragraphs are prose.
        for (int p = 1; p + 1 < paragraphs.size(); ++p) {
            const QString prose = paragraphs[p].section(QStringLiteral(". "), 1);
            for (const QString &piece : prose.split(QStringLiteral(". "), Qt::SkipEmptyParts)) {
                QString sentence = piece.trimmed();
                if (sentence.endsWith(QLatin1Char('.'))) {
                    sentence.chop(1);
                }
                m_sentences << Cp1251::fromUnicode(sentence + QStringLiteral(". "));
            }
        }
    }
    if (m_sentences.isEmpty()) {
        m_sentences << QByteArray("Text. ");
    }
}

QByteArray Padding::fill(const QByteArray &body, int size, int id) const
{
    const qsizetype at = body.lastIndexOf("<p><b>");
    if (at < 0 || body.size() >= size) {
        return body;
    }
    SplitMix random((quint64(m_seed) << 32) ^ quint64(quint32(id)));
    QByteArray out;
    out.reserve(size + 1024);
    out.append(body.constData(), at);
    int paragraph = 0;
    while (out.size() + (body.size() - at) < size) {
        ++paragraph;
        out.append("<p>");
        out.append(QByteArray::number(paragraph));
        out.append(". ");
        const int sentences = 2 + random.bounded(5);
        for (int s = 0; s < sentences; ++s) {
            out.append(m_sentences.at(random.bounded(int(m_sentences.size()))));
        }
        out.append("</p>\n");
    }
    out.append(body.constData() + at, body.size() - at);
    return out;
}

} // namespace BodyFiller
