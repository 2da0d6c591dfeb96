#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

// Bodies, pictures and word lists are stored either raw or packed: the 32-bit little-endian value -2
// (bytes FE FF FF FF) followed by a bzip2 stream. A raw blob that happens to begin with those four
// bytes cannot be told apart from a packed one; the format accepts that.
namespace PackedBlob {

// Packs with bzip2 (block size 200 000 bytes); keeps the raw bytes when packing does not make them smaller.
QByteArray pack(const QByteArray &raw);

bool isPacked(const QByteArray &stored);

// No real body comes near this size; a packed blob that unpacks beyond it is taken for damaged, so
// that a few hostile bytes cannot make a reader run for a minute and fill the memory.
constexpr qsizetype MaxUnpackedSize = 64 * 1024 * 1024;

// The raw bytes of a stored blob; nothing when a packed blob is truncated, corrupt or unpacks to
// more than MaxUnpackedSize bytes.
std::optional<QByteArray> unpack(const QByteArray &stored);

} // namespace PackedBlob

// Stream forms used by the callers that work on devices. Both leave the target at its start.
// PackStream packs the whole source; UnpackStream reads from the source's start (or its current
// position) and answers false, leaving the target empty, when a packed blob is damaged.
bool PackStream(QIODevice &source, QIODevice &target);
bool UnpackStream(QIODevice &source, QIODevice &target, bool fromStart);
