#pragma once

// Answers the editor's file dialogs from a script and records what they were
// asked.

#include "editor/gui/DocumentCommands.h"

#include <QStringList>

namespace skelmar::test {

class FakeDialogs : public IFileDialogs
{
public:
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &filter, bool) override
    {
        lastFilter = filter;
        return openAnswer;
    }
    QString ChooseSaveFile(const QString &title, const QString &folder, const QString &proposed,
                           const QString &, const QString &) override
    {
        lastSaveTitle = title;
        lastSaveFolder = folder;
        lastProposed = proposed;
        return saveAnswer;
    }

    QStringList openAnswer;
    QString saveAnswer;
    QString lastFilter;
    QString lastProposed;
    QString lastSaveTitle;
    QString lastSaveFolder;
};

} // namespace skelmar::test
