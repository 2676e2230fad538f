// The program's shortcuts reach its commands: the editor control binds no key
// that a command uses by default (a key bound twice fires neither, and the
// control's own binding wins inside the editor). Ctrl+- zoomed the
// text instead of collapsing the rules.
#include "editor/gui/qsSyntaxMemo.h"
#include "preferences/CommandTable.h"
#include "preferences/Shortcuts.h"

#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Commands the control does itself, the same way, under the same keys.
bool ControlDoesTheSame(const CommandInfo &command)
{
    static const char *const kSame[] = {"actEditCut",  "actEditCopy", "actEditPaste",
                                        "actEditUndo", "actEditRedo", "actEditSelectAll"};
    return std::any_of(std::begin(kSame), std::end(kSame),
                       [&](const char *name) { return qstrcmp(name, command.name) == 0; });
}

TEST(EditorKeys, TheControlLeavesTheProgramsShortcutsAlone)
{
    TqsSyntaxMemoBase editor;
    for (const CommandInfo &command : Commands()) {
        const auto key = ShortcutToKey(command.defaultShortcut);
        if (!key || ControlDoesTheSame(command))
            continue;
        SCOPED_TRACE(command.name);
        const QsciCommand *bound = editor.standardCommands()->boundTo(key->toCombined());
        EXPECT_EQ(bound, nullptr) << (bound ? bound->description().toStdString() : std::string());
    }
}

} // namespace
