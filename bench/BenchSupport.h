#pragma once

// What the editor benchmarks share: a prompt that answers nothing, the
// corpus sheet they measure on, and larger sheets made of it.

#include "base/UserPrompt.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace skelmar::bench {

// Messages are dropped and questions answered Cancel: a benchmark never waits
// for a user.
class SilentPrompt : public IUserPrompt
{
public:
    void ShowMessage(MessageKind, const QString &) override {}
    PromptAnswer Ask(MessageKind, const QString &, PromptButtons) override { return PromptAnswer::Cancel; }
};

// The concatenated real-world sheet of the corpus (about 2.8 MB).
inline QString Concat()
{
    return QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css");
}

// A sheet of at least `megabytes` made of copies of the corpus
// concatenation, written once per run into a temporary folder.
inline QString SheetOfSize(int megabytes)
{
    static QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("big%1mb.css").arg(megabytes));
    if (QFile::exists(out))
        return out;
    QFile in(Concat());
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray one = in.readAll();
    QByteArray big;
    while (!one.isEmpty() && big.size() < megabytes * 1000 * 1000)
        big += one;
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(big) != big.size())
        return QString();
    return out;
}

} // namespace skelmar::bench
