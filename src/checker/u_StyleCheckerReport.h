#pragma once

// The style checker's HTML report, written from the results model. Every text
// that comes from a checked sheet or a file name (selectors, messages, paths,
// group names) is escaped for HTML, so a sheet cannot put markup or script
// into the report.

#include "settings/SettingDefaults.h"

#include <QString>

namespace skelmar {

class TqsStyleCheckerResults;

struct TqsCheckerReportOptions
{
    // The StyleCheckExportCssFile setting: a style sheet (local path or address)
    // linked instead of the built-in style block; empty for the built-in one.
    QString ExportCssFile = setting_default::StyleCheckExportCssFile.toString();
    // The XhtmlCompliant setting: the link tag ends with " />".
    bool XhtmlCompliant = setting_default::XhtmlCompliant;
    // The date written at the end; empty means today's date in the system
    // locale's short form.
    QString DateText;
};

// The report text (CR LF line breaks); empty when the results have no nodes.
QString BuildReport(const TqsStyleCheckerResults &results, const TqsCheckerReportOptions &options = {});

// Escapes text for HTML element content and quoted attribute values.
QString HtmlEscaped(const QString &text);

} // namespace skelmar
