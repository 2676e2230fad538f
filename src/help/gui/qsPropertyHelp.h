#pragma once

// TqsPropertyHelp: the strip that shows, for the property in hand, how well
// each chosen CSS level and browser supports it (a circle each: hollow, half
// or fully filled; "-?" when unknown), with a "?" button at the right end
// that opens the property's reference page. A right click chooses the
// columns in a small pop-up (TfPropHelpPopup).

#include "help/PropertySupport.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QToolButton;

namespace skelmar {

enum class TqsPropertyHelpPaintStyle
{
    phpsWindow,
    phpsButton,
};

// Where each drawn column goes; computed from the label widths.
struct TqsStripLayout
{
    struct Item
    {
        int column;
        int x;
        int row;
        bool circle;
        QString label;
    };
    QList<Item> items;
    int rows = 1;
    int widthUsed = 3; // the final x
};

class TqsPropertyHelp : public QWidget
{
    Q_OBJECT
public:
    explicit TqsPropertyHelp(QWidget *parent = nullptr);

    bool AutoHeight() const { return m_autoHeight; }
    void SetAutoHeight(bool on);
    bool ShowHelpButton = true;
    TqsPropertyHelpPaintStyle PaintStyle = TqsPropertyHelpPaintStyle::phpsWindow;

    QString CurrentProperty() const { return m_property; }
    void SetCurrentProperty(const QString &property);
    bool MultiRow() const { return m_multiRow; }
    void SetMultiRow(bool on);
    bool ShowSupportedOnly() const { return m_supportedOnly; }
    void SetShowSupportedOnly(bool on);
    const TqsShownColumns &ShownColumns() const { return m_shown; }
    // Stores the columns (settings store), takes them, and redraws.
    void SetShownColumns(const TqsShownColumns &shown);

    // The support file (not owned; may be null: every level "not supported")
    // and the question whether a property has a reference page.
    void SetSupportFile(TqsPropertySupportFile *file) { m_supportFile = file; }
    std::function<bool(const QString &)> HasHelp;
    // The "?" button was clicked for the current property.
    std::function<void(const QString &)> OnHelpClicked;

    const TqsPropertySupportRec &Support() const { return m_support; }
    bool PropertyHasHelp() const { return m_hasHelp; }
    bool ArrowsVisible() const;
    int ScrollOffset() const { return m_scroll; }
    QRect HelpButtonRect() const;
    // The layout of the strip for a width (for tests and painting).
    TqsStripLayout Layout(int width) const;
    int RowHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool ButtonVisible() const { return ShowHelpButton && !m_property.isEmpty(); }
    int ButtonWidth() const;
    int ContentWidth() const;
    void UpdateHeight();
    void UpdateArrows();
    void Scroll(int step);
    void ShowLevelsPopup(QPoint globalPos);

    bool m_autoHeight = false;
    QString m_property;
    bool m_multiRow = false;
    bool m_supportedOnly = false;
    TqsShownColumns m_shown;
    TqsPropertySupportFile *m_supportFile = nullptr;
    TqsPropertySupportRec m_support = TqsPropertySupportRec::Empty();
    bool m_hasHelp = false;
    bool m_hovered = false;
    bool m_pressed = false;
    int m_scroll = 0;
    QToolButton *m_left = nullptr;
    QToolButton *m_right = nullptr;
};

// The levels pop-up: one check box with its picture per column.
class TfPropHelpPopup : public QWidget
{
    Q_OBJECT
public:
    TfPropHelpPopup(const TqsShownColumns &shown, QWidget *parent = nullptr);
    // Every change of a box hands over all twelve.
    std::function<void(const TqsShownColumns &)> OnChanged;
    TqsShownColumns Shown() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QCheckBox *> m_boxes;
};

} // namespace skelmar
