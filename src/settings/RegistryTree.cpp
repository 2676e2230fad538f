/*
 * Holds the case-insensitive key tree of one settings root and converts it to and from a
 * line-based text file. Each node keeps its values and sub-keys in insertion order, with
 * FoldedNames lists that hold the folded names position for position and serve lookups.
 * Serialization writes a header line, the keys in pre-order with an explicit stack, escaped names
 * and typed values, and a closing line. Parsing rejects anything short of a complete, well-formed
 * file, so the caller never gets a half-read tree. The destructor and the writer avoid recursion,
 * so tree depth never costs stack.
 */
#include "settings/RegistryTree.h"

#include <QSet>

#include <vector>

namespace skelmar {

namespace {

// The exact first line; the parser compares whole lines, so any other header is rejected.
const QByteArray kHeader = QByteArrayLiteral("SKELMAR-STORE 1");
// Must be the last line; its absence marks a file cut short after a line break.
const QByteArray kEnd = QByteArrayLiteral("END");

// Characters written as escapes. In names '=' would end the name, '\' is the
// key separator in section lines, and '[' ']' frame section lines; '%' is the
// escape character itself. Control characters and line separators would
// break the line structure or be mangled by editors.
bool NeedsEscape(char16_t c, bool isName)
{
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF)
        return true;
    if (c == u'%')
        return true;
    // Data needs none of these escaped: a value line begins with the name, which never starts with
    // a raw '[', and is split at the name's first '='.
    return isName && (c == u'=' || c == u'\\' || c == u'[' || c == u']');
}

int HexDigit(QChar c)
{
    // Accepts both cases: binary data is written in lowercase, escapes in uppercase.
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<int> ParseHex(QStringView digits)
{
    // Callers always pass 2 or 4 digits, so the result is at most 0xFFFF and cannot overflow.
    int value = 0;
    for (QChar c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + d;
    }
    return value;
}

// For example, the name "a=b" with the string "x" gives "a%3Db=s:x", and the bytes 01 AB give
// "b:01ab". Integers are written in decimal and may be negative.
QByteArray ValueLine(const QString &name, const RegValue &value)
{
    QString line = EscapeRegistryText(name, true) + QLatin1Char('=');
    switch (value.type) {
    case RegValue::Type::String:
        line += QStringLiteral("s:") + EscapeRegistryText(value.text, false);
        break;
    case RegValue::Type::Integer:
        line += QStringLiteral("i:") + QString::number(value.integer);
        break;
    case RegValue::Type::Binary:
        line += QStringLiteral("b:") + QString::fromLatin1(value.bytes.toHex());
        break;
    }
    return line.toUtf8();
}

// A key's section line and its values; a key without values whose sub-keys
// follow needs no line (theirs create it), and the root needs none unless it
// holds values.
void WriteKey(const RegKeyNode &node, const QString &path, bool isRoot, QByteArray &out)
{
    // For example, when A has no values and its only sub-key B has one, only "[A\B]" is written,
    // and parsing that line recreates A. An empty leaf key still gets its line, and a root with
    // values is written as "[]".
    if (node.Values().empty() && (isRoot || !node.SubKeys().empty()))
        return;
    out += '[' + path.toUtf8() + "]\n";
    for (const auto &[name, value] : node.Values())
        out += ValueLine(name, value) + '\n';
}

// Writes the keys in pre-order with a stack of its own: no recursion on the
// depth of the tree, and one path that grows and shrinks with the walk, so a
// deep path costs what its length does.
void WriteKeys(const RegKeyNode &root, QByteArray &out)
{
    struct Frame
    {
        const RegKeyNode *node;
        size_t nextSubKey;
        qsizetype pathBefore; // the path's length before this key's name
    };
    QString path;
    WriteKey(root, path, true, out);
    // The root's frame starts with pathBefore 0, so the path is empty again when the walk
    // finishes.
    std::vector<Frame> stack{{&root, 0, 0}};
    while (!stack.empty()) {
        // This reference is used only before push_back, which may reallocate the stack.
        Frame &frame = stack.back();
        if (frame.nextSubKey == frame.node->SubKeys().size()) {
            path.truncate(frame.pathBefore);
            stack.pop_back();
            continue;
        }
        const RegKeyNode &sub = *frame.node->SubKeys()[frame.nextSubKey++];
        // Each key's frame records the path length before its name, and popping the frame
        // truncates back to it.
        const qsizetype before = path.size();
        if (!path.isEmpty())
            path += QLatin1Char('\\');
        path += EscapeRegistryText(sub.Name(), true);
        WriteKey(sub, path, false, out);
        stack.push_back({&sub, 0, before});
    }
}

std::optional<RegValue> ParseValueData(QStringView data)
{
    // Each data field needs a type letter and a colon; anything shorter is malformed.
    if (data.size() < 2 || data[1] != QLatin1Char(':'))
        return std::nullopt;
    const QStringView body = data.mid(2);
    switch (data[0].unicode()) {
    case u's': {
        const auto text = UnescapeRegistryText(body);
        return text ? std::optional(RegValue::String(*text)) : std::nullopt;
    }
    case u'i': {
        bool ok = false;
        // Decimal only; empty or out-of-range text leaves ok false.
        const qint64 n = body.toLongLong(&ok);
        return ok ? std::optional(RegValue::Integer(n)) : std::nullopt;
    }
    case u'b': {
        // Each byte is two hex digits. An empty body is valid and gives empty bytes.
        if (body.size() % 2 != 0)
            return std::nullopt;
        QByteArray bytes;
        for (qsizetype i = 0; i < body.size(); i += 2) {
            const auto b = ParseHex(body.mid(i, 2));
            if (!b)
                return std::nullopt;
            bytes += char(*b);
        }
        return RegValue::Binary(bytes);
    }
    default:
        return std::nullopt;
    }
}

// Finds the first '=' that is not part of an escape; names escape '='.
qsizetype NameEnd(QStringView line)
{
    // Escaped names never hold a raw '=', so the first one is the separator, and string data after
    // it may contain '=' freely.
    return line.indexOf(QLatin1Char('='));
}

} // namespace

RegValue RegValue::String(const QString &text)
{
    RegValue v;
    v.type = Type::String;
    v.text = text;
    return v;
}

RegValue RegValue::Integer(qint64 value)
{
    RegValue v;
    v.type = Type::Integer;
    v.integer = value;
    return v;
}

RegValue RegValue::Binary(const QByteArray &bytes)
{
    RegValue v;
    v.type = Type::Binary;
    v.bytes = bytes;
    return v;
}

bool RegValue::operator==(const RegValue &other) const
{
    // Only the field of the shared type is compared; leftovers in the other fields do not matter.
    if (type != other.type)
        return false;
    switch (type) {
    case Type::String:
        return text == other.text;
    case Type::Integer:
        return integer == other.integer;
    case Type::Binary:
        return bytes == other.bytes;
    }
    // Reached only for a type outside the enum.
    return false;
}

RegKeyNode::~RegKeyNode()
{
    // The sub-keys are moved out first, so each node is destroyed with an empty list and never
    // recurses.
    std::vector<std::unique_ptr<RegKeyNode>> pending = std::move(m_subKeys);
    while (!pending.empty()) {
        std::unique_ptr<RegKeyNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto &sub : node->m_subKeys)
            pending.push_back(std::move(sub));
        node->m_subKeys.clear();
        // node goes here, with no sub-keys left to destroy in turn
    }
}

