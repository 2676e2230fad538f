/*
 * Paints the inspector's rows and passes the value column's in-place editor between the view and
 * the inspector. paint sends group rows to PaintGroup and value cells to PaintValue, and draws
 * captions itself. A caption's colour depends on whether editing is allowed and whether its row
 * has a value. Creating, loading and committing the editor are left to the inspector's
 * CreateValueEditor, LoadValueEditor and CommitValueEditor.
 */
#include "inspector/gui/InspectorDelegate.h"

#include "inspector/gui/InspectorModel.h"
#include "inspector/gui/InspectorValueEditor.h"
#include "inspector/gui/qsStyleInspector.h"
#include "model/u_CssColors.h"

#include <QApplication>
#include <QPainter>

namespace skelmar {

namespace {

constexpr int kSwatchWidth = 18;
constexpr int kSwatchInset = 3;
constexpr int kValueTextIndent = 24;

// The row kind is read from column 0, whichever column the index is in.
TqsInspectorRowKind KindAt(const QModelIndex &index)
{
    return TqsInspectorRowKind(index.siblingAtColumn(0).data(inspector_role::Kind).toInt());
}

} // namespace

TqsInspectorDelegate::TqsInspectorDelegate(TqsStyleInspector *inspector)
    : QStyledItemDelegate(inspector), m_inspector(inspector)
{}

void TqsInspectorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (KindAt(index) == TqsInspectorRowKind::Group) {
        PaintGroup(painter, option, index);
        return;
    }
    if (index.column() == 1) {
        PaintValue(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool enabled = opt.state & QStyle::State_Enabled;
    // A caption counts as assigned when its row's value column holds any text. A focused caption
    // keeps the palette's own text colour.
    const bool assigned = !index.siblingAtColumn(1).data(Qt::EditRole).toString().isEmpty();
    const bool focused = opt.state & QStyle::State_HasFocus;
    // The disabled colour takes precedence over AssignedColor: while editing is not allowed, every
    // caption is drawn in the disabled text colour.
    if (!enabled || !m_inspector->EditingAllowed())
        opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Disabled, QPalette::Text));
    else if (assigned && !focused)
        opt.palette.setColor(QPalette::Text, AssignedColor);
    QStyledItemDelegate::paint(painter, opt, index);
}

void TqsInspectorDelegate::PaintGroup(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->save();
    // Both columns of a group row are filled with the button colour. Only column 0 gets the
    // caption, in bold, in the Dark colour, 2 pixels in from the left.
    painter->fillRect(option.rect, option.palette.color(QPalette::Button));
    if (index.column() == 0) {
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Dark));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
    }
    // A collapsed group is underlined, so the groups stay apart.
    if (!(option.state & QStyle::State_Open)) {
        painter->setPen(Qt::white);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    painter->restore();
}

void TqsInspectorDelegate::PaintValue(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    const QString caption = index.siblingAtColumn(0).data().toString();
    const QString colorText = value.section(u' ', 0, 0);
    // A swatch is drawn only when the caption contains "color" and the value's first word is a
    // colour. For example, "red solid" on a border-color row gives a red swatch. Any other value
    // cell gets the default painting.
    if (!caption.contains(u"color", Qt::CaseInsensitive) || !IsColorValue(colorText)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is cleared so that the style draws only the background, selection and focus. The
    // value text is drawn below, after the swatch.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    // The swatch is 18 pixels wide, 2 pixels from the left and inset 3 pixels top and bottom. In a
    // 22-pixel row it is 16 pixels high, and the text starts 24 pixels in, just past it.
    const QRect swatch(opt.rect.left() + 2, opt.rect.top() + kSwatchInset, kSwatchWidth,
                       opt.rect.height() - 2 * kSwatchInset);
    const TColor color = ColorToRgb(ColorFromText(colorText));
    painter->fillRect(swatch, QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    painter->setPen(Qt::black);
    painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(opt.rect.adjusted(kValueTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, value);
    painter->restore();
}

QSize TqsInspectorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Room for the in-place editor's two spin arrows.
    size.setHeight(std::max(size.height(), 22));
    // A MinRowHeight above 0 replaces the height outright, even when it is below 22.
    if (MinRowHeight > 0)
        size.setHeight(MinRowHeight);
    return size;
}

QWidget *TqsInspectorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    return m_inspector->CreateValueEditor(parent, index);
}

void TqsInspectorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Editors of any other type are ignored, here and in setModelData.
    if (auto *e = qobject_cast<TqsInspectorValueEditor *>(editor))
        m_inspector->LoadValueEditor(*e, index);
}

void TqsInspectorDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (auto *e = qobject_cast<TqsInspectorValueEditor *>(editor))
        m_inspector->CommitValueEditor(*e, index);
}

void TqsInspectorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    // The editor covers the whole cell, with no inset.
    editor->setGeometry(option.rect);
}

} // namespace skelmar
