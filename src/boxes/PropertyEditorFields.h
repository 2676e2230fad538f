#pragma once

// The box and positioning editors without their widgets: which properties
// their fields edit, the fields filled from a rule's declarations, the
// declarations written back into the rule, and the live preview page.

#include "boxes/BorderTokens.h"
#include "model/u_CssProcs.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace skelmar {

enum class TqsPropertyEditorKind
{
    Box,
    Positioning,
};

// Each page's fields in the order they are shown: left, right, top, bottom,
// then the shorthand for all four.
const QStringList &MarginProperties();
const QStringList &BorderProperties();
const QStringList &PaddingProperties();
// position, top, left, height, width, z-index, overflow, visibility.
const QStringList &PositioningProperties();
// Whether a field's number may go below 0 when spun (the margins).
bool AllowsNegativeLength(const QString &property);

struct TqsPropertyEditorValues
{
    QMap<QString, QString> fields;        // lower-case property -> the field's text
    QMap<QString, TqsBorderSide> borders; // "border-left" ... "border" -> that side

    QString Field(const QString &property) const { return fields.value(property.toLower()); }
    bool operator==(const TqsPropertyEditorValues &) const = default;
};

// The fields for a declaration text; borders split with the definition's
// border-width and border-style entries.
TqsPropertyEditorValues LoadEditorValues(TqsPropertyEditorKind kind, const QString &declarations,
                                         const QStringList &widthValues, const QStringList &styleValues);

// The non-empty fields as declarations, each "property" + colonStr + value
// + ";" CR LF; in each group the shorthand comes before the sides, so the
// sides the user set are not overridden by it.
QString EditorDeclarations(TqsPropertyEditorKind kind, const TqsPropertyEditorValues &values,
                           const QString &colonStr);

// The loaded declaration text with the fields set into it (an empty margin,
// padding or positioning field deletes its declaration; a border side with
// neither width nor style leaves its declaration alone), laid out one
// declaration per line, with braces. A shorthand the rule did not have goes
// before the sides it already had.
QString BuildDeclarations(TqsPropertyEditorKind kind, const QString &loadedText,
                          const TqsPropertyEditorValues &values, const TqsRuleFormat &format);

// The editors' preview page: the declarations on an element between two
// lines marking its neighbours. sampleText is shown as text.
QString BuildEditorPreviewPage(const QString &declarations, const QString &sampleText);

} // namespace skelmar
