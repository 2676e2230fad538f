// The completion list's behaviour against a fake window, timer and editor:
// when a pop-up becomes pending, what it lists, how typing narrows it and
// what accepting inserts.

#include "insight/StyleInsight.h"
#include "definitions/u_StyleDefinition.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Records what the list asks of its window. Widths are 6 pixels per character, the scroll bar is
// 15 and each row is 16, so the size test at the end can compute exact numbers.
class FakeView : public IInsightView
{
public:
    // Keeps the current row valid when the list shrinks. For example, with row 5 and 3 entries the
    // row becomes 0; with no entries it becomes -1.
    void SetEntries(const QList<TqsInsightRecord> &entries) override
    {
        count = int(entries.size());
        if (current >= count)
            current = count > 0 ? 0 : -1;
    }
    void ShowAt(QPoint topLeft, QSize s) override
    {
        shown = true;
        at = topLeft;
        size = s;
    }
    void MoveTo(QPoint topLeft) override { at = topLeft; }
    void HideView() override { shown = false; }
    bool IsShown() const override { return shown; }
    int CurrentRow() const override { return current; }
    void SetCurrentRow(int row) override { current = row; }
    // Only Down is simulated, clamped to the last row; other keys leave the row as it is.
    void MoveWithin(int key) override
    {
        if (key == Qt::Key_Down)
            current = std::min(current + 1, count - 1);
    }
    int TextWidth(const QString &text) const override { return int(text.size()) * 6; }
    int ScrollBarWidth() const override { return 15; }
    int ItemHeight() const override { return 16; }

    bool shown = false;
    int current = -1;
    int count = 0;
    QPoint at;
    QSize size;
};

// Never fires on its own. Tests call ShowPending to stand in for the delay running out and read
// active and interval to see what was requested.
class FakeTimer : public IInsightTimer
{
public:
    void Start(int ms) override
    {
        active = true;
        interval = ms;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    bool active = false;
    int interval = 0;
};

// An editor over a string: the caret sits at the end unless moved; "rule"
// means the caret is after a "{" with no "}" after it.
class FakeEditor : public IInsightEditor
{
public:
    // Offsets before the start or past the end give a null QChar, so the list can look around the
    // caret at the text's edges.
    QChar CharAt(int offset) const override
    {
        return offset >= 0 && offset < text.size() ? text[offset] : QChar();
    }
    // A caret of -1 means the end of the text, so the typing helper appends unless a test places
    // the caret.
    int CaretOffset() const override { return caret < 0 ? int(text.size()) : caret; }
    // With no selection set, both ends sit at the caret, which makes an empty selection.
    int SelStart() const override { return selStart < 0 ? CaretOffset() : selStart; }
    int SelEnd() const override { return selEnd < 0 ? CaretOffset() : selEnd; }
    // Example: for "p { color: red; }" the last "{" is at 2 and the last "}" at 16, so the result
    // is false. For "p {" it is true, because no "}" gives -1.
    bool IsInRule() const override
    {
        const QString before = text.left(CaretOffset());
        return before.lastIndexOf(u'{') > before.lastIndexOf(u'}');
    }
    // Example: for "p { color:" the colon is at 9, there is no ";" before it and "{" is at 2. The
    // name starts at 3 and comes out as "color". For "p { :" the name is empty, so the result is
    // false.
    bool GetPropertyAtCaret(QString &property) const override
    {
        const QString before = text.left(CaretOffset());
        const qsizetype colon = before.lastIndexOf(u':');
        if (colon < 0)
            return false;
        qsizetype start = std::max(before.lastIndexOf(u';', colon), before.lastIndexOf(u'{', colon)) + 1;
        property = before.mid(start, colon - start).trimmed();
        return !property.isEmpty();
    }
    // Walks back over letters and digits only and never past the caret, so the end is always the
    // offset. Example: "p { bac" at offset 7 gives start 4 and the word "bac".
    void WordAt(int offset, int &start, QString &word, int &end) const override
    {
        int s = offset;
        while (s > 0 && text[s - 1].isLetterOrNumber())
            --s;
        start = s;
        end = offset;
        word = text.mid(s, offset - s);
    }
    void SetSelection(int start, int end) override
    {
        selStart = start;
        selEnd = end;
    }
    bool IsReadOnly() const override { return readOnly; }
    QPoint InsightPosition(QSize) const override { return {100, 200}; }

