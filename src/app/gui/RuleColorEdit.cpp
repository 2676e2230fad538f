// The colour under the caret and the luminosity box of the edit tool bar:
// the box shows the hue, saturation and luminance of a colour value the
// caret is in, and a new number rewrites that value in its own notation.
#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsStyleMemo.h"
#include "model/u_ColorProcs.h"
#include "model/u_CssColors.h"
#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QAction>

namespace skelmar {

namespace {

int LengthWithoutTrailingBlanks(const QString &text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1).isSpace())
        --length;
    return int(length);
}

bool HasOwnNotation(int notation)
{
    return notation == cfHex || notation == cfRgb || notation == cfRgbPercent;
}

} // namespace

void TqsRuleSelectionFlow::SetLuminosityBox(TqsBarHSLSpinEdit *box, QAction *boxAction)
{
    if (m_luminosityBox)
        m_luminosityBox->disconnect(this);
    m_luminosityBox = box;
    m_luminosityAction = boxAction;
    m_colorEdited = false;
    if (box) {
        box->SetHSLSpinType(qscsLuminosity);
        connect(box, &TqsBarHSLSpinEdit::OnColorChanged, this, &TqsRuleSelectionFlow::LuminosityChanged);
        connect(box, &QAbstractSpinBox::editingFinished, this, &TqsRuleSelectionFlow::EndColorEdit);
    }
    const TqsStyleMemo *editor = CurrentEditor();
    UpdateRuleCommands(editor && editor->IsInRule());
}

bool TqsRuleSelectionFlow::LuminosityBoxShown() const
{
    if (m_luminosityAction)
        return m_luminosityAction->isVisible() && m_luminosityAction->isEnabled();
    return m_luminosityBox && !m_luminosityBox->isHidden() && m_luminosityBox->isEnabled();
}

bool TqsRuleSelectionFlow::FindColorAtCaret(TqsCaretColor &found) const
{
    const TqsStyleMemo *editor = CurrentEditor();
    QString value;
    int valueStart = 0;
    int valueEnd = 0;
    if (!editor || !editor->GetValueAtCaret(value, valueStart, valueEnd))
        return false;
    const bool important = RemoveImportant(value);
    value = value.trimmed();
    if (IsColorValue(value)) {
        const QString raw = editor->GetTextRange(valueStart, valueEnd - valueStart);
        found = {value, -1, -1, false};
        if (!raw.contains(QLatin1String("/*"))) {
            // The whole value, "!important" included, up to the blanks
            // before its ";" or "}".
            found.start = valueStart;
            found.end = valueStart + LengthWithoutTrailingBlanks(raw);
            found.important = important;
        } else if (const qsizetype at = raw.indexOf(value, 0, Qt::CaseInsensitive); at >= 0) {
            // A comment in the value stays where it is: only the colour is
            // replaced, and "!important" is left in place.
            found.start = valueStart + int(at);
            found.end = found.start + int(value.size());
        }
        return true;
    }
    if (!value.contains(u' '))
        return false;
    // A list of words such as "1px solid #C0C0C0": the word at the caret.
    QString word;
    int wordStart = 0;
    int wordEnd = 0;
    editor->WordAt(editor->CaretOffset(), wordStart, word, wordEnd);
    if (!IsColorValue(word))
        return false;
    // "!important" stays after the other words; the word alone is replaced.
    found = {word, wordStart, wordEnd, false};
    return true;
}

void TqsRuleSelectionFlow::UpdateColorCommands(bool inRule)
{
    const TqsStyleMemo *editor = CurrentEditor();
    TqsCaretColor color;
    const bool hasColor =
        m_editViewActive && inRule && editor && !editor->isReadOnly() && FindColorAtCaret(color);
    // A colour with a comment inside its value has no range to rewrite.
    m_enableCommand(Cmd::actEditColorValue, hasColor && color.start >= 0);
    UpdateLuminosityBox(hasColor ? &color : nullptr);
}

void TqsRuleSelectionFlow::SetEditViewActive(bool active)
{
    m_editViewActive = active;
    if (!active)
        UpdateColorCommands(false);
}

void TqsRuleSelectionFlow::UpdateLuminosityBox(const TqsCaretColor *color)
{
    if (!m_luminosityBox)
        return;
    // Names (named, standard and system colours) have no luminance of their
    // own to edit; a value the box could not rewrite is not offered either.
    const bool show = color && color->start >= 0 && ColorFormatOf(color->text) != cfName;
    if (show && !m_colorEdited)
        m_luminosityBox->SetColor(ColorFromText(color->text));
    if (m_luminosityAction) {
        m_luminosityAction->setVisible(show);
        m_luminosityAction->setEnabled(show);
    } else {
        m_luminosityBox->setVisible(show);
        m_luminosityBox->setEnabled(show);
    }
}

void TqsRuleSelectionFlow::LuminosityChanged()
{
    TqsCaretColor old;
    if (!m_luminosityBox || !FindColorAtCaret(old) || ColorFormatOf(old.text) == cfName)
        return;
    m_colorEdited = true;
    ReplaceColorAtCaret(m_luminosityBox->Color());
}

bool TqsRuleSelectionFlow::ReplaceColorAtCaret(TColor color)
{
    TqsStyleMemo *editor = CurrentEditor();
    TqsCaretColor old;
    if (!editor || editor->isReadOnly() || !FindColorAtCaret(old) || old.start < 0)
        return false;
    // Hexadecimal and rgb() values keep their notation; a name becomes the
    // colour's own text, since few colours have one.
    const int notation = ColorFormatOf(old.text);
    QString text = HasOwnNotation(notation) ? FormatColor(color, notation, false, Options.Colors)
                                            : ColorToText(color, Options.Colors);
    if (old.important)
        text += QStringLiteral(" !important");
    int start = old.start;
    if (start > 0 && editor->CharAt(start - 1) == u'#')
        --start;
    if (editor->GetTextRange(start, old.end - start) == text)
        return false; // the same text: no empty undo step
    {
        const TqsUpdateHold hold(*editor);
        const TqsRuleAction action(*editor);
        const TqsUndoGroup group(*editor, ugRuleEdit);
        editor->SetSelection(start, old.end);
        editor->InsertText(text, true);
        editor->SetCaretOffset(start);
    }
    UpdateEditCommands();
    return true;
}

void TqsRuleSelectionFlow::EndColorEdit()
{
    if (!m_colorEdited)
        return;
    m_colorEdited = false;
    // The box now shows the colour as the text holds it.
    const TqsStyleMemo *editor = CurrentEditor();
    UpdateRuleCommands(editor && editor->IsInRule());
}

} // namespace skelmar
