#pragma once

// TqsStyleInsight: the completion list for CSS. After ";", "{" or Enter
// inside a rule it offers the property names of the active definition (mode
// 1); after a space or tab following ":" the values of that property (mode
// 2). Accepting a property appends the colon text; accepting a value appends
// ";" unless one already follows.

#include "insight/InsightList.h"
#include "model/u_CssColors.h"

namespace skelmar {

class TqsStyleDefinition;

class TqsStyleInsight : public TqsInsightBase
{
public:
    enum Mode : int
    {
        ModeNone = 0,
        ModeProperties = 1,
        ModeValues = 2,
    };

    TqsStyleInsight(IInsightView &view, IInsightTimer &timer);

    // Not owned; null: the list offers nothing.
    void SetStyleDefinition(const TqsStyleDefinition *definition);
    const TqsStyleDefinition *StyleDefinition() const { return m_definition; }
    // The editor served (not owned; may be null).
    void SetEditor(IInsightEditor *editor) { m_editor = editor; }
    IInsightEditor *Editor() const { return m_editor; }

    // Appended to an accepted property name (the setting ColonStr).
    QString ColonStr = QStringLiteral(" : ");
    // How a colour entry is written.
    TqsColorOptions ColorOptions;

    int CurrentMode() const { return m_mode; }
    QString ValueProperty() const { return m_valueProperty; }
    // Mode 2 for a property.
    void SetValueList(const QString &property);
    // A different mode empties the list.
    void SetMode(int mode);

    // Ctrl+Space: opens the list for what lies before the caret. Does nothing
    // when the document is read-only or the list is showing.
    void ShowInsight();

    bool HandleChar(QChar ch) override;

protected:
    bool Rebuild() override;
    void BuildFor(QChar trigger) override;
    void BeforeAccept(int index, QString &text, bool &accept) override;

private:
    void FillProperties();
    void FillValues();
    // The first non-blank character before an offset; false when none.
    bool NonBlankBefore(int offset, int &position, QChar &ch) const;
    QString PropertyBeforeColon(int colon) const;
    bool SemicolonFollows() const;

    const TqsStyleDefinition *m_definition = nullptr;
    IInsightEditor *m_editor = nullptr;
    int m_mode = ModeNone;
    QString m_valueProperty;
    QList<int> m_entryKinds; // the display-value kind of each value entry
};

} // namespace skelmar
