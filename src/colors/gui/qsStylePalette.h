#pragma once

// The Style Palette panel: the colours of the current style sheet with how
// often each occurs, their occurrences under them, and whole-sheet colour
// operations. Every operation hands the new text back (OnSourceUpdated); the
// main window puts it into the editor as one undo step.

#include "colors/PaletteOperations.h"

#include <QTreeWidget>
#include <QWidget>

#include <functional>

class QToolBar;
class QToolButton;

namespace skelmar {

class IUserPrompt;
class Settings;

class TqsStylePaletteTreeList : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
    QTreeWidgetItem *ItemFromIndex(const QModelIndex &index) const { return itemFromIndex(index); }
};

class TqsStylePalette : public QWidget
{
    Q_OBJECT

public:
    // settings and prompt must outlive the panel.
    TqsStylePalette(Settings &settings, IUserPrompt *prompt, QWidget *parent = nullptr);

    // The current text of the active editor; null or an empty answer when
    // there is none.
    std::function<QString()> OnRequestEditor;

    QString StyleSheetSource() const { return m_source; }
    // Rebuilds the list when the text differs from the one shown; letter
    // case counts, or an edit that only changed case would leave it stale.
    void SetStyleSheetSource(const QString &text);
    // Rebuilds from the current text (after the colour settings changed).
    void Refresh();
    bool HasColors() const { return !m_summary.isEmpty(); }
    // The lightness step of Lighten and Darken (PaletteLumAdjust).
    void SetLumStep(int step) { m_lumStep = step; }

    TqsStylePaletteTreeList *Tree() const { return m_tree; }
    // The colour of the focused colour row; nullopt when a colour row is not focused.
    std::optional<TColor> FocusedColor() const;
    void FocusColor(TColor color);

    // The toolbar's operations. Each works on the editor's current text and
    // returns true when it changed the text.
    bool Lighten(int propertyFilter);
    bool Darken(int propertyFilter);
    bool Convert(TqsPaletteConversion conversion);
    // Opens the colour picker on the focused colour.
    bool ReplaceFocused(int propertyFilter);
    bool ReplaceFocusedWith(TColor newColor, int propertyFilter);
    bool KeepBlackWhiteOnLighten() const { return m_keepLighten; }
    bool KeepBlackWhiteOnDarken() const { return m_keepDarken; }
    void SetKeepBlackWhite(bool lighten, bool keep) { (lighten ? m_keepLighten : m_keepDarken) = keep; }

signals:
    void OnSourceUpdated(QObject *sender, const QString &cssSource);
    // Asks the editor to show an occurrence: select span (1-based start, in
    // the text of StyleSheetSource).
    void OnShowOccurrence(QObject *sender, int start, int length);

private:
    void BuildToolBar();
    void Rebuild(bool keepSelection);
    void ReadEditor();
    bool Apply(const QString &newText);
    // Reads the editor's text, lets rewrite change it whole (under a wait
    // cursor) and applies the result as one change; false when nothing changed.
    bool RewriteWholeSheet(const std::function<bool(QString &text)> &rewrite);
    void ItemClicked(QTreeWidgetItem *item);
    void ShowOccurrence(const TqsExtractColorRec &occurrence);
    void UpdateButtons();

    Settings &m_settings;
    IUserPrompt *m_prompt;
    QString m_source;
    TqsExtractColorRecArray m_colors;
    TqsExtractColorSummaryRecArray m_summary;
    TqsOccurrenceStepper m_stepper;
    int m_lumStep = 10;
    bool m_keepLighten = true;
    bool m_keepDarken = true;
    QToolBar *m_toolBar = nullptr;    // child of this
    QToolButton *m_convert = nullptr; // children of the tool bar
    QToolButton *m_darken = nullptr;
    QToolButton *m_lighten = nullptr;
    QToolButton *m_replace = nullptr;
    TqsStylePaletteTreeList *m_tree = nullptr; // child of this
};

} // namespace skelmar
