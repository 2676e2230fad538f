#pragma once

// Draws the inspector's rows (group rows bold on the button face, assigned
// captions in their colour, colour swatches before colour values) and hands
// the value column's in-place editor to the inspector.

#include <QColor>
#include <QStyledItemDelegate>

namespace skelmar {

class TqsStyleInspector;

class TqsInspectorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The inspector owns the delegate and outlives it.
    explicit TqsInspectorDelegate(TqsStyleInspector *inspector);

    QColor AssignedColor = QColor(0, 0, 255);
    // 0: the style's own row height.
    int MinRowHeight = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    void PaintGroup(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void PaintValue(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    TqsStyleInspector *m_inspector;
};

} // namespace skelmar
