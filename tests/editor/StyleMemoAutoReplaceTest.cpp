// The auto-replace store file: reading, writing back, refusing what the
// format cannot carry, and finding the abbreviation before the caret.
#include "common/TestSupport.h"
#include "editor/AutoReplaceStore.h"
#include "editor/StyleMemoTexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(StyleMemoAutoReplace, ReadsHeadersAndReplacementLines)
{
    TqsAutoReplaceStore store;
    store.Parse(QStringLiteral("junk before\r\n"
                               "[fs: | font style]\r\n"
                               "font-style:\r\n"
                               "[  bx |box]trailing\r\n"
                               "border: 1px solid;\r\n"
                               "\r\n"
                               "padding: 0;\r\n"
                               "[plain]\n"
                               "x\n"
                               "[empty | ]\r\n"));
    const QList<TqsAutoReplaceItem> expected{
        {QStringLiteral("fs:"), QStringLiteral("font style"), QStringLiteral("font-style:")},
        {QStringLiteral("bx"), QStringLiteral("box"),
         QStringLiteral("border: 1px solid;\r\n\r\npadding: 0;")},
        {QStringLiteral("plain"), QString(), QStringLiteral("x")},
        {QStringLiteral("empty"), QString(), QString()},
    };
    EXPECT_EQ(store.Items(), expected);
}

TEST(StyleMemoAutoReplace, SaveAndLoadRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("autoreplace.txt"));
    TqsAutoReplaceStore store;
    store.SetItems({
        {QStringLiteral("fs:"), QString(), QStringLiteral("font-style:")},
        {QStringLiteral("m0"), QStringLiteral("no margin"), QStringLiteral("margin: 0;\r\n")},
        {QStringLiteral("é"), QString(), QStringLiteral("a\r\n\r\nb")},
    });
    QString error;
    ASSERT_TRUE(store.Save(path, &error)) << error.toStdString();
    EXPECT_EQ(test::ReadAll(path), QByteArray("[fs: | ]\r\nfont-style:\r\n"
                                              "[m0 | no margin]\r\nmargin: 0;\r\n\r\n"
                                              "[\xC3\xA9 | ]\r\na\r\n\r\nb\r\n"));
    TqsAutoReplaceStore back;
    ASSERT_TRUE(back.Load(path, &error));
    EXPECT_EQ(back.Items(), store.Items());
}

TEST(StyleMemoAutoReplace, RefusesItemsTheFormatCannotCarryAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("autoreplace.txt"));
    ASSERT_TRUE(test::WriteAll(path, "[old | ]\r\nkept\r\n"));
    const TqsAutoReplaceItem bad[] = {
        {QStringLiteral("a|b"), QString(), QStringLiteral("x")},
        {QStringLiteral("a]"), QString(), QStringLiteral("x")},
        {QStringLiteral("ok"), QStringLiteral("d]"), QStringLiteral("x")},
        {QStringLiteral("ok"), QString(), QStringLiteral("x\r\n[y]")},
    };
    for (const TqsAutoReplaceItem &item : bad) {
        SCOPED_TRACE(item.abbreviation.toStdString() + " " + item.replacement.toStdString());
        TqsAutoReplaceStore store;
        store.Add(item);
        QString error;
        EXPECT_FALSE(store.Save(path, &error));
        EXPECT_TRUE(error.contains(item.abbreviation)) << error.toStdString();
        EXPECT_EQ(test::ReadAll(path), QByteArray("[old | ]\r\nkept\r\n"));
    }
}

TEST(StyleMemoAutoReplace, MissingFileIsAnEmptyList)
{
    QTemporaryDir dir;
    TqsAutoReplaceStore store;
    store.Add({QStringLiteral("a"), QString(), QStringLiteral("b")});
    EXPECT_TRUE(store.Load(dir.filePath(QStringLiteral("none.txt"))));
    EXPECT_TRUE(store.Items().isEmpty());
}

TEST(StyleMemoAutoReplace, AbbreviationBeforeTheCaret)
{
    TqsAutoReplaceStore store;
    store.SetItems({{QStringLiteral("fs:"), QString(), QStringLiteral("font-style:")},
                    {QStringLiteral("{b"), QString(), QStringLiteral("{ border: 0; }")}});
    struct Case
    {
        const char *before;
        int start; // -1: nothing to replace
    };
    const Case cases[] = {
        {"p { fs:", 4},   {"p {fs:", 3},    {"p { x;fs:", 6}, {"p {b", 2},
        {"p { xfs:", -1}, {"p { fs: ", -1}, {"", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        int start = -1;
        const TqsAutoReplaceItem *item = store.MatchBefore(QString::fromUtf8(c.before), start);
        if (c.start < 0) {
            EXPECT_EQ(item, nullptr);
        } else {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(start, c.start);
        }
    }
}

TEST(StyleMemoAutoReplace, TriggerEscapes)
{
    EXPECT_EQ(ParseAutoReplaceTriggers(QStringLiteral("\\n\\t\\s")), QStringLiteral("\n\t "));
    EXPECT_EQ(ParseAutoReplaceTriggers(QStringLiteral(";\\\\")), QStringLiteral(";\\"));
}

} // namespace
