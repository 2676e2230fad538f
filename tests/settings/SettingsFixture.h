#pragma once

// A settings store of its own for each test: the store files, the password
// file and the settings object over them all start empty in a fresh
// temporary folder.

#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "settings/RegistryStore.h"
#include "settings/SecretStore.h"
#include "settings/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace skelmar::test {

// Collects the log lines of the settings categories while it lives.
class SettingsLogCapture
{
public:
    SettingsLogCapture();
    ~SettingsLogCapture();
    QStringList lines;

private:
    QtMessageHandler m_previous;
};

// True when the owner can read and write the file and nobody else can do anything.
inline bool IsOwnerOnly(const QString &path)
{
    const QFile::Permissions p = QFile(path).permissions();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return p.testFlag(QFile::ReadOwner) && p.testFlag(QFile::WriteOwner) && !(p & others);
}

class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Store().SetUserPrompt(nullptr);
        Store().SetFolder(m_dir.path());
        Store().TakePendingWarnings();
        SetSecretStore(nullptr);
        m_settings.Forget();
    }
    void TearDown() override
    {
        Store().SetUserPrompt(nullptr);
        Store().SetFolder(QString());
        SetSecretStore(nullptr);
    }

    static RegistryStore &Store() { return RegistryStore::Instance(); }
    // The program's settings over this test's store.
    Settings &S() { return m_settings; }
    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }
    static QString UserFile() { return Store().FilePath(RegRoot::CurrentUser); }

    // Drops everything held in memory, as a new run of the program would.
    void Restart()
    {
        Store().Reload();
        m_settings.Forget();
    }

private:
    QTemporaryDir m_dir;
    Settings m_settings = Settings::OverStore();
};

} // namespace skelmar::test
