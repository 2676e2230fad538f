#pragma once

// The Style Sweeper: reformats a whole style sheet by the settings of one
// sweeper. The sweep is a pure text-to-text function; the editor applies its
// result as one undoable change, skelmar-cli writes it to a file.
//
// Comments, strings, url(...) (data URLs included) and escapes come through
// byte for byte, and the ";", "{", "}", ":" and "," inside them are never
// taken for syntax.

#include "settings/SettingDefaults.h"
#include "sweeper/SweeperRules.h"
#include "sweeper/SweeperSettings.h"

#include <QString>

namespace skelmar {

class IUserPrompt;

// What a sweep needs besides the sweeper's own settings; front ends fill it
// from the settings (SweepOptionsFromSettings), whose defaults it starts with.
struct SweepOptions
{
    bool warnMedia = setting_default::WarnMedia;
    bool useTabs = setting_default::UseTabs;
    int tabWidth = setting_default::TabWidth;
    QString colonStr = setting_default::ColonStr.toString();
    bool lowerCaseHex = setting_default::LCaseColorHex;
    bool lowerCaseNames = setting_default::LCaseColorNames;
    QString cssDefDir; // CSSDefDir: where GroupDefName is read from
    // Line break of the result; empty means the text's own (its first line
    // break), or CR LF for a text without any.
    QString lineBreak;
    // Asks about @media and shows the problems; null answers Yes and shows nothing.
    IUserPrompt *prompt = nullptr;
};

enum class SweepOutcome
{
    Changed,
    Unchanged,
    Declined,              // the user answered No to the @media warning
    BraceMismatch,         // braces do not pair: nothing changed
    MissingQuote,          // a string is not closed: nothing changed
    GroupDefinitionMissing // the definition for the group order cannot be loaded
};

struct SweepResult
{
    SweepOutcome outcome = SweepOutcome::Unchanged;
    QString text;            // the swept text (the input when nothing was done)
    QString message;         // the message shown for a refusal
    QString selectorWarning; // why the logical order was skipped, when it was
};

// The sweep as a pure function of its input.
SweepResult SweepStyleSheet(const TqsSweeperSettings &settings, const QString &text,
                            const SweepOptions &options = {});

// Sweeps `text` in place; true when it changed.
bool SweepText(const TqsSweeperSettings &settings, QString &text, const SweepOptions &options = {});

// Loads the sweeper `name` and sweeps `text`; false when the sweeper does not
// exist or the text did not change.
bool RunSweeper(const SweeperFolders &folders, const QString &name, QString &text,
                const SweepOptions &options = {});

namespace sweeper {
// The rewriter of colour words for ColorFormat 1 to 4 (null for other values):
// colours other than system colour names are written in that notation.
ColorRewriter MakeColorRewriter(int colorFormat, bool lowerCaseHex, bool lowerCaseNames);
} // namespace sweeper

} // namespace skelmar
