#include "base/BoundedRead.h"

#include <algorithm>

namespace skelmar {

namespace {

constexpr qint64 kChunk = 1 << 20;

bool Fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

QString SizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

bool ReadAllBounded(QIODevice &device, qint64 limit, QByteArray *bytes, QString *reason)
{
    const QString tooLarge = QStringLiteral("it is larger than %1").arg(SizeText(limit));
    // A regular file says its size up front; devices and pipes say 0 or
    // nothing and are read until they end or pass the limit.
    if (!device.isSequential() && device.size() > limit)
        return Fail(reason, tooLarge);
    bytes->clear();
    for (;;) {
        // One byte past the limit tells "exactly the limit" from "more".
        const qint64 room = limit + 1 - bytes->size();
        const qsizetype before = bytes->size();
        bytes->resize(before + qsizetype(std::min(kChunk, room)));
        const qint64 n = device.read(bytes->data() + before, bytes->size() - before);
        if (n < 0) {
            bytes->clear();
            return Fail(reason, device.errorString());
        }
        bytes->resize(before + qsizetype(n));
        if (bytes->size() > limit) {
            bytes->clear();
            return Fail(reason, tooLarge);
        }
        if (n == 0) // files, pipes and devices block until they have data or end
            break;
    }
    bytes->squeeze();
    return true;
}

} // namespace skelmar
