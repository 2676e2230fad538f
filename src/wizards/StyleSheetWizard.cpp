/*
 * Turns the wizard's answers into CSS text. Each rule is built in a DeclarationList, which appends
 * one "property, colonStr, value;" line per answer that is set, then wraps the lines in a selector
 * and braces. GenerateStyleSheet always writes BODY. It adds A and A:HOVER only for non-default
 * link answers, separating rules with a blank CRLF line.
 */
#include "wizards/StyleSheetWizard.h"

namespace skelmar {

namespace {

class DeclarationList
{
public:
    explicit DeclarationList(const QString &colonStr) : m_colon(colonStr) {}
    void Add(const QString &property, const QString &value)
    {
        // Trimming before each append drops the previous trailing CRLF. With colonStr ": ",
        // Add("color", "red") then Add("font-size", "12pt") leave m_text as "color:
        // red;\r\n\tfont-size: 12pt;\r\n".
        m_text = m_text.trimmed() + QStringLiteral("\r\n\t") + property + m_colon + value +
                 QStringLiteral(";\r\n");
    }
    bool IsEmpty() const { return m_text.trimmed().isEmpty(); }
    QString Rule(const QString &selector) const
    {
        // Trimming again drops the first declaration's leading break, so the example gives "BODY
        // {\r\n\tcolor: red;\r\n\tfont-size: 12pt;\r\n}".
        return selector + QStringLiteral(" {\r\n\t") + m_text.trimmed() + QStringLiteral("\r\n}");
    }

private:
    QString m_colon;
    QString m_text;
};

QString FontFamilyValue(const TqsStyleSheetAnswers &answers)
{
    const QString fonts = answers.fonts.trimmed();
    const QString generic = answers.genericFamily.trimmed();
    if (fonts.isEmpty())
        return generic;
    // fonts "Arial" and generic "serif" give "Arial, serif"; either one alone is used as it is.
    return generic.isEmpty() ? fonts : fonts + QStringLiteral(", ") + generic;
}

} // namespace

QString GenerateStyleSheet(const TqsStyleSheetAnswers &answers, const QString &colonStr)
{
    DeclarationList body(colonStr);
    // Colour texts are tested and written untrimmed, unlike the other text answers.
    if (!answers.textColor.isEmpty())
        body.Add(QStringLiteral("color"), answers.textColor);
    if (!answers.backgroundColor.isEmpty())
        body.Add(QStringLiteral("background-color"), answers.backgroundColor);
    if (const QString family = FontFamilyValue(answers); !family.isEmpty())
        body.Add(QStringLiteral("font-family"), family);
    if (!answers.fontSize.trimmed().isEmpty())
        body.Add(QStringLiteral("font-size"), answers.fontSize.trimmed());
    if (answers.bold)
        body.Add(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (answers.italic)
        body.Add(QStringLiteral("font-style"), QStringLiteral("italic"));
    if (answers.underline)
        body.Add(QStringLiteral("text-decoration"), QStringLiteral("underline"));
    if (answers.smallCaps)
        body.Add(QStringLiteral("font-variant"), QStringLiteral("small-caps"));
    if (!answers.textAlign.trimmed().isEmpty())
        body.Add(QStringLiteral("text-align"), answers.textAlign.trimmed());
    // BODY is written even with no answers, as "BODY {\r\n\t\r\n}".
    QString sheet = body.Rule(QStringLiteral("BODY"));

    // Links are underlined by default, so an A rule is needed only for a colour or to turn the
    // underline off.
    if (!answers.linkColor.isEmpty() || !answers.linkUnderline) {
        DeclarationList link(colonStr);
        if (!answers.linkColor.isEmpty())
            link.Add(QStringLiteral("color"), answers.linkColor);
        if (!answers.linkUnderline)
            link.Add(QStringLiteral("text-decoration"), QStringLiteral("none"));
        sheet += QStringLiteral("\r\n\r\n") + link.Rule(QStringLiteral("A"));
    }
    // When links lose their underline, hover needs a rule to put it back if hoverUnderline asks;
    // with both underline flags off, hover writes "none".
    if (!answers.hoverColor.isEmpty() || !answers.linkUnderline || !answers.hoverUnderline) {
        DeclarationList hover(colonStr);
        if (!answers.hoverColor.isEmpty())
            hover.Add(QStringLiteral("color"), answers.hoverColor);
        if (!answers.hoverUnderline)
            hover.Add(QStringLiteral("text-decoration"), QStringLiteral("none"));
        else if (!answers.linkUnderline)
            hover.Add(QStringLiteral("text-decoration"), QStringLiteral("underline"));
        sheet += QStringLiteral("\r\n\r\n") + hover.Rule(QStringLiteral("A:HOVER"));
    }
    return sheet.trimmed();
}

QString SelectedFontsText(const QStringList &checkedFonts)
{
    QStringList names;
    for (const QString &font : checkedFonts)
        names << (font.contains(u' ') ? u'"' + font + u'"' : font);
    return names.join(QStringLiteral(", "));
}

bool IsValidStyleSheetFileName(const QString &fileName)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // Rejects every code below 0x20, tab and line breaks included, and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    // Only "/" splits off the file part: "css/" leaves an empty part and fails, while a backslash
    // stays part of the name.
    const QString filePart = name.section(u'/', -1);
    return !filePart.isEmpty() && filePart != QLatin1String(".") && filePart != QLatin1String("..");
}

} // namespace skelmar
