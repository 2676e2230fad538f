// fuzz-seeds: value
// fuzz-dict: css
//
// Validation of fuzzed declarations against every shipped definition, the
// way the style checker and the inspector ask.
//
// Input: "property:value" lines. Invariants: validation ends; a rejected
// value comes with a message; asking again gives the same answer; the value
// list of a property can always be built.

#include "base/AppPaths.h"
#include "common/FuzzSupport.h"
#include "definitions/u_StyleDefinition.h"

#include <QDir>

#include <memory>
#include <vector>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

// Loads each "*.def" file of the data folder's "cssdefs" folder, in name order, into a static list
// built once on the first call and shared by every later input. A file that fails to load, or a
// folder with no such files, fails the run with a message naming the file or the folder.
const std::vector<std::unique_ptr<TqsStyleDefinition>> &Shipped()
{
    static const auto definitions = [] {
        std::vector<std::unique_ptr<TqsStyleDefinition>> loaded;
        const QDir folder(AppPaths::DataFolder() + QStringLiteral("cssdefs"));
        for (const QString &file : folder.entryList({QStringLiteral("*.def")}, QDir::Files, QDir::Name)) {
            auto def = std::make_unique<TqsStyleDefinition>();
            QString error;
            FUZZ_REQUIRE(def->LoadFromFile(folder.filePath(file), &error),
                         QStringLiteral("shipped definition %1: %2").arg(file, error));
            loaded.push_back(std::move(def));
        }
        FUZZ_REQUIRE(!loaded.empty(), QStringLiteral("no definitions in %1").arg(folder.path()));
        return loaded;
    }();
    return definitions;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    // Calling Shipped here loads the definitions before the first input, so a broken shipped
    // definition shows up at start rather than inside some test case.
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = TextOf(data, size).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The first colon splits the line: "color: red" gives property "color" and value "red",
        // "a:b:c" gives "a" and "b:c", and a line with no colon is all property with an empty
        // value.
        const qsizetype colon = line.indexOf(u':');
        const QString property = (colon < 0 ? line : line.left(colon)).trimmed();
        const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
        for (const auto &def : Shipped()) {
            QString message;
            const bool valid = def->ValidateValue(property, value, message);
            FUZZ_REQUIRE(valid || !message.isEmpty(),
                         QStringLiteral("%1: %2: %3 rejected without a message")
                             .arg(def->DisplayName, Show(property), Show(value)));
            QString again;
            // A fresh message string is used, so the second verdict and its text are compared with
            // the first rather than appended to it.
            FUZZ_REQUIRE(def->ValidateValue(property, value, again) == valid && again == message,
                         QStringLiteral("%1: %2: %3 answered differently the second time")
                             .arg(def->DisplayName, Show(property), Show(value)));
            // These calls only have to end; their results are not checked, and the message is
            // overwritten after it has served the checks above.
            def->ValidateFontShorthand(value, message);
            def->IsValidColor(value);
            TqsCssPropertyDef found;
            // The value list is built only for properties the definition knows, from that
            // property's value text.
            if (def->FindProperty(property, &found)) {
                TqsCssDisplayValueArray values;
                def->GetDisplayValues(found.ValueText, 0, values);
            }
        }
    }
    return 0;
}
