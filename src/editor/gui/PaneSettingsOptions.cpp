#include "editor/gui/PaneSettingsOptions.h"

#include "editor/EditorSettingsOptions.h"
#include "settings/Settings.h"

namespace skelmar {

TqsEditorSettings EditorSettingsFromSettings(const Settings &settings)
{
    TqsEditorSettings s;
    s.FontName = settings.FontName();
    // FontSize is kept as text; one that is no size leaves the default.
    const int fontSize = settings.FontSize().toInt();
    if (fontSize > 0)
        s.FontSize = fontSize;
    s.ForeColor = TColor(settings.ForeColor());
    s.BackColor = TColor(settings.BackColor());
    s.HighlightColor = TColor(settings.HighlightColor());
    s.HighlightTextColor = TColor(settings.HighlightTextColor());
    s.TabWidth = settings.TabWidth();
    s.UseTabs = settings.UseTabs();
    s.AutoIndent = settings.AutoIndent();
    s.LineNumbers = settings.LineNumbers();
    s.ShowGutter = settings.ShowGutter();
    s.WordWrap = settings.WordWrap();
    s.ShowHidden = settings.ShowHidden();
    s.SyntaxHighlight = settings.SyntaxHighlight();
    s.AllowUndoAfterSave = settings.UndoAfterSave();
    s.IgnoreWheelEvents = settings.IgnoreWheelEvents();
    s.EnableRuleCollapsing = settings.EnableRuleCollapsing();
    s.CursorAfterEOL = settings.CursorAfterEOL();
    s.CollapseRulesOnOpen = settings.CollapseRulesOnOpen();
    return s;
}

TqsDocumentSettings DocumentSettingsFromSettings(const Settings &settings)
{
    TqsDocumentSettings s;
    s.Types = FileTypesFromSettings(settings);
    s.ShowHtmlWarning = settings.ShowHtmlWarning();
    s.ReloadPrompt = settings.ReloadPrompt();
    s.PrintInColor = settings.PrintInColor();
    s.MoveAfterSplit = settings.MoveAfterSplit();
    s.CheckReadOnlyOnActivate = settings.CheckReadOnlyOnActivate();
    s.DefaultExt = settings.DefaultExt();
    s.CssFileDir = settings.CssFileDir();
    s.HtmlTemplates = settings.HtmlTemplates();
    return s;
}

} // namespace skelmar
