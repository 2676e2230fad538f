/*
 * Builds the Editor page from three parts: a font sample with a chooser button, a tab-width spin
 * box and fourteen switches laid out in a grid. It then moves values between these controls and
 * the application settings. Load reads the font name and size into members, and ShowFont paints
 * the sample from them. ChangeFont updates those same members through the replaceable ChooseFont
 * callback, so Save writes the font from the members and not from any control. Each check box
 * mirrors one setting, except that "tabs as spaces" holds the inverse of UseTabs. Save ends by
 * applying the EditorLook effect.
 */
#include "options/gui/EditorPage.h"

#include "base/UserPrompt.h"
#include "options/OptionsEditorConverters.h"
#include "options/OptionsPageTable.h"
#include "options/gui/EditorPagesTexts.h"
#include "settings/SettingDefaults.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace skelmar {

using namespace editorpagetext;

namespace {

// Upper bound of the tab-width spin box. QSpinBox clamps a stored value outside 1 to 32 into that
// range when Load sets it.
constexpr int kMaxTabWidth = 32;

} // namespace

TqsEditorOptionsPage::TqsEditorOptionsPage(TqsOptionsContext &context, QWidget *parent)
    : TqsOptionsPage(optionspage::Editor, context, parent)
{
    // The default chooser: QFontDialog::getFont clears ok on cancel, which becomes nullopt.
    ChooseFont = [this](const QFont &current) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, this);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };

    auto *layout = new QVBoxLayout(this);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(sFont.toString(), this));
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("pnlFontSample"));
    m_sample->setFrameShape(QFrame::Panel);
    m_sample->setFrameShadow(QFrame::Sunken);
    m_sample->setMinimumHeight(32);
    fontRow->addWidget(m_sample, 1);
    auto *chooseFont = new QPushButton(sChooseFont.toString(), this);
    chooseFont->setObjectName(QStringLiteral("btnFont"));
    chooseFont->setFixedWidth(32);
    connect(chooseFont, &QPushButton::clicked, this, &TqsEditorOptionsPage::ChangeFont);
    fontRow->addWidget(chooseFont);
    layout->addLayout(fontRow);

    auto *tabRow = new QHBoxLayout;
    auto *tabLabel = new QLabel(sTabWidth.toString(), this);
    m_tabWidth = new QSpinBox(this);
    m_tabWidth->setObjectName(QStringLiteral("edtTabWidth"));
    m_tabWidth->setRange(1, kMaxTabWidth);
    tabLabel->setBuddy(m_tabWidth);
    tabRow->addWidget(tabLabel);
    tabRow->addWidget(m_tabWidth);
    tabRow->addStretch(1);
    layout->addLayout(tabRow);

    // AddCheck finds its grid through m_checks->layout(), so this container and its grid must
    // exist before the first AddCheck call.
    m_checks = new QWidget(this);
    auto *grid = new QGridLayout(m_checks);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_checks);
    // The order of these calls decides each box's place in the grid: the first twelve go two to a
    // row, and the last two each span both columns.
    m_autoIndent = AddCheck(sAutoIndent, "chkAutoIndent");
    m_autoCompleteBraces = AddCheck(sAutoCompleteBraces, "chkAutoCompleteBraces");
    m_tabsAsSpaces = AddCheck(sTabsAsSpaces, "chkTabsAsSpaces");
    m_lineNumbers = AddCheck(sLineNumbers, "chkLineNumbers");
    m_syntaxHighlight = AddCheck(sSyntaxHighlight, "chkSyntaxHighlight");
    m_cursorAfterEol = AddCheck(sCursorAfterEol, "chkCursorAfterEOL");
    m_showGutter = AddCheck(sShowGutter, "chkShowGutter");
    m_showHidden = AddCheck(sShowHidden, "chkShowHidden");
    m_tripleClickRule = AddCheck(sTripleClickRule, "chkTripleClickRule");
    m_nativeWheel = AddCheck(sNativeWheel, "chkNativeWheel");
    m_allowDragDrop = AddCheck(sAllowDragDrop, "chkAllowDragDrop");
    m_undoAfterSave = AddCheck(sUndoAfterSave, "chkUndoAfterSave");
    m_moveAfterSplit = AddCheck(sMoveAfterSplit, "chkMoveAfterSplit");
    m_allowTabDrag = AddCheck(sAllowTabDrag, "chkAllowTabDrag");
    layout->addStretch(1);

    // Only the user's own click brings the note, not loading the page.
    connect(m_nativeWheel, &QCheckBox::clicked, this,
            [this] { Prompt().ShowMessage(MessageKind::Information, sWheelRestartNote.toString()); });
    WatchControls();
}

