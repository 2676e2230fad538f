// Checking the patterns of a loaded style definition: every type and value
// text is expanded and compiled once, so a broken, self-referring or
// oversized pattern is reported when the definition is loaded rather than
// silently rejecting values later. Nothing compiled here is kept: a
// definition with tens of thousands of properties compiles each pattern for
// matching only when a value is first checked against it.

#include "definitions/DefinitionTexts.h"
#include "definitions/u_StyleDefinition.h"
#include "model/u_RegexProcs.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace skelmar {

namespace {

// A message quotes names and values from the file; a 20 MB value must not
// become a 20 MB message.
constexpr qsizetype kQuotedTextLimit = 120;
// A file with thousands of broken properties lists the first ones only.
constexpr qsizetype kListedLoadProblems = 20;

QString Quoted(const QString &text)
{
    if (text.size() <= kQuotedTextLimit)
        return text;
    return text.left(kQuotedTextLimit) + deftext::sCutMark.toString();
}

// The references ("<name>") a value text or pattern holds, without brackets.
QStringList References(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral("<([^<>]*)>"));
    QStringList names;
    for (auto it = reference.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

} // namespace

// Whether following the references of the text (types first, then
// properties, as expansion does) ever comes back to one already being
// followed. A walk with a stack of its own; each name is followed once.
bool TqsStyleDefinition::RefersToItself(const QString &valueText) const
{
    struct Step
    {
        QString name; // lower-case
        QStringList references;
        qsizetype next = 0;
    };
    auto stepFor = [this](const QString &name) {
        Step step{name.toLower(), {}, 0};
        if (step.name == QLatin1String("color"))
            return step; // removed by expansion, never expanded
        if (const std::optional<QString> pattern =
                KnownTypes.FindType(QLatin1Char('<') + name + QLatin1Char('>')))
            step.references = References(*pattern);
        else if (const TqsCssPropertyDef *def = PropertyDef(name))
            step.references = References(def->ValueText);
        return step;
    };
    QSet<QString> done;
    QSet<QString> onPath;
    std::vector<Step> path{{QString(), References(valueText), 0}};
    while (!path.empty()) {
        Step &top = path.back();
        if (top.next == top.references.size()) {
            onPath.remove(top.name);
            done.insert(top.name);
            path.pop_back();
            continue;
        }
        Step next = stepFor(top.references.at(top.next++));
        if (onPath.contains(next.name))
            return true;
        if (done.contains(next.name))
            continue;
        onPath.insert(next.name);
        path.push_back(std::move(next));
    }
    return false;
}

TqsStyleDefinition::PatternProblem TqsStyleDefinition::CheckPattern(const QString &valueText,
                                                                    QString *engineError) const
{
    bool overflow = false;
    const QString pattern = ExpandPattern(valueText, nullptr, &overflow);
    if (overflow)
        return RefersToItself(valueText) ? PatternProblem::RefersToItself : PatternProblem::TooLarge;
    *engineError = RegexPatternError(pattern);
    return engineError->isEmpty() ? PatternProblem::None : PatternProblem::Invalid;
}

void TqsStyleDefinition::CheckPatterns()
{
    const QString steps = QString::number(kMaxExpansionSteps);
    const QString length = QString::number(kMaxExpandedLength);
    QStringList problems;
    QStringList badTypes;
    QString engineError;
    for (const QString &type : KnownTypes.Names()) {
        switch (CheckPattern(type, &engineError)) {
        case PatternProblem::None:
            continue;
        case PatternProblem::RefersToItself:
            problems << deftext::sTypeRecursive.arg(Quoted(type), DisplayName);
            break;
        case PatternProblem::TooLarge:
            problems << deftext::sTypeTooLarge.arg(Quoted(type), DisplayName, length, steps);
            break;
        case PatternProblem::Invalid:
            problems << deftext::sTypeBadPattern.arg(Quoted(type), DisplayName, Quoted(engineError));
            break;
        }
        badTypes << type;
    }
    const auto usesBadType = [&](const QString &text) {
        for (const QString &type : badTypes)
            if (text.contains(type, Qt::CaseInsensitive))
                return true;
        return false;
    };
    // Many properties share their value texts; each is checked once.
    QSet<QString> checked;
    for (const TqsCssPropertyDef &def : std::as_const(Properties)) {
        bool expansionReported = false;
        for (const TqsCssValueDef &value : def.Values) {
            if (checked.contains(value.Text) || usesBadType(value.Text))
                continue;
            checked.insert(value.Text);
            const PatternProblem problem = CheckPattern(value.Text, &engineError);
            if (problem == PatternProblem::Invalid) {
                problems << deftext::sPropertyBadPattern.arg(Quoted(value.Text), Quoted(def.Name),
                                                             DisplayName, Quoted(engineError));
            } else if (problem != PatternProblem::None && !expansionReported) {
                problems << (problem == PatternProblem::RefersToItself
                                 ? deftext::sPropertyRecursive.arg(Quoted(def.Name), DisplayName)
                                 : deftext::sPropertyTooLarge.arg(Quoted(def.Name), DisplayName, length,
                                                                  steps));
                expansionReported = true;
            }
        }
    }
    AddLoadProblems(problems);
}

void TqsStyleDefinition::AddLoadProblems(const QStringList &problems)
{
    m_loadProblems << problems.mid(0, kListedLoadProblems);
    if (problems.size() > kListedLoadProblems)
        m_loadProblems << deftext::sMoreLoadProblems.arg(
            QString::number(problems.size() - kListedLoadProblems), DisplayName);
}

} // namespace skelmar
