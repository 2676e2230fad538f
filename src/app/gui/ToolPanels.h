#pragma once

// The tools around the editor as the rule-selection flow sees them. Each
// tool's own issue implements its interface and hands it to the flow
// (TqsRuleSelectionFlow::SetToolPanels); until then the flow skips it.

#include <QString>

namespace skelmar {

class TqsCssRule;
class TqsStyleDefinition;

class IStyleInspectorPanel
{
public:
    virtual ~IStyleInspectorPanel() = default;
    virtual bool IsPanelVisible() const = 0;
    // Shows the rule's declarations (the rule lives only for the call).
    virtual void ShowRule(const TqsCssRule &rule, const TqsStyleDefinition *definition) = 0;
    // Empties and disables the inspector and its rule preview.
    virtual void ClearRule() = 0;
    virtual bool HasFocus() const = 0;
    virtual bool RulePreviewShown() const = 0;
    // Shows the panel and gives it the focus.
    virtual void ShowAndFocus() = 0;
};

class ISelectorTreePanel
{
public:
    virtual ~ISelectorTreePanel() = default;
    virtual bool IsPanelVisible() const = 0;
    // Marks the selector of the rule under the caret; empty: marks nothing.
    virtual void MarkSelector(const QString &selector) = 0;
    virtual void AddSelector(const QString &selector) = 0;
    // Re-reads the selectors of the style sheet text.
    virtual void Rebuild(const QString &styleSheetText) = 0;
};

class IPreviewPanel
{
public:
    virtual ~IPreviewPanel() = default;
    virtual void UpdatePreview() = 0;
};

class IStylePalettePanel
{
public:
    virtual ~IStylePalettePanel() = default;
    // Re-reads the document; currentRuleOnly: only the rule under the caret changed.
    virtual void Reread(const QString &styleSheetText, bool currentRuleOnly) = 0;
};

class IPropertyHelpPanel
{
public:
    virtual ~IPropertyHelpPanel() = default;
    // Points help at a property; empty: no property.
    virtual void ShowProperty(const QString &property) = 0;
    // Opens the property's reference page.
    virtual void OpenReference(const QString &property) = 0;
};

// The panels the flow calls; any may be null (not built yet). Not owned.
struct TqsToolPanels
{
    IStyleInspectorPanel *Inspector = nullptr;
    ISelectorTreePanel *Selectors = nullptr;
    IPreviewPanel *Preview = nullptr;
    IStylePalettePanel *Palette = nullptr;
    IPropertyHelpPanel *PropertyHelp = nullptr;
};

// Hands documents and addresses to the system or to other programs.
class IDocumentOpener
{
public:
    virtual ~IDocumentOpener() = default;
    // Opens a file or address with the program the system uses for it.
    virtual void OpenWithSystem(const QString &pathOrAddress) = 0;
    // Opens an HTML document in the user's HTML editor.
    virtual void OpenInHtmlEditor(const QString &path) = 0;
};

} // namespace skelmar
