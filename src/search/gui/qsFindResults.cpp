/*
 * Shows search results as one flat list. The model keeps header rows (a document name with its
 * count or note) and match rows in a vector. The delegate paints each row from a pointer the model
 * hands out under kRowRole. Search code calls AddFileRow, keeps the returned index, adds match
 * rows with AddResult or AddResults, and later fills in that header with SetFileCount or
 * SetFileNote. Rows stay until ClearResults. Choosing a row finds or opens its document in the
 * editor pane and selects the match.
 */
#include "search/gui/qsFindResults.h"

#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/SearchTexts.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace skelmar {

namespace {

// Role under which data returns a raw pointer into the model's vector; the delegate uses it at
// once, since Append can move the rows.
constexpr int kRowRole = Qt::UserRole + 1;

// Paints header and match rows: the header in bold navy with its count, the
// match row as line number, line text and the match on pale yellow.
class FindResultsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // An index outside the rows yields a null pointer, and nothing is painted.
        const auto *row = static_cast<const TqsFindResultObj *>(index.data(kRowRole).value<const void *>());
        if (!row)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? pal.highlight() : pal.base());
        if (row->IsMatch)
            PaintMatch(painter, option, *row, selected);
        else
            PaintHeader(painter, option, *row, selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Every row has the same height, which the constructor's setUniformItemSizes relies on.
        return QSize(200, option.fontMetrics.height() + 4);
    }

private:
    static void PaintHeader(QPainter *painter, const QStyleOptionViewItem &option,
                            const TqsFindResultObj &row, bool selected)
    {
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::darkBlue));
        QString text = QFileInfo(row.FileName).fileName();
        // Only a count of zero or more is added to the name; a negative count leaves the name
        // alone.
        if (row.MatchCount >= 0)
            text += QStringLiteral(" (") + searchtext::sMatchCount.toString().arg(row.MatchCount) +
                    QStringLiteral(")");
        if (!row.Note.isEmpty())
            text += QStringLiteral(" (") + row.Note + QStringLiteral(")");
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }

    static void PaintMatch(QPainter *painter, const QStyleOptionViewItem &option, const TqsFindResultObj &row,
                           bool selected)
    {
        const QFontMetrics fm(option.font);
        painter->setFont(option.font);
        const QRect r = option.rect.adjusted(8, 0, 0, 0);
        // Line is zero-based and shown one-based.
        const QString number = QString::number(row.Line + 1);
        painter->setPen(option.palette.color(QPalette::Dark));
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, number);
        const int digits = int(number.size());
        const int zero = fm.horizontalAdvance(QLatin1Char('0'));
        const int textLeft =
            r.left() + fm.horizontalAdvance(number) + std::max(0, 4 - digits) * zero + zero * 4;

        const TqsShownLine shown = ShownLineText(row.LineText, row.Column);
        const QColor textColor =
            selected ? option.palette.highlightedText().color() : option.palette.text().color();
        painter->setPen(textColor);
        const QRect lineRect(textLeft, r.top(), r.right() - textLeft, r.height());
        painter->drawText(lineRect, Qt::AlignVCenter | Qt::AlignLeft, shown.Text);

        // The match, drawn over its place in the line (first line of a
        // match that spans several).
        const QString clean = CleanForDisplay(row.LineText);
        const QString match = CleanForDisplay(row.MatchText.section(QLatin1Char('\n'), 0, 0));
        // CutLeft is taken as a count of characters of the cleaned line, so the box starts at the
        // width of the characters between CutLeft and Column; with Column 40 and CutLeft 30 that
        // is the width of characters 30 to 39 past textLeft.
        const int x = textLeft + fm.horizontalAdvance(clean.left(row.Column)) -
                      fm.horizontalAdvance(clean.left(shown.CutLeft));
        const int width = fm.horizontalAdvance(match);
        const QRect box(x, r.top() + 1, width + 1, r.height() - 2);
        // A selected row inverts the box colours so the match stays visible on the highlight.
        if (selected) {
            painter->fillRect(box, option.palette.highlightedText());
            painter->setPen(option.palette.highlight().color());
        } else {
            painter->fillRect(box, QColor(0xFF, 0xFF, 0xC1));
            painter->setPen(QColor(Qt::lightGray));
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            painter->setPen(Qt::black);
        }
        painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft, match);
    }
};

} // namespace

int TqsFindResultsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TqsFindResultsModel::data(const QModelIndex &index, int role) const
{
    const TqsFindResultObj *row = Row(index.row());
    if (!row)
        return {};
    if (role == kRowRole)
        return QVariant::fromValue(static_cast<const void *>(row));
    if (role == Qt::DisplayRole)
        return row->IsMatch ? row->LineText : row->FileName;
    return {};
}

void TqsFindResultsModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int TqsFindResultsModel::Append(std::vector<TqsFindResultObj> rows)
{
    const int first = int(m_rows.size());
    // An empty batch sends no insert signal and returns the position the next row would take.
    if (rows.empty())
        return first;
    // With 3 rows and 2 appended, rows 3 to 4 are announced and 3 is returned.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    return first;
}

