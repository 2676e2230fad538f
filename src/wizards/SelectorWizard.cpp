/*
 * Reads the Selector Wizard's three line-based data files and builds selector text from the parts
 * a page picks. ReadLines is the one reader: it takes up to 1 MiB decoded as UTF-8 and drops blank
 * lines. The element file keeps file order, while both pseudo files are sorted and deduplicated.
 * The remaining functions are pure string helpers with no shared state.
 */
#include "wizards/SelectorWizard.h"

#include "wizards/WizardsTexts.h"

#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skelmar {

namespace {

// The non-empty trimmed lines of a text file; false when it cannot be read.
bool ReadLines(const QString &path, QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The data files are small lists; a huge file is cut off.
    const QByteArray bytes = file.read(1 << 20);
    const QString text = QString::fromUtf8(bytes);
    // Splitting on "\n" alone also handles CRLF files, because trimmed strips the trailing "\r".
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return true;
}

QStringList NotFound(const QString &path)
{
    return {texts::sDataFileNotFound.toString().arg(QFileInfo(path).absoluteFilePath())};
}

QStringList SortedUnique(QStringList lines)
{
    lines.sort(Qt::CaseInsensitive);
    // removeDuplicates compares exactly, so after the case-insensitive sort "a:link" and "A:LINK"
    // both stay, side by side.
    lines.removeDuplicates();
    return lines;
}

} // namespace

QStringList ReadElementsFile(const QString &path)
{
    QStringList lines;
    if (!ReadLines(path, lines))
        return NotFound(path);
    return lines;
}

QStringList ReadPseudoElementsFile(const QString &path)
{
    QStringList lines;
    if (!ReadLines(path, lines))
        return NotFound(path);
    return SortedUnique(lines);
}

QStringList ReadPseudoClassLines(const QString &path)
{
    QStringList lines;
    // The read result is ignored: a missing file leaves lines empty, giving an empty list.
    ReadLines(path, lines);
    return SortedUnique(lines);
}

void EnsureSelectorDataFiles(const QString &userFolder, const QString &seedFolder)
{
    for (const char *name : {"elements.dat", "pseudoel.dat", "pseudocl.dat"}) {
        const QString target = QDir(userFolder).filePath(QLatin1String(name));
        const QString source = QDir(seedFolder).filePath(QLatin1String(name));
        // Skips a target that exists, whatever its content, and a name the seed folder lacks.
        if (QFileInfo::exists(target) || !QFileInfo::exists(source))
            continue;
        QFile in(source);
        if (in.open(QIODevice::ReadOnly))
            WriteFileAtomically(target, in.read(1 << 20));
    }
}

QStringList InCase(const QStringList &elements, bool lowercase)
{
    QStringList out;
    out.reserve(elements.size());
    for (const QString &element : elements)
        out << (lowercase ? element.toLower() : element.toUpper());
    return out;
}

QStringList PseudoClassesOf(const QStringList &lines, const QString &element)
{
    QStringList found;
    if (element.isEmpty() || element.contains(u':'))
        return found;
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(u':');
        // colon > 0 rejects lines starting with ":". The kept part includes the colon, so for
        // element "a" the line "A:link" gives ":link".
        if (colon > 0 && line.left(colon).compare(element, Qt::CaseInsensitive) == 0)
            found << line.mid(colon);
    }
    return found;
}

QString DottedClassName(const QString &typed)
{
    // "x" gives ".x"; ".x" is returned unchanged.
    return typed.startsWith(u'.') ? typed : u'.' + typed;
}

QString ElementWithClass(const QString &element, const QString &classPart)
{
    const qsizetype colon = element.indexOf(u':');
    if (colon < 0)
        return element + classPart;
    // The split is at the first ":": "P::first-line" with ".x" gives "P.x::first-line".
    return element.left(colon) + classPart + element.mid(colon);
}

QString JoinedSelector(const QString &first, const QString &combinator, const QString &second)
{
    return first + combinator + second;
}

QString ClassOrIdPart(const QString &name, bool id)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QChar mark = id ? u'#' : u'.';
    // Only the chosen mark is checked, so ".x" asked for as an ID becomes "#.x".
    return trimmed.startsWith(mark) ? trimmed : mark + trimmed;
}

QString WithoutClassOrIdMark(const QString &name)
{
    // One leading mark is taken off: "..x" gives ".x".
    return (name.startsWith(u'.') || name.startsWith(u'#')) ? name.mid(1) : name;
}

int TypedElementChoice(const QStringList &choices, const QString &typed)
{
    QString part = typed.trimmed();
    static const QString kEnds = QStringLiteral(".#:[ >+~,");
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (kEnds.contains(part.at(i))) {
            // The element part ends at the first selector character: "h1.note" becomes "h1", and
            // "ul > li" becomes "ul".
            part.truncate(i);
            break;
        }
    }
    if (part.isEmpty())
        return 0;
    // Entry 0 is "(None)"; the first element, at 1, is as good a match as
    // any other.
    for (qsizetype i = 1; i < choices.size(); ++i) {
        // Prefix match in list order: typing "h" picks the first choice that starts with "H".
        if (choices.at(i).startsWith(part, Qt::CaseInsensitive))
            return int(i);
    }
    return 0;
}

} // namespace skelmar
