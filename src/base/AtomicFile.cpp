#include "base/AtomicFile.h"

#include <QSaveFile>

namespace skelmar {

bool WriteFileAtomically(const QString &path, const QByteArray &data,
                         std::optional<QFileDevice::Permissions> permissions, QString *errorMessage)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (file.isOpen())
            file.cancelWriting();
        if (errorMessage)
            *errorMessage = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (permissions && !file.setPermissions(*permissions))
        return fail(file.errorString());
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return fail(file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : QStringLiteral("the file could not be written whole"));
        written += n;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace skelmar