const TqsFindResultObj *TqsFindResultsModel::Row(int index) const
{
    return index >= 0 && index < int(m_rows.size()) ? &m_rows[size_t(index)] : nullptr;
}

void TqsFindResultsModel::SetFileCount(int index, int count)
{
    // Counts belong only to header rows; a match row or an index out of range is ignored.
    if (index < 0 || index >= int(m_rows.size()) || m_rows[size_t(index)].IsMatch)
        return;
    m_rows[size_t(index)].MatchCount = count;
    emit dataChanged(this->index(index), this->index(index));
}

void TqsFindResultsModel::SetNote(int index, const QString &note)
{
    if (index < 0 || index >= int(m_rows.size()) || m_rows[size_t(index)].IsMatch)
        return;
    m_rows[size_t(index)].Note = note;
    emit dataChanged(this->index(index), this->index(index));
}

TqsFindResults::TqsFindResults(QWidget *parent) : QListView(parent), m_model(new TqsFindResultsModel(this))
{
    setObjectName(QStringLiteral("qsFindResults"));
    setModel(m_model);
    setItemDelegate(new FindResultsDelegate(this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex &index) { ChooseRow(index.row(), true); });
}

// Moving the selection by keyboard chooses the row too; focus and scrolling
// alone choose nothing.
void TqsFindResults::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex().row();
    QListView::keyPressEvent(event);
    const int after = currentIndex().row();
    if (after != before && after >= 0)
        ChooseRow(after, false);
}

void TqsFindResults::ClearResults()
{
    m_model->Clear();
}

int TqsFindResults::AddFileRow(const QString &fileName)
{
    TqsFindResultObj row;
    row.FileName = fileName;
    std::vector<TqsFindResultObj> one;
    one.push_back(std::move(row));
    // The returned index is the header's position, which the caller later passes to SetFileCount
    // or SetFileNote.
    return m_model->Append(std::move(one));
}

int TqsFindResults::AddResult(TqsFindResultObj row)
{
    // Whatever the caller set, rows added here become match rows.
    row.IsMatch = true;
    std::vector<TqsFindResultObj> one;
    one.push_back(std::move(row));
    return m_model->Append(std::move(one));
}

int TqsFindResults::AddResults(std::vector<TqsFindResultObj> rows)
{
    for (TqsFindResultObj &row : rows)
        row.IsMatch = true;
    return m_model->Append(std::move(rows));
}

void TqsFindResults::SetFileCount(int index, int count)
{
    m_model->SetFileCount(index, count);
}

void TqsFindResults::SetFileNote(int index, const QString &note)
{
    m_model->SetNote(index, note);
}

void TqsFindResults::ChooseRow(int index, bool focusEditor)
{
    const TqsFindResultObj *found = Row(index);
    if (!found || !m_editorTab)
        return;
    const TqsFindResultObj row = *found; // opening a document may run events
    TqsSyntaxMemoTabBase *tab = m_editorTab;
    int docIndex = -1;
    for (int i = 0; i < tab->DocumentCount(); ++i) {
        // Documents are matched by name without regard to case; a row with an empty name matches
        // no open document.
        if (!row.FileName.isEmpty() && tab->FileNameOf(i).compare(row.FileName, Qt::CaseInsensitive) == 0) {
            docIndex = i;
            break;
        }
    }
    // A document not yet open is opened; an empty name or a failed open ends the choice without a
    // message.
    if (docIndex < 0) {
        if (row.FileName.isEmpty() || !tab->OpenFile(row.FileName))
            return;
        emit OnFileOpened(this, row.FileName);
    } else if (docIndex != tab->ActiveIndex()) {
        tab->SelectTab(docIndex);
    }
    // m_editorTab is a QPointer, so a pane destroyed while the document opened stops the choice
    // here.
    if (!m_editorTab)
        return;
    TqsSyntaxMemoBase *editor = tab->Editor();
    if (!tab->IsActivePane())
        editor->setFocus();
    // A header row only brings its document to the front.
    if (!row.IsMatch)
        return;
    {
        const TqsUpdateHold hold(*editor);
        editor->SetSelection(row.SelStart, row.SelEnd);
        const QString now = editor->GetTextRange(row.SelStart, row.SelEnd - row.SelStart);
        // If the text at the recorded offsets no longer equals the match (ignoring case), the
        // document changed since the search and the caret goes to the recorded line instead.
        if (now.compare(row.MatchText, Qt::CaseInsensitive) != 0)
            editor->GotoLine(row.Line);
        editor->ExpandAt(editor->CaretOffset());
    }
    // After the hold ends, the selection is set again only if the offsets still hold the match;
    // otherwise the caret stays where GotoLine put it.
    if (editor->GetTextRange(row.SelStart, row.SelEnd - row.SelStart)
            .compare(row.MatchText, Qt::CaseInsensitive) == 0)
        editor->SetSelection(row.SelStart, row.SelEnd);
    editor->ensureCursorVisible();
    // Only a click moves the focus; a keyboard move leaves it in the list.
    if (focusEditor && editor->isEnabled())
        editor->setFocus();
}

} // namespace skelmar
