#pragma once

// A site root and a sites folder in a fresh temporary folder, with helpers to
// write documents and build the site.

#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "sites/qsSkelmarSite.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace skelmar::test {

class SiteTest : public testing::Test
{
protected:
    QString Root() const { return m_dir.path() + QStringLiteral("/root/"); }
    QString Sites() const { return m_dir.path() + QStringLiteral("/sites/"); }
    QString Path(const QString &relative) const { return Root() + relative; }

    // Writes a file below the root; its time is set a little in the past, so
    // a later write in the same second still counts as a change.
    QString Write(const QString &relative, const QByteArray &bytes, int secondsAgo = 60)
    {
        const QString path = Path(relative);
        EXPECT_TRUE(WriteAll(path, bytes));
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime);
        return path;
    }
    // Writes again with a newer time, as an edit would.
    QString Edit(const QString &relative, const QByteArray &bytes) { return Write(relative, bytes, 0); }

    TqsSkelmarSite &Site()
    {
        if (!m_site) {
            m_site = std::make_unique<TqsSkelmarSite>(Sites());
            m_site->SetPrompt(&prompt);
        }
        return *m_site;
    }
    bool Create(TqsGetLinkOptions options = gloIncludeImports)
    {
        Site().SetGetLinkOptions(options);
        return Site().CreateSite(QStringLiteral("test"), Root(), true);
    }
    TqsRebuildResults Rebuild()
    {
        TqsRebuildResults results;
        Site().RebuildSite(results, true);
        return results;
    }

    FakePrompt prompt;
    QTemporaryDir m_dir;
    std::unique_ptr<TqsSkelmarSite> m_site;
};

} // namespace skelmar::test
