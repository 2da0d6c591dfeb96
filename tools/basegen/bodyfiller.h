#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// Bodies of a large base: a drawn size for each body and cheap text to bring a composed body up to
// it. Sizes run from 2 KiB to 5 MiB, most of a few KiB (median near 5 KiB) with a long tail, as in
// a real collection where a few codes and collected acts dwarf the rest.
namespace BodyFiller {

constexpr int MinimumSize = 2 * 1024;
constexpr int MaximumSize = 5 * 1024 * 1024;

// Draws sizes in order from one seed: the same seed gives the same sizes.
class Sizes
{
public:
    explicit Sizes(quint32 seed);
    int next();

private:
    QRandomGenerator m_random;
};

// Paragraphs of CP1251 prose, made once from the demo generator and reused for every body.
class Padding
{
public:
    explicit Padding(quint32 seed);

    // Grows a composed body to about `size` bytes with paragraphs placed before its signature, so
    // the page keeps its frame (the head, the closing tags, an emblem trailer). The text depends
    // only on the padding's seed and `id`. A body without a signature is left as it is.
    QByteArray fill(const QByteArray &body, int size, int id) const;

private:
    QList<QByteArray> m_sentences;
    quint32 m_seed;
};

} // namespace BodyFiller
