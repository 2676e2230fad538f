/*
 * Moves values between a rule's declaration text and the fields of the box and positioning
 * editors. LoadEditorValues parses the declarations with TqsCssRule into plain text fields, and
 * for borders into split side parts. EditorDeclarations writes the fields as new declaration
 * lines, shorthand before sides. BuildDeclarations instead edits the loaded block in place through
 * SetPropertyValue, so declarations the editor does not show remain, and then formats the block.
 * BuildEditorPreviewPage places declarations into a small HTML page between two marker lines.
 */
#include "boxes/PropertyEditorFields.h"

#include "model/u_CssRule.h"
#include "preview/PreviewPages.h"

#include <optional>

namespace skelmar {

namespace {

// The four sides come first and the shorthand last. Callers take last() as the shorthand and the
// others as its sides.
QStringList SidesOf(const QString &shorthand)
{
    return {shorthand + QLatin1String("-left"), shorthand + QLatin1String("-right"),
            shorthand + QLatin1String("-top"), shorthand + QLatin1String("-bottom"), shorthand};
}

// A longhand's new value; nullopt leaves the rule's declaration as it is.
struct Longhand
{
    QString property;
    std::optional<QString> value;
};

// Sets a shorthand and its sides into the block. A shorthand new to the
// block would be appended after sides already there and override them, so
// those sides are taken out first and written again after it.
void SetGroup(QString &block, const QString &shorthand, const std::optional<QString> &shorthandValue,
              QList<Longhand> sides, const TqsRuleFormat &format)
{
    // Reordering happens only when a non-empty shorthand is being added to a block that lacks it.
    // A side with no new value keeps its old text, read from the rule before it is deleted. For
    // example, "border-left: 1px solid" with a new border "2px dotted" and an empty left side is
    // taken out, border is written, and "border-left: 1px solid" follows it again.
    if (shorthandValue && !shorthandValue->isEmpty() && !FindProperty(block, shorthand).found) {
        TqsCssRule rule;
        rule.Parse(block);
        for (Longhand &side : sides) {
            if (!FindProperty(block, side.property).found)
                continue;
            if (!side.value)
                side.value = rule.GetValue(side.property);
            DeleteProperty(side.property, block);
        }
    }
    if (shorthandValue)
        SetPropertyValue(shorthand, *shorthandValue, block, format);
    for (const Longhand &side : std::as_const(sides)) {
        if (side.value)
            SetPropertyValue(side.property, *side.value, block, format);
    }
}

void SetPlainGroup(QString &block, const QStringList &properties, const TqsPropertyEditorValues &values,
                   const TqsRuleFormat &format)
{
    QList<Longhand> sides;
    // Every plain side carries a value, even an empty one, so every side is passed to
    // SetPropertyValue. Only border sides can use nullopt to leave a declaration alone.
    for (qsizetype i = 0; i + 1 < properties.size(); ++i)
        sides.append({properties.at(i), values.Field(properties.at(i)).trimmed()});
    SetGroup(block, properties.last(), values.Field(properties.last()).trimmed(), sides, format);
}

std::optional<QString> BorderValueOf(const TqsPropertyEditorValues &values, const QString &property)
{
    // A property missing from borders yields a default side with an empty value, so it maps to
    // nullopt and its declaration is left as it was.
    const QString value = BorderSideValue(values.borders.value(property));
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

void AppendDeclaration(QString &out, const QString &property, const QString &value, const QString &colonStr)
{
    // Empty fields write nothing. With colonStr ": " a field gives "margin: 1px;\r\n".
    if (!value.trimmed().isEmpty())
        out += property + colonStr + value.trimmed() + QLatin1String(";\r\n");
}

// The shorthand first, then the sides in the page's order.
QStringList ShorthandFirst(const QStringList &properties)
{
    // For the margin list this gives margin, then margin-left, margin-right, margin-top and
    // margin-bottom, so each side written later overrides the shorthand.
    QStringList ordered{properties.last()};
    ordered.append(properties.mid(0, properties.size() - 1));
    return ordered;
}

} // namespace

const QStringList &MarginProperties()
{
    // Built once, on the first call.
    static const QStringList list = SidesOf(QStringLiteral("margin"));
    return list;
}

const QStringList &BorderProperties()
{
    static const QStringList list = SidesOf(QStringLiteral("border"));
    return list;
}

const QStringList &PaddingProperties()
{
    static const QStringList list = SidesOf(QStringLiteral("padding"));
    return list;
}

const QStringList &PositioningProperties()
{
    static const QStringList list{QStringLiteral("position"), QStringLiteral("top"),
                                  QStringLiteral("left"),     QStringLiteral("height"),
                                  QStringLiteral("width"),    QStringLiteral("z-index"),
                                  QStringLiteral("overflow"), QStringLiteral("visibility")};
    return list;
}

bool AllowsNegativeLength(const QString &property)
{
    // Only the margin properties may go negative. The match ignores case, so "Margin-top" also
    // counts.
    return property.startsWith(QLatin1String("margin"), Qt::CaseInsensitive);
}

TqsPropertyEditorValues LoadEditorValues(TqsPropertyEditorKind kind, const QString &declarations,
                                         const QStringList &widthValues, const QStringList &styleValues)
{
    TqsCssRule rule;
    rule.Parse(declarations.trimmed());
    TqsPropertyEditorValues values;
    QStringList plain;
    // Box loads margins and paddings as plain text and splits each border property into its parts.
    // Positioning loads only its eight plain properties.
    if (kind == TqsPropertyEditorKind::Box) {
        plain = MarginProperties() + PaddingProperties();
        for (const QString &property : BorderProperties())
            values.borders.insert(property,
                                  SplitBorderValue(rule.GetValue(property), widthValues, styleValues));
    } else {
        plain = PositioningProperties();
    }
    for (const QString &property : std::as_const(plain))
        values.fields.insert(property, rule.GetValue(property));
    return values;
}

QString EditorDeclarations(TqsPropertyEditorKind kind, const TqsPropertyEditorValues &values,
                           const QString &colonStr)
{
    QString out;
    if (kind == TqsPropertyEditorKind::Positioning) {
        for (const QString &property : PositioningProperties())
            AppendDeclaration(out, property, values.Field(property), colonStr);
        return out;
    }
    for (const QString &property : ShorthandFirst(MarginProperties()))
        AppendDeclaration(out, property, values.Field(property), colonStr);
    for (const QString &property : ShorthandFirst(BorderProperties()))
        AppendDeclaration(out, property, BorderSideValue(values.borders.value(property)), colonStr);
    for (const QString &property : ShorthandFirst(PaddingProperties()))
        AppendDeclaration(out, property, values.Field(property), colonStr);
    return out;
}

QString BuildDeclarations(TqsPropertyEditorKind kind, const QString &loadedText,
                          const TqsPropertyEditorValues &values, const TqsRuleFormat &format)
{
    QString block = loadedText.trimmed();
    // Text without braces is wrapped so that the helpers see a block: "color: red" becomes
    // "{\r\ncolor: red\r\n}".
    if (!block.contains(u'{'))
        block.prepend(QStringLiteral("{\r\n"));
    if (!block.contains(u'}'))
        block.append(QStringLiteral("\r\n}"));
    if (kind == TqsPropertyEditorKind::Box) {
        // The groups are set in the order margin, border, padding, each with the
        // shorthand-ordering rule of SetGroup.
        SetPlainGroup(block, MarginProperties(), values, format);
        const QStringList &borders = BorderProperties();
        QList<Longhand> sides;
        for (qsizetype i = 0; i + 1 < borders.size(); ++i)
            sides.append({borders.at(i), BorderValueOf(values, borders.at(i))});
        // Border sides whose parts give an empty value pass nullopt, so their existing
        // declarations stay.
        SetGroup(block, borders.last(), BorderValueOf(values, borders.last()), sides, format);
        SetPlainGroup(block, PaddingProperties(), values, format);
    } else {
        // The positioning properties are written in this order, which differs from the order in
        // PositioningProperties.
        static const QStringList order{QStringLiteral("position"), QStringLiteral("z-index"),
                                       QStringLiteral("overflow"), QStringLiteral("visibility"),
                                       QStringLiteral("top"),      QStringLiteral("left"),
                                       QStringLiteral("height"),   QStringLiteral("width")};
        for (const QString &property : order)
            SetPropertyValue(property, values.Field(property).trimmed(), block, format);
    }
    // The finished block is laid out by FormatRule with the same format the properties were set
    // with.
    FormatRule(block, true, format);
    return block;
}

QString BuildEditorPreviewPage(const QString &declarations, const QString &sampleText)
{
    const QString crlf = QStringLiteral("\r\n");
    // The declarations go inside the .preview class and are followed by a white background and
    // black text; being later in the rule, those two override any background-color or color set in
    // the declarations. The sample text is HTML-escaped, so markup in it shows as text.
    return QStringLiteral("<html><head><title>Preview</title>") + crlf +
           QStringLiteral("<style type=\"text/css\">") + crlf +
           QStringLiteral("BODY { background-color: gray; color: white; }") + crlf +
           QStringLiteral(".preview {") + StyleElementText(declarations) + crlf +
           QStringLiteral("background-color: white;") + crlf + QStringLiteral("color: black;") + crlf +
           QStringLiteral("}") + crlf + QStringLiteral(".line { color: white; text-align: center; }") + crlf +
           QStringLiteral("</style>") + crlf + QStringLiteral("</head>") + crlf + QStringLiteral("<body>") +
           crlf + QStringLiteral("<div class=\"line\">-- previous element --</div>") + crlf +
           QStringLiteral("<div class=\"preview\">") + sampleText.toHtmlEscaped() + QStringLiteral("</div>") +
           crlf + QStringLiteral("<div class=\"line\">-- next element --</div>") + crlf +
           QStringLiteral("</body></html>");
}

} // namespace skelmar