    QString text;
    int caret = -1;
    int selStart = -1;
    int selEnd = -1;
    bool readOnly = false;
};

// Fixture: the list reads the shipped "CSS Level 2" definition and talks to the three fakes. The
// caller's side of an insertion is played by OnItemSelected.
class StyleInsightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            definition.LoadFromFile(test::BinDir() + QStringLiteral("/../data/cssdefs/CSS Level 2.def")));
        insight.SetStyleDefinition(&definition);
        insight.SetEditor(&editor);
        // Records each insertion and puts it at the caret, as the real editor would, so tests can
        // check both the inserted piece and the resulting text.
        insight.OnItemSelected = [this](const QString &text) {
            inserted.append(text);
            editor.text.insert(editor.CaretOffset(), text);
        };
        insight.OnRequestPosition = [](QSize) { return QPoint(100, 200); };
    }

    // Types a character the way the editor does: the list sees it first,
    // then (unless it used it) the character goes into the text.
    void Type(QChar ch)
    {
        // Letters map to their upper-case code, which equals the Qt::Key value for A to Z. Return
        // and Space get their own key codes.
        const int key = ch == u'\r'  ? int(Qt::Key_Return)
                        : ch == u' ' ? int(Qt::Key_Space)
                                     : ch.toUpper().unicode();
        // A key the list used never reaches HandleChar or the text. Return that accepts an entry,
        // for example, inserts only the entry.
        if (insight.HandleKeyDown(key))
            return;
        if (insight.HandleChar(ch))
            return;
        // Return goes into the text as "\n", which is why the property test expects "p {\ncolor :
        // ".
        editor.text.insert(editor.CaretOffset(), ch == u'\r' ? QChar(u'\n') : ch);
    }
    void Type(const QString &text)
    {
        for (QChar ch : text)
            Type(ch);
    }
    // The entry under the fake view's current row, or empty when no row is current or the row is
    // out of range.
    QString Selected() const
    {
        return view.current >= 0 && view.current < insight.Entries().size()
                   ? insight.Entries()[view.current].Text
                   : QString();
    }

    TqsStyleDefinition definition;
    FakeView view;
    FakeTimer timer;
    FakeEditor editor;
    // insight is declared after view and timer, so both are already built when it takes them;
    // members are built in declaration order.
    TqsStyleInsight insight{view, timer};
    QStringList inserted;
};

// Each case puts the caret right after the "before" text and feeds only the trigger to HandleChar.
// A started timer means a list is pending.
TEST_F(StyleInsightTest, TriggersDecideTheModeOrNothing)
{
    struct Case
    {
        const char *before; // text before the trigger
        QChar trigger;
        int mode; // 0: nothing pending
    };
    const Case cases[] = {
        {"p { color:", u' ', TqsStyleInsight::ModeValues},
        {"p { color:  ", u' ', TqsStyleInsight::ModeValues}, // blanks before: the first non-blank decides
        {"p { color: red;", u' ', TqsStyleInsight::ModeProperties},
        {"p {", u' ', TqsStyleInsight::ModeProperties},
        {"p ", u'{', TqsStyleInsight::ModeProperties},
        {"p { color: red;", u'\r', TqsStyleInsight::ModeProperties},
        {"p { color: red; }", u'\r', 0}, // Enter outside a rule
        {"p { color", u' ', 0},          // a word: nothing
        {"p { color: red", u'x', 0},     // not a trigger
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        // Resets the list, mode and timer so a pending list from the previous case cannot make
        // this one pass.
        insight.Hide();
        insight.SetMode(TqsStyleInsight::ModeNone);
        timer.active = false;
        editor.text = QString::fromUtf8(c.before);
        insight.HandleChar(c.trigger);
        EXPECT_EQ(timer.active, c.mode != 0);
        if (c.mode != 0) {
            EXPECT_EQ(insight.CurrentMode(), c.mode);
        }
    }
}

