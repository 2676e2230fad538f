#pragma once

// Export of a style sheet for a target style definition: a copy that keeps
// only what the target supports. Unsupported selectors, properties and values
// are commented out (with the reason) or removed. @media wrappers, @import,
// @font-face and the other at-rules are carried over; what the target does
// not support of them is treated like any unsupported item. Comments outside
// rules are not copied; those inside a rule stay with it. Everything else
// export leaves out is listed in the report.

#include "settings/SettingDefaults.h"

#include <QString>
#include <QStringList>

namespace skelmar {

class TqsStyleDefinition;

// The settings of one export; the front ends fill them from the settings
// ExportCheckSelectors, ExportCheckProperties, ExportCheckValues,
// ExportCommentErrs and ColonStr, whose defaults they start with.
struct ExportOptions
{
    bool checkSelectors = setting_default::ExportCheckSelectors;
    bool checkProperties = setting_default::ExportCheckProperties;
    bool checkValues = setting_default::ExportCheckValues;
    bool commentErrors = setting_default::ExportCommentErrs; // comment out (true) or remove (false)
    QString colonStr = setting_default::ColonStr.toString();
    // Line break of the result; empty: the source text's own (CR LF when it has none).
    QString lineBreak;
};

struct ExportReport
{
    int commentedOut = 0; // items written as comments with their reason
    QStringList removed;  // items left out, one message each (see u_ExportTexts.h)
};

// The exported text (trimmed, starting with the header comment). An empty
// text exports nothing and gives an empty result.
QString ExportStyleSheetText(const TqsStyleDefinition &target, const QString &sourceFileName,
                             const QString &text, const ExportOptions &options,
                             ExportReport *report = nullptr);

// A text made safe to stand inside a comment: "*/" cannot end it early.
QString CommentSafe(const QString &text);

} // namespace skelmar
