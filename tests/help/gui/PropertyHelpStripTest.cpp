// The property help strip and the help window, offscreen.

#include "common/TestSupport.h"
#include "help/gui/f_HelpWindow.h"
#include "help/gui/qsPropertyHelp.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Fixture: each test gets a temporary property.dat with one section, "color", rating five levels,
// and a strip bound to it that shows the default columns, sizes its own height and starts 600 by
// 20 pixels.
class PropertyHelpStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This runs before the strip exists, because the popup test below stores the shown columns
        // and reads them back.
        test::IsolateUserFolders();
        ASSERT_TRUE(dir.isValid());
        // The ratings are the cases the labels test checks. Y and P count as supported, N and U do
        // not, and U is the one shown with "-?". So with supported-only, "color" keeps CSS1, IE4
        // and O5.
        ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("property.dat")),
                                   "[color]\nCSS1=Y\nIE4=P\nNS4=N\nNS6=U\nO5=Y\n"));
        file.SetFileName(dir.filePath(QStringLiteral("property.dat")));
        strip.SetSupportFile(&file);
        strip.SetShownColumns(DefaultShownColumns());
        // Auto height is what the height checks rely on: the strip is 1 pixel tall with nothing to
        // show and taller once it lays out items.
        strip.SetAutoHeight(true);
        strip.resize(600, 20);
        strip.show();
    }
    // Reads the labels from the layout computed for the given width, so the order and texts can be
    // checked without painting.
    QStringList Labels(int width) const
    {
        QStringList labels;
        for (const auto &item : strip.Layout(width).items)
            labels << item.label;
        return labels;
    }

    // dir is declared before file and strip, so it is built first and destroyed last and stays
    // alive while they point into it.
    QTemporaryDir dir;
    TqsPropertySupportFile file;
    TqsPropertyHelp strip;
};

TEST_F(PropertyHelpStripTest, DefaultColumnsUnknownLevelsAndSupportedOnly)
{
    strip.SetCurrentProperty(QStringLiteral("zoom")); // not in the file: every level "not supported"
    EXPECT_EQ(Labels(600), (QStringList{"CSS1", "IE4", "NS4", "NS6", "O5"}));
    strip.SetShowSupportedOnly(true);
    // "zoom" has no section, so every level counts as unsupported and supported-only leaves
    // nothing to lay out.
    EXPECT_TRUE(Labels(600).isEmpty());
    EXPECT_EQ(strip.height(), 1);

    strip.SetShowSupportedOnly(false);
    strip.SetCurrentProperty(QStringLiteral("color"));
    // Only the U rating gets a marked label; NS4's N shows as its plain name.
    EXPECT_EQ(Labels(600), (QStringList{"CSS1", "IE4", "NS4", "NS6-?", "O5"}));
    strip.SetShowSupportedOnly(true);
    EXPECT_EQ(Labels(600), (QStringList{"CSS1", "IE4", "O5"}));
    EXPECT_GT(strip.height(), 1);
}

// With every column shown, 80 pixels is too narrow for one row. A single row scrolls with arrows,
// while multi-row wraps instead and grows taller.
TEST_F(PropertyHelpStripTest, NarrowStripsScrollInOneRowAndWrapInSeveral)
{
    TqsShownColumns all;
    all.fill(true);
    strip.SetShownColumns(all);
    strip.SetCurrentProperty(QStringLiteral("color"));
    // Only the width changes; passing the current height keeps the resize from also testing auto
    // height.
    strip.resize(80, strip.height());
    EXPECT_TRUE(strip.ArrowsVisible());
    const int oneRow = strip.height();
    strip.SetMultiRow(true);
    EXPECT_FALSE(strip.ArrowsVisible());
    EXPECT_GT(strip.Layout(80).rows, 1);
    EXPECT_GT(strip.height(), oneRow);
}

// A press over the button that is released elsewhere opens nothing. A full click over it passes
// the current property name to OnHelpClicked.
TEST_F(PropertyHelpStripTest, TheButtonOpensHelpOnlyWhenReleasedOverIt)
{
    QStringList opened;
    strip.OnHelpClicked = [&](const QString &p) { opened << p; };
    strip.SetCurrentProperty(QStringLiteral("color"));
    const QRect button = strip.HelpButtonRect();
    ASSERT_FALSE(button.isEmpty());
    QTest::mousePress(&strip, Qt::LeftButton, {}, button.center());
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&strip, Qt::LeftButton, {}, button.center());
    EXPECT_EQ(opened, QStringList{QStringLiteral("color")});
}

// The popup starts from the strip's columns. Index 1 is CSS2, off by default. Ticking it reaches
// the strip at once through OnChanged and is also stored, as ReadShownColumns shows.
TEST_F(PropertyHelpStripTest, TheLevelsPopupChangesAndStoresTheColumns)
{
    TfPropHelpPopup popup(strip.ShownColumns());
    popup.OnChanged = [&](const TqsShownColumns &shown) { strip.SetShownColumns(shown); };
    auto *css2 = popup.findChild<QCheckBox *>(QStringLiteral("chkInspectHelp_CSS2"));
    ASSERT_NE(css2, nullptr);
    EXPECT_FALSE(css2->isChecked());
    css2->setChecked(true);
    EXPECT_TRUE(strip.ShownColumns()[1]);
    EXPECT_TRUE(ReadShownColumns()[1]);
}

// Uses the help set shipped beside the binary. The page name keeps its "#anchor" part, and an
// empty name falls back to "index.html".
TEST(HelpWindowTest, ShowsPagesOfTheShippedHelpSetWithAnchors)
{
    TfHelpWindow window;
    ASSERT_TRUE(window.LoadHelpSet(test::BinDir() + QStringLiteral("/../data/help")));
    EXPECT_GT(window.ContentsTree()->topLevelItemCount(), 3);
    window.ShowPage(QStringLiteral("WDG CSS Reference/units.html#color"));
    EXPECT_EQ(window.CurrentPage(), QStringLiteral("WDG CSS Reference/units.html#color"));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Colours")));
    window.ShowPage(QString());
    EXPECT_EQ(window.CurrentPage(), QStringLiteral("index.html"));
}

} // namespace
