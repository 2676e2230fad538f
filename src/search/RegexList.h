#pragma once

// The saved expressions offered beside the find text: the "regex" section of
// a small INI-style file, one "name=expression" entry a line.

#include <QString>

#include <vector>

namespace skelmar {

struct TqsRegexRec
{
    QString Name; // the menu caption
    QString Expression;
    int LineIndex = 0; // 0-based index of the entry's line in the section, skipped lines counted
};
using TqsRegexRecArray = std::vector<TqsRegexRec>;

// Entries in file order; a line starting with an apostrophe or without "="
// is skipped; name and expression are trimmed.
TqsRegexRecArray ParseRegexList(const QString &text);

// Empty when the file is missing or unreadable (it is looked for again at the
// next request).
TqsRegexRecArray LoadRegexFile(const QString &fileName);

} // namespace skelmar