QCheckBox *TqsEditorOptionsPage::AddCheck(QStringView text, const char *name)
{
    // The layout is the QGridLayout installed on m_checks in the constructor.
    auto *grid = static_cast<QGridLayout *>(m_checks->layout());
    auto *check = new QCheckBox(text.toString(), m_checks);
    check->setObjectName(QLatin1String(name));
    // The long last ones take a row of their own.
    const int index = grid->count();
    if (index < 12)
        grid->addWidget(check, index / 2, index % 2);
    else
        grid->addWidget(check, 6 + (index - 12), 0, 1, 2);
    return check;
}

void TqsEditorOptionsPage::Load()
{
    const Settings &s = AppSettings();
    m_fontName = s.FontName();
    // The size is stored as text. Text that is not a number gives 0, and 0 or a negative size
    // falls back to the default size.
    const int size = s.FontSize().toInt();
    m_fontSize = size > 0 ? size : setting_default::FontSize.toInt();
    ShowFont();
    m_tabWidth->setValue(s.TabWidth());
    m_autoIndent->setChecked(s.AutoIndent());
    m_autoCompleteBraces->setChecked(s.AutoCompleteBraces());
    // Inverted: a checked box means UseTabs is false.
    m_tabsAsSpaces->setChecked(!s.UseTabs());
    m_lineNumbers->setChecked(s.LineNumbers());
    m_syntaxHighlight->setChecked(s.SyntaxHighlight());
    m_cursorAfterEol->setChecked(s.CursorAfterEOL());
    m_showGutter->setChecked(s.ShowGutter());
    m_showHidden->setChecked(s.ShowHidden());
    m_tripleClickRule->setChecked(s.TripleClickRule());
    // setChecked does not emit clicked, so loading never brings the restart note.
    m_nativeWheel->setChecked(s.IgnoreWheelEvents());
    m_allowDragDrop->setChecked(s.AllowDragDrop());
    m_undoAfterSave->setChecked(s.UndoAfterSave());
    m_moveAfterSplit->setChecked(s.MoveAfterSplit());
    m_allowTabDrag->setChecked(s.AllowTabDrag());
}

bool TqsEditorOptionsPage::Save()
{
    Settings &s = AppSettings();
    s.SetFontName(m_fontName);
    // The size is written back as text, the same form Load reads.
    s.SetFontSize(QString::number(m_fontSize));
    s.SetTabWidth(m_tabWidth->value());
    s.SetAutoIndent(m_autoIndent->isChecked());
    s.SetAutoCompleteBraces(m_autoCompleteBraces->isChecked());
    s.SetUseTabs(!m_tabsAsSpaces->isChecked());
    s.SetLineNumbers(m_lineNumbers->isChecked());
    s.SetSyntaxHighlight(m_syntaxHighlight->isChecked());
    s.SetCursorAfterEOL(m_cursorAfterEol->isChecked());
    s.SetShowGutter(m_showGutter->isChecked());
    s.SetShowHidden(m_showHidden->isChecked());
    s.SetTripleClickRule(m_tripleClickRule->isChecked());
    s.SetIgnoreWheelEvents(m_nativeWheel->isChecked());
    s.SetAllowDragDrop(m_allowDragDrop->isChecked());
    s.SetUndoAfterSave(m_undoAfterSave->isChecked());
    s.SetMoveAfterSplit(m_moveAfterSplit->isChecked());
    s.SetAllowTabDrag(m_allowTabDrag->isChecked());
    Host().ApplyOptions(TqsOptionsEffect::EditorLook);
    return true;
}

void TqsEditorOptionsPage::ChangeFont()
{
    // The chooser starts from the current name and size, in regular style.
    QFont current(m_fontName);
    current.setPointSize(m_fontSize);
    const std::optional<QFont> chosen = ChooseFont(current);
    if (!chosen)
        return;
    // Only the family and point size are copied below, so a bold or italic choice loses its style
    // after this note.
    if (chosen->bold() || chosen->italic())
        Prompt().ShowMessage(MessageKind::Information, sFontStyleReset.toString());
    m_fontName = chosen->family();
    // pointSize() is -1 for a font sized in pixels. The previous size is then kept.
    if (chosen->pointSize() > 0)
        m_fontSize = chosen->pointSize();
    ShowFont();
    // The font lives only in members, not in any input control, so the page is flagged as changed
    // here.
    MarkChanged();
}

void TqsEditorOptionsPage::ShowFont()
{
    // The sample is drawn in the font itself, always regular.
    QFont font(m_fontName);
    font.setPointSize(m_fontSize);
    m_sample->setFont(font);
    m_sample->setText(FontSampleCaption(m_fontName, m_fontSize));
}

} // namespace skelmar
