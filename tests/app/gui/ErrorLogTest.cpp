// The error log keeps the newest entry first and drops its oldest part.
#include "app/gui/ErrorLog.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

// The expected text fixes the layout: date and time to the second, the message, then a name and
// version in parentheses.
TEST(ErrorLogTest, EntryFormat)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(FormatErrorLogEntry(when, QStringLiteral("Access violation"), QStringLiteral("skelmar")),
              QStringLiteral("2026-03-04 05:06:07 Access violation (skelmar 2.5)"));
}

TEST(ErrorLogTest, NewestFirstAndCutAtTheOldEnd)
{
    const QString entry = QStringLiteral("new entry");
    struct Row
    {
        const char *name;
        qsizetype oldLength;
        qsizetype keptLength;
    };
    // With the 9-character entry, every over-limit case keeps the first kErrorLogLimit − 10
    // characters of the old text, after the entry and its two-character line break.
    const Row rows[] = {
        {"short log kept whole", 100, 100},
        {"exactly at the limit kept whole", kErrorLogLimit, kErrorLogLimit},
        {"over the limit cut", kErrorLogLimit + 1, kErrorLogLimit - 1 - entry.size()},
        {"far over the limit cut", 5 * kErrorLogLimit, kErrorLogLimit - 1 - entry.size()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString old;
        // The old text cycles a to z, so a cut at the wrong position shows up as a mismatch.
        for (qsizetype i = 0; i < row.oldLength; ++i)
            old += QChar(char16_t(u'a' + i % 26));
        const QString log = PrependErrorLogEntry(old, entry);
        EXPECT_TRUE(log.startsWith(entry + QStringLiteral("\r\n")));
        EXPECT_EQ(log.mid(entry.size() + 2), old.left(row.keptLength)); // the newest old text stays
    }
}

TEST(ErrorLogTest, EntryLongerThanTheLimitLeavesNoOldText)
{
    // The entry alone exceeds the limit; it is kept whole, and nothing of the old text remains.
    const QString entry(kErrorLogLimit + 50, QLatin1Char('x'));
    const QString old(kErrorLogLimit + 1, QLatin1Char('o'));
    EXPECT_EQ(PrependErrorLogEntry(old, entry), entry + QStringLiteral("\r\n"));
}

TEST(ErrorLogTest, FileGetsEntriesInFront)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("skerror.log"));
    // Two writes to a new file: the second entry must end up on the first line.
    ASSERT_TRUE(WriteErrorLogEntry(path, QStringLiteral("first")));
    ASSERT_TRUE(WriteErrorLogEntry(path, QStringLiteral("second")));
    const QStringList lines =
        QString::fromUtf8(test::ReadAll(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" second (")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(" first (")));
    // The write reports failure when the folder does not exist.
    EXPECT_FALSE(
        WriteErrorLogEntry(dir.filePath(QStringLiteral("no/such/folder/skerror.log")), QStringLiteral("x")));
}