// The delay set here reaches the timer. Any key while the list is pending cancels it back to
// Hidden rather than showing it.
TEST_F(StyleInsightTest, ValuesShowAfterTheDelayAndAKeyCancelsIt)
{
    insight.SetDelay(1000);
    editor.text = QStringLiteral("p { color:");
    Type(u' ');
    EXPECT_EQ(insight.CurrentState(), TqsInsightBase::State::Pending);
    EXPECT_EQ(timer.interval, 1000);
    insight.HandleKeyDown(Qt::Key_R);
    EXPECT_EQ(insight.CurrentState(), TqsInsightBase::State::Hidden);

    Type(u' ');
    ASSERT_TRUE(timer.active);
    // Stands in for the timer expiring, since the fake never fires.
    insight.ShowPending();
    EXPECT_EQ(insight.CurrentState(), TqsInsightBase::State::Visible);
    EXPECT_EQ(insight.ValueProperty(), QStringLiteral("color"));
    // Actions first, then colours with swatches.
    ASSERT_FALSE(insight.Entries().isEmpty());
    EXPECT_TRUE(insight.Entries().first().ActionStyle);
    const bool anySwatch = std::any_of(insight.Entries().begin(), insight.Entries().end(),
                                       [](const TqsInsightRecord &r) { return r.Swatch; });
    EXPECT_TRUE(anySwatch);
}

// Enter after "p {" queues the property list. "co" narrows it, and Enter inserts only the untyped
// rest plus " : ", while LastAccepted keeps the whole entry.
TEST_F(StyleInsightTest, TypingNarrowsAndEnterInsertsTheRestWithTheColonThenValuesFollow)
{
    editor.text = QStringLiteral("p {");
    Type(u'\r');
    insight.ShowPending();
    ASSERT_TRUE(insight.IsVisible());
    // The first property in definition order beginning with "co".
    QString expected;
    // The expected entry is derived from definition order, then pinned to "color" so a changed
    // definition fails here rather than later.
    for (const QString &name : definition.PropertyNames) {
        if (name.startsWith(QStringLiteral("co"))) {
            expected = name;
            break;
        }
    }
    ASSERT_EQ(expected, QStringLiteral("color"));
    Type(QStringLiteral("co"));
    EXPECT_EQ(Selected(), expected);
    Type(u'\r');
    EXPECT_FALSE(insight.IsVisible());
    // Example: with "co" already typed and the entry "color : ", only "lor : " is left to insert.
    ASSERT_EQ(inserted, QStringList{QStringLiteral("lor : ")});
    EXPECT_EQ(editor.text, QStringLiteral("p {\ncolor : "));
    EXPECT_EQ(insight.LastAccepted(), QStringLiteral("color : "));
}

// A filter matching no entry hides the list. Backspace after "b" hides it too, but leaves a
// pending list rather than none.
TEST_F(StyleInsightTest, AFilterThatMatchesNothingHidesAndBackspaceRestarts)
{
    editor.text = QStringLiteral("p {");
    Type(u'\r');
    insight.ShowPending();
    Type(QStringLiteral("zq"));
    EXPECT_FALSE(insight.IsVisible());

    Type(u'\r');
    insight.ShowPending();
    Type(QStringLiteral("b"));
    ASSERT_TRUE(insight.IsVisible());
    insight.HandleKeyDown(Qt::Key_Backspace);
    EXPECT_FALSE(insight.IsVisible());
    EXPECT_TRUE(insight.IsPending());
}

// The caret is at 12, right after "display:". A ";" at offset 12 or 13 stops one being added; at
// 14, as in the last case, it is added.
TEST_F(StyleInsightTest, AValueGetsASemicolonUnlessOneFollows)
{
    struct Case
    {
        const char *text;
        int caret;
        const char *inserted;
    };
    const Case cases[] = {
        {"p { display: }", 12, "block;"},
        {"p { display:; }", 12, "block"},   // ";" at the caret
        {"p { display: ;}", 12, "block"},   // ";" one after
        {"p { display:  ;}", 12, "block;"}, // further away: added
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        inserted.clear();
        editor.text = QString::fromUtf8(c.text);
        editor.caret = c.caret;
        // SetValueList and ShowAt skip the trigger and the timer, and setting the view's row
        // directly picks the entry to accept.
        insight.SetValueList(QStringLiteral("display"));
        insight.ShowAt({0, 0}, -1);
        const int row = FindEntryWithPrefix(insight.Entries(), QStringLiteral("block"));
        ASSERT_GE(row, 0);
        view.current = row;
        insight.Accept();
        EXPECT_EQ(inserted, QStringList{QString::fromUtf8(c.inserted)});
    }
}

// The first value entry for "color" is an action. With no handler to produce a value, accepting it
// inserts nothing.
TEST_F(StyleInsightTest, AnActionWithoutAResultInsertsNothing)
{
    editor.text = QStringLiteral("p { color: }");
    editor.caret = 10;
    insight.SetValueList(QStringLiteral("color"));
    insight.ShowAt({0, 0}, -1);
    ASSERT_TRUE(insight.Entries().first().ActionStyle);
    view.current = 0;
    insight.Accept(); // no picker handler: the action gives nothing
    EXPECT_TRUE(inserted.isEmpty());
}