RegKeyNode *RegKeyNode::FindSubKey(QStringView name) const
{
    const int i = m_subKeyNames.Find(FoldedNames::Fold(name));
    // FoldedNames and m_subKeys share positions, so the index found in one selects the node in the
    // other.
    return i < 0 ? nullptr : m_subKeys[size_t(i)].get();
}

RegKeyNode *RegKeyNode::SubKey(const QString &name)
{
    // An existing key is returned with the case it was created with; the given name's case is used
    // only for a new key.
    if (RegKeyNode *found = FindSubKey(name))
        return found;
    m_subKeyNames.Append(FoldedNames::Fold(name));
    m_subKeys.push_back(std::make_unique<RegKeyNode>(name));
    return m_subKeys.back().get();
}

bool RegKeyNode::RemoveSubKey(QStringView name)
{
    const int i = m_subKeyNames.Find(FoldedNames::Fold(name));
    if (i < 0)
        return false;
    // Both lists are erased at the same index to keep their positions aligned.
    m_subKeys.erase(m_subKeys.begin() + i);
    m_subKeyNames.RemoveAt(i);
    return true;
}

int RegKeyNode::ValueIndex(QStringView name) const
{
    return m_valueNames.Find(FoldedNames::Fold(name));
}

const RegValue *RegKeyNode::FindValue(QStringView name) const
{
    const int i = ValueIndex(name);
    return i < 0 ? nullptr : &m_values[size_t(i)].second;
}

void RegKeyNode::SetValue(const QString &name, const RegValue &value)
{
    // An existing value keeps its stored name and position; only the value changes.
    const int i = ValueIndex(name);
    if (i >= 0) {
        m_values[size_t(i)].second = value;
        return;
    }
    m_valueNames.Append(FoldedNames::Fold(name));
    m_values.emplace_back(name, value);
}

