// Which commands each view of the work area allows, and the F1 topics.
#include "layouts/ViewCommands.h"
#include "layouts/ContextHelpTopics.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skelmar;

namespace {

// The commands that act on the documents of the edit view.
const Cmd kEditViewOnly[] = {
    Cmd::actFileClose,
    Cmd::actFileCloseAll,
    Cmd::actFileSaveAs,
    Cmd::actFilePrint,
    Cmd::actFilePrintSelection,
    Cmd::actFileExport,
    Cmd::actEditCut,
    Cmd::actEditCopy,
    Cmd::actEditPaste,
    Cmd::actEditSelectAll,
    Cmd::actEditIndent,
    Cmd::actEditUnindent,
    Cmd::actEditUndo,
    Cmd::actEditRedo,
    Cmd::actEditNextDecBlock,
    Cmd::actEditPrevDecBlock,
    Cmd::actEditWordWrap,
    Cmd::actEditComment,
    Cmd::actEditSelectRule,
    Cmd::actViewStyleInspector,
    Cmd::actViewOutput,
    Cmd::actViewSelectors,
    Cmd::actViewToggleEditorInspectorFocus,
    Cmd::actViewNextDoc,
    Cmd::actViewPrevDoc,
    Cmd::actViewExpandAll,
    Cmd::actViewCollapseAll,
    Cmd::actViewSingleEditor,
    Cmd::actViewStackedEditors,
    Cmd::actViewSideBySideEditors,
    Cmd::actToolsColor,
    Cmd::actToolsRuleFormatSingle,
    Cmd::actToolsRuleFormatMultiple,
    Cmd::actToolsStyleInsight,
    Cmd::actToolsStyleCheck,
    Cmd::actToolsStyleCheckAll,
    Cmd::actToolsW3CValidate,
    Cmd::actToolsNewSelector,
    Cmd::actToolsLinkWizard,
    Cmd::actToolsStyleSweeper,
    Cmd::actToolsConfigureStyleSweeper,
    Cmd::actToolsBoxEditor,
    Cmd::actToolsPosEditor,
    Cmd::actSearchFind,
    Cmd::actSearchReplace,
    Cmd::actSearchFindAgain,
    Cmd::actSearchRenameClass,
    Cmd::actOptionsSelectStyleDef,
    Cmd::actOptionsShowHidden,
    Cmd::actPreviewMicrosoft,
    Cmd::actPreviewSelect,
    Cmd::actPreviewUpdate,
    Cmd::actPreviewExternal,
    Cmd::actPreviewRulers,
    Cmd::actPreviewEdit,
};

bool EditViewOnly(Cmd command)
{
    return std::find(std::begin(kEditViewOnly), std::end(kEditViewOnly), command) != std::end(kEditViewOnly);
}

} // namespace

TEST(ViewCommands, EditViewCommandsOffInOtherViews)
{
    TqsViewCommandContext context;
    context.geckoAvailable = true;
    for (int i = 0; i < kCommandCount; ++i) {
        const Cmd command = Cmd(i);
        SCOPED_TRACE(Commands()[size_t(i)].name);
        EXPECT_TRUE(ViewAllowsCommand(command, 0, context));
        for (int view = 1; view <= 4; ++view)
            EXPECT_EQ(ViewAllowsCommand(command, view, context), !EditViewOnly(command) &&
                                                                     command != Cmd::actPreviewNetscape &&
                                                                     command != Cmd::actPreviewSplit);
    }
}

TEST(ViewCommands, PreviewCommandsNeedThePreview)
{
    TqsViewCommandContext context;
    EXPECT_FALSE(ViewAllowsCommand(Cmd::actPreviewNetscape, 0, context));
    EXPECT_FALSE(ViewAllowsCommand(Cmd::actPreviewSplit, 0, context));
    context.useDefault = true;
    EXPECT_FALSE(ViewAllowsCommand(Cmd::actPreviewEdit, 0, context));
    EXPECT_TRUE(ViewAllowsCommand(Cmd::actPreviewUpdate, 0, context));
    context.previewFeatures = false;
    for (Cmd command : {Cmd::actPreviewMicrosoft, Cmd::actPreviewSelect, Cmd::actPreviewUpdate,
                        Cmd::actPreviewExternal, Cmd::actPreviewRulers})
        EXPECT_FALSE(ViewAllowsCommand(command, 0, context));
    // Not a preview command: the preview's state does not matter.
    EXPECT_TRUE(ViewAllowsCommand(Cmd::actPreviewApplyStyle, 0, context));
}

TEST(HelpTopics, MainWindowPlaces)
{
    using P = TqsHelpPlace;
    const TqsHelpRequest defaultPage;
    const auto topic = [](int n) { return TqsHelpRequest{TqsHelpRequest::Topic, n}; };
    EXPECT_EQ(HelpForMainWindow(P::Inspector, 0).kind, TqsHelpRequest::PropertyHelp);
    EXPECT_EQ(HelpForMainWindow(P::Selectors, 0), topic(103));
    EXPECT_EQ(HelpForMainWindow(P::CheckerResults, 0), topic(121));
    EXPECT_EQ(HelpForMainWindow(P::Palette, 3), topic(152));
    EXPECT_EQ(HelpForMainWindow(P::OtherControl, 1), topic(127));
    EXPECT_EQ(HelpForMainWindow(P::OtherControl, 2), topic(128));
    EXPECT_EQ(HelpForMainWindow(P::OtherControl, 3), topic(160));
    EXPECT_EQ(HelpForMainWindow(P::OtherControl, 0), defaultPage);
    EXPECT_EQ(HelpForMainWindow(P::OtherControl, 4), defaultPage);
}

TEST(HelpTopics, OptionsPagesAndWindows)
{
    const int pages[][2] = {{4, 142},  {5, 111},  {6, 112},  {17, 129}, {19, 114}, {25, 143}, {35, 120},
                            {36, 120}, {37, 120}, {38, 124}, {40, 125}, {45, 118}, {46, 148}, {50, 133}};
    for (const auto &row : pages) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(HelpForOptionsPage(row[0]), (TqsHelpRequest{TqsHelpRequest::Topic, row[1]}));
    }
    for (int page : {0, 3, 7, 34, 39, 51})
        EXPECT_EQ(HelpForOptionsPage(page), TqsHelpRequest());
    EXPECT_EQ(HelpForWindow(u"TfFindReplaceDlg").topic, 126);
    EXPECT_EQ(HelpForWindow(u"TfManageLayouts").topic, 134);
    EXPECT_EQ(HelpForWindow(u"TfColorPicker").topic, 111);
    EXPECT_EQ(HelpForWindow(u"TfFontPicker").topic, 112);
    EXPECT_EQ(HelpForWindow(u"TfSomethingElse"), TqsHelpRequest());
}
