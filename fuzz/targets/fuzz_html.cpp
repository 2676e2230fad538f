// fuzz-seeds: html
// fuzz-dict: html
//
// The HTML helpers over a fuzzed document: style elements, attribute values,
// class and ID names, and the filters that blank markup out of a document.
//
// Input: one flag byte, an attribute name (up to a line break) and the
// document. Invariants: every operation ends; each style block and attribute
// value is non-empty and trimmed; sorted name lists are sorted and unique,
// ordered ones hold no repeats; blanking keeps the length.

#include "common/FuzzSupport.h"
#include "model/CssFilters.h"
#include "model/u_CssClasses.h"

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

void CheckList(const QStringList &list, bool sorted, const QString &what)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &item = list.at(i);
        FUZZ_REQUIRE(!item.isEmpty() && item.trimmed() == item,
                     QStringLiteral("%1 item %2").arg(what, Show(item)));
        if (sorted) {
            FUZZ_REQUIRE(
                i == 0 || list.at(i - 1).compare(item, Qt::CaseInsensitive) < 0,
                QStringLiteral("%1 out of order: %2, %3").arg(what, Show(list.at(i - 1)), Show(item)));
        } else {
            FUZZ_REQUIRE(list.indexOf(item) == i, QStringLiteral("%1 repeats %2").arg(what, Show(item)));
        }
    }
}

void CheckStyleBlocks(const QString &html)
{
    HasStyleElement(html);
    IsHtmlDocument(html);
    QStringList blocks;
    GetStyleBlocks(html, blocks);
    for (const QString &block : std::as_const(blocks))
        FUZZ_REQUIRE(!block.isEmpty() && block.trimmed() == block,
                     QStringLiteral("style block %1").arg(Show(block)));
    const QString joined = GetStyleBlocksText(html);
    FUZZ_REQUIRE(joined == blocks.join(QString()), QStringLiteral("style blocks text"));

    QStringList names;
    GetClassSelectorNames(joined, names);
    CheckList(names, true, QStringLiteral("class selector names"));
    GetIdSelectorNames(joined, names);
    CheckList(names, true, QStringLiteral("ID selector names"));
}

void CheckAttributes(const QString &html, const QString &attribute, bool keepOrder)
{
    QStringList values;
    GetHtmlClasses(html, values, keepOrder);
    CheckList(values, !keepOrder, QStringLiteral("classes"));
    GetHtmlIds(html, values, keepOrder);
    CheckList(values, !keepOrder, QStringLiteral("IDs"));
    GetAttributeValues(attribute, html, values, keepOrder);
    CheckList(values, !keepOrder, QStringLiteral("values of %1").arg(Show(attribute)));

    // Each tag of the document, asked for the attribute.
    qsizetype open = html.indexOf(u'<');
    while (open >= 0) {
        const qsizetype close = html.indexOf(u'>', open);
        if (close < 0)
            break;
        const QString tag = html.mid(open, close - open + 1);
        for (const QString &name : {attribute, QStringLiteral("rel"), QStringLiteral("href")}) {
            const QString value = GetAttributeValue(tag, name);
            FUZZ_REQUIRE(value.trimmed() == value,
                         QStringLiteral("value %1 of %2 in %3").arg(Show(value), Show(name), Show(tag)));
        }
        open = html.indexOf(u'<', close);
    }
}

void CheckBlanking(const QString &html)
{
    using Filter = void (*)(QString &, bool);
    for (const Filter filter :
         {Filter(StripStyleElements), Filter(StripStylesheetLinks), Filter(StripXmlStylesheets)}) {
        QString blanked = html;
        filter(blanked, true);
        FUZZ_REQUIRE(blanked.size() == html.size(),
                     QStringLiteral("blanking changed the length of %1").arg(Show(html)));
        QString deleted = html;
        filter(deleted, false);
        FUZZ_REQUIRE(deleted.size() <= html.size(),
                     QStringLiteral("deleting made %1 longer").arg(Show(html)));
    }
    QString scripts = html;
    StripDelimited(scripts, QStringLiteral("<script"), QStringLiteral("</script>"), true, true);
    StripDelimited(scripts, QStringLiteral("<%"), QStringLiteral("%>"), false, true);
    StripDelimited(scripts, QStringLiteral("<!--"), QStringLiteral("-->"), false, true);
    FUZZ_REQUIRE(scripts.size() == html.size(),
                 QStringLiteral("blanking delimited spans changed the length"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t flags = in.TakeByte();
    const QString attribute = in.TakeUntil('\n');
    const QString html = in.TakeRest();
    CheckStyleBlocks(html);
    CheckAttributes(html, attribute, flags & 1);
    CheckBlanking(html);
    return 0;
}
