// fuzz-seeds: def
// fuzz-dict: def
//
// The definition reader and everything that works from a definition's value
// texts: pattern expansion, value lists and value validation.
//
// Input: the text of a .def file, then (after a NUL byte) "property:value"
// lines to validate. Invariants: reading ends and either gives a definition
// or says why not; expansion, value lists and validation end; a value that is
// rejected comes with a message; asking again gives the same answer.

#include "common/FuzzSupport.h"
#include "definitions/u_StyleDefinition.h"

#include <QDir>
#include <QFile>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

QString DefinitionPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/Fuzzed Level.def");
    return path;
}

bool WriteDefinition(const QByteArray &bytes)
{
    QFile file(DefinitionPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

void CheckValue(const TqsStyleDefinition &def, const QString &property, const QString &value)
{
    QString message;
    const bool valid = def.ValidateValue(property, value, message);
    FUZZ_REQUIRE(valid || !message.isEmpty(),
                 QStringLiteral("%1: %2 rejected without a message").arg(Show(property), Show(value)));
    QString again;
    FUZZ_REQUIRE(
        def.ValidateValue(property, value, again) == valid && again == message,
        QStringLiteral("%1: %2 answered differently the second time").arg(Show(property), Show(value)));
    def.IsValidColor(value);
    def.HasGenericFamily(value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QByteArray defText = nul < 0 ? input : input.left(nul);
    const QStringList probes =
        nul < 0 ? QStringList() : QString::fromUtf8(input.mid(nul + 1)).split(u'\n', Qt::SkipEmptyParts);
    if (!WriteDefinition(defText))
        return 0;

    TqsStyleDefinition def;
    QString error;
    if (!def.LoadFromFile(DefinitionPath(), &error)) {
        FUZZ_REQUIRE(!error.isEmpty(), QStringLiteral("a definition failed to load without saying why"));
        return 0;
    }
    for (const TqsCssPropertyDef &property : std::as_const(def.Properties)) {
        bool color = false;
        bool overflow = false;
        def.ExpandPattern(property.ValueText, &color, &overflow);
        TqsCssDisplayValueArray values;
        def.GetDisplayValues(property.ValueText, 0, values);
        def.GetDisplayValues(property.ValueText, kDisplayNoActions | kDisplayNoColors, values);
        QStringList tips;
        def.GetBrowserTips(property.Name, tips);
        CheckValue(def, property.Name, property.Initial);
    }
    for (const QString &probe : probes) {
        const qsizetype colon = probe.indexOf(u':');
        const QString property = colon < 0 ? probe : probe.left(colon);
        const QString value = colon < 0 ? QString() : probe.mid(colon + 1);
        CheckValue(def, property, value);
        def.MatchesType(property, value);
        for (const TqsCssPropertyDef &each : std::as_const(def.Properties))
            CheckValue(def, each.Name, value);
    }
    return 0;
}
