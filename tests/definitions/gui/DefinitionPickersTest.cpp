// The definition pickers and "Select Active Style Definition", offscreen.

#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"
#include "definitions/gui/DefinitionIcons.h"
#include "definitions/gui/f_SelectStyleDefDlg.h"
#include "definitions/gui/qsStyleDefPickers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Records each OnDefinitionSelected of a picker: (sender, file).
template <typename Picker> struct SelectionLog
{
    explicit SelectionLog(Picker *picker)
    {
        QObject::connect(picker, &Picker::OnDefinitionSelected, [this](QObject *sender, const QString &file) {
            calls.push_back({sender, file});
        });
    }
    std::vector<std::pair<QObject *, QString>> calls;
};

void PressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void Click(QWidget *widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class PickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (const char *name : {"CSS Level 1", "Opera 5", "Netscape 4"})
            ASSERT_TRUE(test::WriteAll(Path(name), "[definition]\nicon=opera\n\n[color]\nvalue1=<color>\n"));
    }
    QString Path(const char *name) const { return folder.filePath(QString::fromUtf8(name) + ".def"); }

    QTemporaryDir folder;
    std::unique_ptr<TqsStyleDefCatalogue> catalogue = nullptr;
    TqsStyleDefCatalogue &Catalogue()
    {
        if (!catalogue)
            catalogue = std::make_unique<TqsStyleDefCatalogue>(folder.path());
        return *catalogue;
    }
};

TEST_F(PickerTest, ComboSelectsByFileWithoutReporting)
{
    TqsStyleDefCombo combo(&Catalogue());
    SelectionLog log(&combo);
    combo.SelectFile(folder.filePath("opera 5.DEF"));
    EXPECT_EQ(combo.count(), 3) << "filled on first selection";
    EXPECT_EQ(combo.SelectedName(), "Opera 5");
    EXPECT_EQ(combo.SelectedFile(), Path("Opera 5"));
    combo.SelectFile(Path("Unlisted"));
    EXPECT_EQ(combo.SelectedName(), "Opera 5") << "an unlisted file changes nothing";
    EXPECT_TRUE(log.calls.empty());

    emit combo.activated(0); // what a user's choice raises
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.at(0).first, &combo);
    EXPECT_EQ(log.calls.at(0).second, combo.SelectedFile());
}

TEST_F(PickerTest, ListBoxReportsAClickWithTheFile)
{
    TqsStyleDefListBox list(&Catalogue());
    list.resize(200, 100);
    list.FillDefinitions();
    ASSERT_EQ(list.count(), 3);
    EXPECT_TRUE(list.SelectedFile().isEmpty());
    SelectionLog log(&list);
    list.show();
    Click(list.viewport(), list.visualItemRect(list.item(1)).center());
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.at(0).second, Path("Netscape 4"));
}

TEST_F(PickerTest, EmptyFolderLeavesItemsAsTheyWere)
{
    QTemporaryDir empty;
    TqsStyleDefCatalogue none(empty.path());
    TqsStyleDefListBox list(&none);
    list.addItem("kept");
    list.FillDefinitions();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "kept");
}

TEST_F(PickerTest, EnterWithoutSelectionKeepsTheDialogOpen)
{
    TfSelectStyleDefDlg dialog(&Catalogue());
    dialog.show();
    PressKey(dialog.List(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    dialog.SelectFile(Path("Opera 5"));
    PressKey(dialog.List(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedFile(), Path("Opera 5"));
}

TEST_F(PickerTest, EscapeCancels)
{
    TfSelectStyleDefDlg dialog(&Catalogue());
    dialog.SelectFile(Path("Opera 5"));
    dialog.show();
    PressKey(dialog.List(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PickerTest, PicturesAndStyleIcons)
{
    QPixmap picture;
    EXPECT_TRUE(GetDefinitionIcon(Catalogue(), Path("Opera 5"), picture));
    EXPECT_FALSE(picture.isNull());
    EXPECT_LE(picture.height(), 16);
    QPixmap untouched;
    EXPECT_FALSE(GetDefinitionIcon(Catalogue(), Path("Missing"), untouched));
    EXPECT_TRUE(untouched.isNull());
    for (int kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(GetStyleIcon(kind).isNull());
    }
    EXPECT_TRUE(GetStyleIcon(7).isNull());
    EXPECT_TRUE(GetStyleIcon(-1).isNull());
    EXPECT_EQ(StyleIconResource(6), "IDI_CSS_INHERIT");
}

} // namespace
