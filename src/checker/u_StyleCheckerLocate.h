#pragma once

// Where a finding of the style checker stands in its document: the caret
// position, the text to select and the rule to mark. The results tree hands
// this to the editor when a finding is selected, and skelmar-cli turns it into
// a line and column. Positions are 1-based character indexes into the text.

#include "checker/u_StyleCheckerTypes.h"

#include <QString>

#include <vector>

namespace skelmar {

struct TqsFindingLocation
{
    bool Found = false;
    int CaretPos = 0; // where the caret goes
    int SelStart = 0; // start of the text to select; 0 when nothing is selected
    int SelLength = 0;
    int RulePos = 0; // the rule to mark; 0 when none
    int RuleLen = 0;
};

TqsFindingLocation LocateFinding(const QString &text, const TqsStyleCheckerErrorRec &finding);

struct TqsLineColumn
{
    int Line = 1;   // 1-based; CR LF, CR and LF each end a line
    int Column = 1; // 1-based, in characters
};

// Line and column of a 1-based position; built once per text so that looking
// up many findings stays linear.
class TqsLineIndex
{
public:
    explicit TqsLineIndex(const QString &text);
    TqsLineColumn At(int pos) const;

private:
    std::vector<qsizetype> m_lineStarts; // 0-based index of each line's first character
    // Low surrogates before each index; empty when the text has none, so a
    // column is then a plain difference.
    std::vector<qsizetype> m_surrogatesBefore;
    qsizetype m_size = 0;
};

TqsLineColumn LineColumnOf(const QString &text, int pos);

} // namespace skelmar