TEST_F(StyleInsightTest, QuotesColonsAndSemicolonsHideTheList)
{
    // Each character is fed to a freshly shown property list, and each one must hide it.
    for (QChar ch : {QChar(u'"'), QChar(u':'), QChar(u';')}) {
        editor.text = QStringLiteral("p {");
        insight.SetMode(TqsStyleInsight::ModeProperties);
        insight.ShowAt({0, 0}, -1);
        ASSERT_TRUE(insight.IsVisible());
        insight.HandleChar(ch);
        EXPECT_FALSE(insight.IsVisible()) << int(ch.unicode());
    }
}

// ShowInsight shows at once and picks the mode from the text before the caret. When a word is
// being typed, that word is selected so accepting replaces it; for "p { bac" the selection covers
// 4 to 7.
TEST_F(StyleInsightTest, CtrlSpaceCases)
{
    struct Case
    {
        const char *text;
        int mode; // 0: nothing shown
        const char *selectedPrefix;
    };
    const Case cases[] = {
        {"p { color: ", TqsStyleInsight::ModeValues, ""},
        {"p { color: red; ", TqsStyleInsight::ModeProperties, ""},
        {"p { bac", TqsStyleInsight::ModeProperties, "bac"},
        {"p { color: re", TqsStyleInsight::ModeValues, "re"},
        {"p bac", 0, ""}, // a word outside a rule
        {"p { :", 0, ""}, // a colon with no property before it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        insight.Hide();
        insight.SetMode(TqsStyleInsight::ModeNone);
        editor.text = QString::fromUtf8(c.text);
        // Clears any selection set by a previous case, so SelStart and SelEnd fall back to the
        // caret.
        editor.selStart = editor.selEnd = -1;
        insight.ShowInsight();
        EXPECT_EQ(insight.IsVisible(), c.mode != 0);
        if (c.mode == 0)
            continue;
        EXPECT_EQ(insight.CurrentMode(), c.mode);
        const QString prefix = QString::fromUtf8(c.selectedPrefix);
        if (!prefix.isEmpty()) {
            EXPECT_TRUE(Selected().startsWith(prefix, Qt::CaseInsensitive)) << Selected().toStdString();
            // The typed part is selected, so accepting replaces it.
            EXPECT_EQ(editor.SelEnd() - editor.SelStart(), prefix.size());
        }
    }
}

TEST_F(StyleInsightTest, ReadOnlyDocumentsGetNoList)
{
    editor.text = QStringLiteral("p { ");
    editor.readOnly = true;
    insight.ShowInsight();
    EXPECT_FALSE(insight.IsVisible());
}

// Width is the longest entry plus two character widths, plus the 15-pixel scroll bar and 22
// pixels. Height is one row more than the entry count, capped at eight rows. For example, 1 entry
// gives 32 and 8 entries would give 144 but are capped to 128.
TEST(InsightListSizeTest, WidthFromTheLongestEntryHeightCappedAtEightItems)
{
    FakeView view;
    const auto entries = [](int n) {
        QList<TqsInsightRecord> list;
        for (int i = 0; i < n; ++i) {
            TqsInsightRecord record;
            record.Text = QStringLiteral("x").repeated(i + 1);
            list.append(record);
        }
        return list;
    };
    struct Case
    {
        int entries;
        int height;
    };
    for (const Case c : {Case{1, 32}, Case{7, 128}, Case{8, 128}, Case{300, 128}}) {
        const QSize size = InsightListSize(entries(c.entries), view);
        EXPECT_EQ(size.height(), c.height) << c.entries;
        EXPECT_EQ(size.width(), (c.entries + 2) * 6 + 15 + 22) << c.entries;
    }
}

// The delay never goes below 250: 100 becomes 250, while 250 and 1250 are kept as set.
TEST(InsightDelayTest, DelaysBelowAQuarterSecondBecomeAQuarterSecond)
{
    FakeView view;
    FakeTimer timer;
    TqsInsightBase list(view, timer);
    for (const auto &[set, expected] : {std::pair{100, 250}, {250, 250}, {1250, 1250}}) {
        list.SetDelay(set);
        EXPECT_EQ(list.Delay(), expected);
    }
}

} // namespace
