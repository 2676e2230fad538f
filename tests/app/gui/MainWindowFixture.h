#pragma once

// A created main window over in-memory settings and a temporary folder, with
// the quiet stand-ins for its dialogs, for tests that drive it as a user
// would: open a sheet, put the caret somewhere, trigger a command.

#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace skelmar::test {

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        PrepareSettings();
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        auto prompt = std::make_unique<FakePrompt>(PromptAnswer::Yes);
        m_prompt = prompt.get();
        m_window->SetUserInterface(std::move(prompt), std::make_unique<NoFileDialogs>(),
                                   std::make_unique<NoOpener>());
        ASSERT_TRUE(m_window->Create());
    }
    // Settings a test needs before the window is made.
    virtual void PrepareSettings() {}

    // Writes the text as sheet.css in the folder and opens it.
    void Open(const char *text)
    {
        const QString path = m_dir.filePath(QStringLiteral("sheet.css"));
        ASSERT_TRUE(WriteAll(path, text));
        emit m_window->OpenDocumentRequested(path);
        QApplication::processEvents();
    }
    // The caret `into` characters after the first occurrence of `text`.
    void PutCaretAt(const char *text, int into)
    {
        const qsizetype at = Editor()->LfText().indexOf(QString::fromUtf8(text));
        ASSERT_GE(at, 0) << text;
        Editor()->SetCaretOffset(int(at) + into);
        QApplication::processEvents();
    }
    TqsStyleMemo *Editor() const
    {
        return m_window->findChild<DocumentCommands *>()->CurrentPane()->StyleMemo();
    }
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    FakePrompt *m_prompt = nullptr; // owned by the window
};

} // namespace skelmar::test
