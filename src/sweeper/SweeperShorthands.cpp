// Merging longhand declarations into the font, background, margin and padding
// shorthands. A shorthand sets every property of its family, so a merge is
// only made when the merged rule means exactly what the longhands meant.
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperRules.h"

#include <QRegularExpression>

namespace skelmar::sweeper {

namespace {

// Matches a trailing "!important" with any spacing and any case. In "bold ! IMPORTANT" the match
// starts at the blank after "bold". The static is built once.
const QRegularExpression &ImportantPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\s*!\\s*important\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// index points into the declaration list; -1 means the longhand is absent.
struct Longhand
{
    int index = -1;
    QString value; // without "!important"
    bool important = false;
};

// Compares the whole trimmed value without regard to case: "Inherit" matches, "inherit 2px" does
// not.
bool IsCssWideKeyword(const QString &value)
{
    static const QStringList keywords = {QStringLiteral("inherit"), QStringLiteral("initial"),
                                         QStringLiteral("unset"), QStringLiteral("revert"),
                                         QStringLiteral("revert-layer")};
    return keywords.contains(value.trimmed(), Qt::CaseInsensitive);
}

// A placeholder run is skipped whole, so commas in protected text do not count. Commas inside
// parentheses do not count either. "url(a), url(b)" gives true and "rgb(1,2,3)" gives false; a
// stray ")" at depth 0 is ignored.
bool HasTopLevelComma(const QString &value)
{
    int depth = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (IsPlaceholderMark(c))
            i += kPlaceholderLength - 1;
        else if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        else if (c == u',' && depth == 0)
            return true;
    }
    return false;
}

// "all" belongs to every family, and so do the shorthand itself and any name starting with
// "<shorthand>-". The font family also includes line-height, so "margin-inline" is counted for
// margin.
bool InFamily(const QString &name, const QString &shorthand)
{
    if (name.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return true;
    if (name.compare(shorthand, Qt::CaseInsensitive) == 0)
        return true;
    if (name.startsWith(shorthand + QLatin1Char('-'), Qt::CaseInsensitive))
        return true;
    return shorthand == QLatin1String("font") &&
           name.compare(QLatin1String("line-height"), Qt::CaseInsensitive) == 0;
}

// Collects the longhands `names` (absent ones keep index -1). False when the
// merge must not be made (see the header for the conditions).
bool CollectLonghands(const std::vector<SweepDecl> &decls, const QStringList &names, const QString &shorthand,
                      std::vector<Longhand> &found)
{
    // found stays parallel to names: found[k] describes names[k].
    found.assign(size_t(names.size()), Longhand());
    int last = -1;
    for (int i = 0; i < int(decls.size()); ++i) {
        // The name is lowercased before lookup, so "Font-Size" counts as font-size.
        const qsizetype which = names.indexOf(decls[size_t(i)].name.toLower());
        if (which < 0)
            continue;
        Longhand &longhand = found[size_t(which)];
        if (longhand.index >= 0)
            return false; // repeated: the later one wins, and merging would hide that
        longhand.index = i;
        QString value = decls[size_t(i)].value;
        const QRegularExpressionMatch important = ImportantPattern().match(value);
        if (important.hasMatch()) {
            longhand.important = true;
            value = value.left(important.capturedStart()).trimmed();
        }
        // A value left empty by stripping, as in "!important" alone, blocks the merge.
        if (value.isEmpty() || IsCssWideKeyword(value))
            return false;
        longhand.value = value;
        last = i;
    }
    // No longhand of the list is present, so there is nothing to merge.
    if (last < 0)
        return false;
    // Any other member of the family before the last longhand would be
    // overridden by (or would override) the shorthand in its new place.
    for (int i = 0; i < int(decls.size()); ++i) {
        const QString &name = decls[size_t(i)].name;
        // A family member outside the merge list that comes before the last longhand blocks the
        // merge; one after it is allowed, unless it is the shorthand itself, which blocks the
        // merge anywhere.
        if (!InFamily(name, shorthand) || names.contains(name.toLower()))
            continue;
        if (i < last || name.compare(shorthand, Qt::CaseInsensitive) == 0)
            return false;
    }
    // Accepts a mix only when every present longhand is important or none is.
    bool anyImportant = false, allImportant = true;
    for (const Longhand &longhand : found) {
        if (longhand.index < 0)
            continue;
        anyImportant = anyImportant || longhand.important;
        allImportant = allImportant && longhand.important;
    }
    return allImportant || !anyImportant;
}

// Puts the shorthand where the first longhand was and removes the others.
void ReplaceLonghands(std::vector<SweepDecl> &decls, const std::vector<Longhand> &found,
                      const QString &shorthand, QString value)
{
    // first starts past the end and always ends lower, because CollectLonghands only succeeds when
    // at least one longhand is present.
    int first = int(decls.size());
    bool important = false;
    for (const Longhand &longhand : found) {
        if (longhand.index >= 0) {
            first = qMin(first, longhand.index);
            // Taking the flag from any present longhand is enough, because CollectLonghands has
            // already required them all to agree.
            important = longhand.important;
        }
    }
    if (important)
        value += QStringLiteral(" !important");
    SweepDecl merged{shorthand, value, {}};
    for (const Longhand &longhand : found) {
        if (longhand.index >= 0)
            merged.trailing << decls[size_t(longhand.index)].trailing;
    }
    std::vector<SweepDecl> result;
    result.reserve(decls.size());
    // The merged declaration goes at the first longhand's index; the other longhands are dropped,
    // and all other declarations keep their order.
    for (int i = 0; i < int(decls.size()); ++i) {
        bool isLonghand = false;
        for (const Longhand &longhand : found)
            isLonghand = isLonghand || longhand.index == i;
        if (i == first)
            result.push_back(merged);
        else if (!isLonghand)
            result.push_back(std::move(decls[size_t(i)]));
    }
    decls = std::move(result);
}

// Joins the present values in the half-open range [from, to) with single blanks, skipping absent
// longhands.
QString JoinPresent(const std::vector<Longhand> &found, size_t from, size_t to)
{
    QStringList parts;
    for (size_t i = from; i < to; ++i) {
        if (found[i].index >= 0)
            parts << found[i].value;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

bool MergeFontShorthand(std::vector<SweepDecl> &decls)
{
    const QStringList names = {QStringLiteral("font-style"),  QStringLiteral("font-variant"),
                               QStringLiteral("font-weight"), QStringLiteral("font-size"),
                               QStringLiteral("line-height"), QStringLiteral("font-family")};
    std::vector<Longhand> found;
    if (!CollectLonghands(decls, names, QStringLiteral("font"), found))
        return false;
    // Indexes 3 and 5 are font-size and font-family in the names list above.
    if (found[3].index < 0 || found[5].index < 0)
        return false; // the shorthand needs a size and a family
    // The shorthand accepts only the two CSS 2 variants.
    if (found[1].index >= 0 && found[1].value.compare(QLatin1String("normal"), Qt::CaseInsensitive) != 0 &&
        found[1].value.compare(QLatin1String("small-caps"), Qt::CaseInsensitive) != 0)
        return false;
    // Style, variant and weight come first: bold, 12px, line-height 1.5 and Arial give "bold
    // 12px/1.5 Arial".
    QString value = JoinPresent(found, 0, 3);
    if (!value.isEmpty())
        value += QLatin1Char(' ');
    value += found[3].value;
    if (found[4].index >= 0)
        value += QLatin1Char('/') + found[4].value;
    value += QLatin1Char(' ') + found[5].value;
    ReplaceLonghands(decls, found, QStringLiteral("font"), value);
    return true;
}

bool MergeBackgroundShorthand(std::vector<SweepDecl> &decls)
{
    const QStringList names = {QStringLiteral("background-color"), QStringLiteral("background-image"),
                               QStringLiteral("background-repeat"), QStringLiteral("background-attachment"),
                               QStringLiteral("background-position")};
    std::vector<Longhand> found;
    if (!CollectLonghands(decls, names, QStringLiteral("background"), found))
        return false;
    // Several layers ("url(a), url(b)") cannot be joined with a colour.
    for (const Longhand &longhand : found) {
        // Checked on every present longhand, not only on the image.
        if (longhand.index >= 0 && HasTopLevelComma(longhand.value))
            return false;
    }
    // Values follow the order of the names list, colour first: "red url(x) no-repeat".
    ReplaceLonghands(decls, found, QStringLiteral("background"), JoinPresent(found, 0, found.size()));
    return true;
}

bool MergeBoxShorthand(std::vector<SweepDecl> &decls, const QString &shorthand)
{
    const QStringList names = {shorthand + QStringLiteral("-top"), shorthand + QStringLiteral("-right"),
                               shorthand + QStringLiteral("-bottom"), shorthand + QStringLiteral("-left")};
    std::vector<Longhand> found;
    if (!CollectLonghands(decls, names, shorthand, found))
        return false;
    for (const Longhand &longhand : found) {
        if (longhand.index < 0)
            return false; // all four sides are needed
    }
    const QString &t = found[0].value, &r = found[1].value, &b = found[2].value, &l = found[3].value;
    auto differ = [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) != 0; };
    QStringList parts;
    // Uses the shortest form: 1px 2px 1px 2px gives "1px 2px", 1px 2px 3px 2px gives "1px 2px
    // 3px", and four equal sides give "1px". The comparison ignores case, and the spelling of the
    // first side is kept.
    if (differ(t, b) || differ(r, l)) {
        parts = differ(r, l) ? QStringList{t, r, b, l} : QStringList{t, r, b};
    } else {
        parts = differ(t, r) ? QStringList{t, r} : QStringList{t};
    }
    ReplaceLonghands(decls, found, shorthand, parts.join(QLatin1Char(' ')));
    return true;
}

} // namespace skelmar::sweeper