bool RegKeyNode::RemoveValue(QStringView name)
{
    const int i = ValueIndex(name);
    if (i < 0)
        return false;
    // As with sub-keys, both lists lose the same position.
    m_values.erase(m_values.begin() + i);
    m_valueNames.RemoveAt(i);
    return true;
}

QList<QString> SplitKeyPath(const QString &path)
{
    // For example, "A\\B\" gives ["A", "B"], and an empty path gives an empty list, which callers
    // treat as the root.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString EscapeRegistryText(const QString &text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bool escape = NeedsEscape(c, isName);
        // A surrogate is kept only as part of a complete pair; a lone one
        // would not survive the trip through UTF-8.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
            continue;
        }
        if (QChar::isSurrogate(c))
            escape = true;
        if (!escape) {
            out += QChar(c);
        } else if (c < 0x80) {
            out += QStringLiteral("%%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += QStringLiteral("%u") + QStringLiteral("%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

std::optional<QString> UnescapeRegistryText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%')) {
            out += text[i];
            continue;
        }
        // "%u" always means four digits: a two-digit escape is made only of hex digits, which
        // never include 'u'.
        const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('u');
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype start = i + (wide ? 2 : 1);
        if (start + digits > text.size())
            return std::nullopt;
        const auto code = ParseHex(text.mid(start, digits));
        if (!code)
            return std::nullopt;
        // A code up to 0xFFFF becomes one UTF-16 unit, so an escaped lone surrogate comes back as
        // it was written.
        out += QChar(char16_t(*code));
        // The loop's ++i then steps past the last digit.
        i = start + digits - 1;
    }
    return out;
}

QByteArray SerializeRegistryTree(const RegKeyNode &root)
{
    QByteArray out = kHeader + '\n';
    WriteKeys(root, out);
    out += kEnd + '\n';
    return out;
}

std::optional<std::unique_ptr<RegKeyNode>> ParseRegistryTree(const QByteArray &data, QString *error)
{
    auto fail = [error](int line, const QString &why) -> std::optional<std::unique_ptr<RegKeyNode>> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    // A cut inside a line leaves no final line break, and a cut right after one leaves no "END"
    // line; either is caught here or at the END check.
    if (!data.endsWith('\n'))
        return fail(0, QStringLiteral("the file is incomplete"));
    QList<QByteArray> lines = data.split('\n');
    lines.removeLast(); // the empty piece after the final line break
    if (lines.isEmpty() || lines.first() != kHeader)
        return fail(1, QStringLiteral("not a settings store file"));
    if (lines.last() != kEnd)
        return fail(int(lines.size()), QStringLiteral("the file is incomplete"));

    auto root = std::make_unique<RegKeyNode>();
    RegKeyNode *current = nullptr;
    QSet<QString> seenSections;
    // Only the lines between the header and "END" are parsed; lines[n] is file line n + 1.
    for (qsizetype n = 1; n + 1 < lines.size(); ++n) {
        const int lineNo = int(n + 1);
        const QString line = QString::fromUtf8(lines[n]);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return fail(lineNo, QStringLiteral("malformed key line"));
            // Escaped names contain no raw '\', so splitting the escaped path before unescaping
            // each part is exact.
            const QString path = line.mid(1, line.size() - 2);
            // The same key may appear only once, so its values cannot be spread over two sections.
            // The check compares the escaped path after lowering its case.
            if (seenSections.contains(path.toLower()))
                return fail(lineNo, QStringLiteral("key listed twice"));
            seenSections.insert(path.toLower());
            current = root.get();
            // Keys that have no line of their own are created here as the path is walked, in the
            // order their first descendant appears.
            for (const QString &part : SplitKeyPath(path)) {
                const auto name = UnescapeRegistryText(part);
                if (!name || name->isEmpty())
                    return fail(lineNo, QStringLiteral("malformed key name"));
                current = current->SubKey(*name);
            }
            continue;
        }
        // Values before the first section line have no key; values of the root come under "[]".
        if (!current)
            return fail(lineNo, QStringLiteral("value outside a key"));
        const qsizetype eq = NameEnd(line);
        if (eq < 0)
            return fail(lineNo, QStringLiteral("malformed value line"));
        const auto name = UnescapeRegistryText(QStringView(line).left(eq));
        const auto value = ParseValueData(QStringView(line).mid(eq + 1));
        if (!name || !value)
            return fail(lineNo, QStringLiteral("malformed value"));
        // Names are compared without regard to case, so "A" and "a" in one key are a duplicate,
        // which SetValue would otherwise overwrite silently.
        if (current->FindValue(*name))
            return fail(lineNo, QStringLiteral("value listed twice"));
        current->SetValue(*name, *value);
    }
    return root;
}

} // namespace skelmar
