#include "export/ExportSelectors.h"

#include "model/u_CssSelectors.h"

namespace skelmar {

QStringList UnsupportedSelectorKinds(const QString &selector, std::uint16_t supportedKinds)
{
    // Export names the kinds in this order, Grouping last.
    static const TqsSelectorKind order[] = {skClass,   skId,        skChild,     skContextual,
                                            skSibling, skAttribute, skUniversal, skGrouping};
    int count = 0;
    const SelectorKindName *names = SelectorKindNames(&count);
    const TqsSelectorKinds present = ClassifySelector(selector);
    QStringList unsupported;
    for (const TqsSelectorKind kind : order) {
        if (!(present & kind) || (supportedKinds & kind))
            continue;
        for (int i = 0; i < count; ++i) {
            if (names[i].kind == kind)
                unsupported << names[i].name.toString();
        }
    }
    return unsupported;
}

} // namespace skelmar
