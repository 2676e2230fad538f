/*
 * CSS completion built on the base list; it reads the text around the caret through the editor
 * interface. Trigger characters (CR, tab, space, "{") reach BuildFor, which only chooses a mode
 * and starts the delay. Rebuild fills the entries later, either from the definition's property
 * names or from its display values for one property. ShowInsight makes the same choice on request
 * and shows the list at once. m_entryKinds runs parallel to the value entries, so BeforeAccept can
 * tell actions from plain values.
 */
#include "insight/StyleInsight.h"

#include "definitions/u_StyleDefinition.h"

namespace skelmar {

namespace {

bool IsBlankChar(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

TqsInsightIcon IconOfKind(TqsDisplayValueKind kind)
{
    switch (kind) {
    case TqsDisplayValueKind::dvFont:
        return TqsInsightIcon::Font;
    case TqsDisplayValueKind::dvGenericFamily:
        return TqsInsightIcon::GenericFont;
    case TqsDisplayValueKind::dvFontGroup:
        return TqsInsightIcon::FontGroup;
    case TqsDisplayValueKind::dvAction:
        return TqsInsightIcon::None;
    default:
        return TqsInsightIcon::Value;
    }
}

} // namespace

TqsStyleInsight::TqsStyleInsight(IInsightView &view, IInsightTimer &timer) : TqsInsightBase(view, timer)
{
    SetTriggers(QStringLiteral("\r\t {"));
}

void TqsStyleInsight::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    // Entries built from the old definition are dropped, and the list is hidden.
    if (definition == m_definition)
        return;
    m_definition = definition;
    Hide();
    Clear();
}

void TqsStyleInsight::SetMode(int mode)
{
    // The entries are kept while the mode stays the same, so the property list is built once and
    // reused.
    if (mode == m_mode)
        return;
    m_mode = mode;
    Clear();
}

void TqsStyleInsight::SetValueList(const QString &property)
{
    // A value list for the same property (case ignored) keeps its entries.
    if (m_mode != ModeValues || property.compare(m_valueProperty, Qt::CaseInsensitive) != 0)
        Clear();
    m_mode = ModeValues;
    m_valueProperty = property;
}

bool TqsStyleInsight::HandleChar(QChar ch)
{
    // These characters hide the list before the base sees them, so a shown list closes instead of
    // filtering. None of them is a trigger, so nothing becomes pending.
    if (ch == u'"' || ch == u':' || ch == u';')
        Hide();
    return TqsInsightBase::HandleChar(ch);
}

bool TqsStyleInsight::NonBlankBefore(int offset, int &position, QChar &ch) const
{
    // Blank means space, tab, CR or LF; the scan stops at offset 0.
    for (int p = offset - 1; p >= 0; --p) {
        const QChar c = m_editor->CharAt(p);
        if (!IsBlankChar(c)) {
            position = p;
            ch = c;
            return true;
        }
    }
    return false;
}

void TqsStyleInsight::BuildFor(QChar trigger)
{
    // The entries stay empty here. The delay is started explicitly below because the base starts
    // it only for a non-empty list; Rebuild fills the list when the delay runs out.
    Clear();
    m_mode = ModeNone;
    if (!m_definition || !m_editor)
        return;
    const int caret = m_editor->CaretOffset();
    // The typed character is not yet in the editor, so caret - 1 is the character before it, and
    // earlier blanks are skipped. Example: "color:" followed by two spaces still finds ":" and
    // offers the values of color.
    if (trigger == u' ' || trigger == u'\t') {
        QChar before = m_editor->CharAt(caret - 1);
        if (IsBlankChar(before)) {
            int at = 0;
            if (!NonBlankBefore(caret - 1, at, before))
                return;
        }
        if (before == u':') {
            QString property;
            if (m_editor->GetPropertyAtCaret(property) && !property.isEmpty()) {
                SetValueList(property);
                StartDelay();
            }
        } else if (before == u';' || before == u'{') {
            SetMode(ModeProperties);
            StartDelay();
        }
        return;
    }
    if (trigger == u'\r' || trigger == u'\n') {
        if (m_editor->IsInRule()) {
            SetMode(ModeProperties);
            StartDelay();
        }
        return;
    }
    if (trigger == u'{') {
        SetMode(ModeProperties);
        StartDelay();
    }
}

bool TqsStyleInsight::Rebuild()
{
    // Property names do not depend on the caret, so a filled property list is reused, while values
    // are always rebuilt. ModeNone leaves the list empty and returns false, so nothing shows.
    if (m_mode == ModeProperties) {
        if (Entries().isEmpty())
            FillProperties();
    } else if (m_mode == ModeValues) {
        Clear();
        FillValues();
    } else {
        Clear();
    }
    View().SetEntries(Entries());
    return !Entries().isEmpty();
}

void TqsStyleInsight::FillProperties()
{
    if (!m_definition)
        return;
    for (const QString &name : m_definition->PropertyNames) {
        TqsInsightRecord record;
        record.Text = name;
        record.InsertText = name;
        record.Icon = TqsInsightIcon::Property;
        AddEntry(record);
    }
}

void TqsStyleInsight::FillValues()
{
    m_entryKinds.clear();
    if (!m_definition || m_valueProperty.isEmpty())
        return;
    // Example: "color" is looked up as "<color>"; a name that already starts with "<" is used as
    // it is.
    QString form = m_valueProperty;
    if (!form.startsWith(u'<'))
        form = u'<' + form + u'>';
    TqsCssDisplayValueArray values;
    m_definition->GetDisplayValues(form, 0, values);
    // Actions first, the rest in the definition's order.
    std::stable_partition(values.begin(), values.end(), [](const TqsCssDisplayValue &v) {
        return v.Kind == TqsDisplayValueKind::dvAction;
    });
    // After the partition, [red, action, blue] reads [action, red, blue]. m_entryKinds gets one
    // kind per entry in the same order, so an entry's index also indexes its kind.
    for (const TqsCssDisplayValue &value : values) {
        TqsInsightRecord record;
        record.Text = value.Text;
        record.InsertText = value.Text;
        record.Icon = IconOfKind(value.Kind);
        if (value.Kind == TqsDisplayValueKind::dvColor) {
            record.Swatch = true;
            // Data holds the colour as an integer. A value that is not a colour name shows the
            // text form chosen by ColorOptions.
            record.Color = TColor(value.Data.toLongLong());
            if (!IsColorName(value.Text))
                record.Text = ColorToText(record.Color, ColorOptions);
        } else if (value.Kind == TqsDisplayValueKind::dvFont) {
            record.FontSample = true;
        } else if (value.Kind == TqsDisplayValueKind::dvAction) {
            record.Bold = true;
            record.ActionStyle = true;
        }
        AddEntry(record);
        m_entryKinds.append(int(value.Kind));
    }
}

bool TqsStyleInsight::SemicolonFollows() const
{
    if (!m_editor)
        return false;
    // With a selection the check starts at its end, otherwise at the caret. That character and the
    // next are checked, so both "|;" and "| ;" count.
    const int at = m_editor->SelStart() != m_editor->SelEnd() ? m_editor->SelEnd() : m_editor->CaretOffset();
    return m_editor->CharAt(at) == u';' || m_editor->CharAt(at + 1) == u';';
}

void TqsStyleInsight::BeforeAccept(int index, QString &text, bool &accept)
{
    if (m_mode == ModeProperties) {
        // Example: "color" with the default ColonStr becomes "color : ". No semicolon is added to
        // a property.
        text += ColonStr;
        return;
    }
    if (m_mode != ModeValues)
        return;
    // Only the text before the first ";" names the action.
    const QString label = text.section(u';', 0, 0);
    const TqsCustomStyleAction action = TqsStyleDefinition::CustomActionKind(label);
    const bool isAction =
        index < m_entryKinds.size() && m_entryKinds[index] == int(TqsDisplayValueKind::dvAction);
    // A recognised action entry is replaced by the result of the definition's action; a failed or
    // empty result refuses the entry, so nothing is inserted. A colour that is not a colour name
    // is written again with the ColorOptions current at acceptance.
    if (isAction && action != TqsCustomStyleAction::csaNone) {
        QString result;
        if (!m_definition || !m_definition->RunCustomAction(action, QString(), result) || result.isEmpty()) {
            accept = false;
            return;
        }
        text = result;
    } else if (index < Entries().size() && Entries()[index].Swatch && !IsColorName(text)) {
        text = ColorToText(Entries()[index].Color, ColorOptions);
    }
    // Example: "red" stays "red" before "|;" and becomes "red;" at the end of a line.
    if (!text.isEmpty() && !text.endsWith(u';') && !SemicolonFollows())
        text += u';';
}

QString TqsStyleInsight::PropertyBeforeColon(int colon) const
{
    // Scans back to the previous ";" or "{" (or to the start) and trims what lies between.
    // Example: "a { color :" gives "color".
    int p = colon - 1;
    while (p >= 0) {
        const QChar c = m_editor->CharAt(p);
        if (c == u';' || c == u'{')
            break;
        --p;
    }
    QString property;
    for (int i = p + 1; i < colon; ++i)
        property += m_editor->CharAt(i);
    return property.trimmed();
}

void TqsStyleInsight::ShowInsight()
{
    // PropertyBeforeColon and the rest of this method rely on this check of m_editor.
    if (!m_editor || m_editor->IsReadOnly() || IsVisible())
        return;
    const int caret = m_editor->CaretOffset();
    int position = 0;
    QChar before;
    QString word;
    int wordStart = -1;
    int wordEnd = -1;
    // When only blanks lie before the caret, an existing mode is kept; otherwise properties are
    // offered.
    if (!NonBlankBefore(caret, position, before)) {
        if (CurrentMode() == ModeNone)
            SetMode(ModeProperties);
    } else if (before == u':') {
        const QString property = PropertyBeforeColon(position);
        if (property.isEmpty())
            return;
        SetValueList(property);
    } else if (before == u';' || before == u'{') {
        SetMode(ModeProperties);
    } else {
        // Inside a word the list offers properties by default. It switches to values when a ":"
        // lies after the last ";", "{" or "}". Example: "color: re|" gives the values of color,
        // with the word "re".
        if (!m_editor->IsInRule())
            return;
        SetMode(ModeProperties);
        m_editor->WordAt(caret, wordStart, word, wordEnd);
        // A ":" with no ";" after it before the caret: a value is being typed.
        for (int p = caret - 1; p >= 0; --p) {
            const QChar c = m_editor->CharAt(p);
            if (c == u';' || c == u'{' || c == u'}')
                break;
            if (c == u':') {
                QString property;
                if (m_editor->GetPropertyAtCaret(property) && !property.isEmpty())
                    SetValueList(property);
                break;
            }
        }
    }
    // The size is measured here because the editor places the list from it.
    if (Entries().isEmpty() && !Rebuild())
        return;
    const QSize size = InsightListSize(Entries(), View());
    ShowAt(m_editor->InsightPosition(size), -1);
    // The matching row and the typed word in the editor are both selected. The filter is cleared,
    // so Accept inserts the whole entry instead of trimming the word's letters.
    if (!word.isEmpty() && wordStart >= 0) {
        const int row = FindEntryWithPrefix(Entries(), word);
        if (row >= 0) {
            View().SetCurrentRow(row);
            m_editor->SetSelection(wordStart, wordEnd);
            SetFilter(QString());
        }
    }
}

} // namespace skelmar
