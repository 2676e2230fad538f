#pragma once

// What the editor benchmarks share: a prompt that answers nothing, and the
// corpus sheet they measure on.

#include "base/UserPrompt.h"

#include <QString>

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

} // namespace skelmar::bench
