// fuzz-seeds: store
// fuzz-dict: store
//
// The settings store's file form over fuzzed bytes, as a damaged or hostile
// store file holds them.
//
// Input: the file. Invariants: parsing ends, without recursion however deep
// the key paths; a tree that was read is written in a form that reads back to
// a tree written the same way (written twice, the text does not change), and
// no larger than the text it came from allows; every name it lists is found
// again without regard to case; the tree tears down.

#include "common/FuzzSupport.h"
#include "settings/RegistryTree.h"

#include <vector>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

// Every key's values and sub-keys are found by their names in another case.
void CheckLookups(const RegKeyNode &root)
{
    std::vector<const RegKeyNode *> pending{&root};
    while (!pending.empty()) {
        const RegKeyNode *node = pending.back();
        pending.pop_back();
        for (const auto &[name, value] : node->Values()) {
            const RegValue *found = node->FindValue(name.toUpper());
            FUZZ_REQUIRE(found != nullptr,
                         QStringLiteral("value %1 not found in upper case").arg(Show(name)));
        }
        for (const auto &sub : node->SubKeys()) {
            FUZZ_REQUIRE(node->FindSubKey(sub->Name().toLower()) != nullptr,
                         QStringLiteral("key %1 not found in lower case").arg(Show(sub->Name())));
            pending.push_back(sub.get());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    auto tree = ParseRegistryTree(file);
    if (!tree)
        return 0;
    CheckLookups(**tree);
    const QByteArray written = SerializeRegistryTree(**tree);
    // Escapes grow a character to at most "%uXXXX" (six characters of three
    // bytes' UTF-8 each at worst): the form stays linear in the file.
    FUZZ_REQUIRE(written.size() <= 32 + 6 * file.size(),
                 QStringLiteral("%1 bytes read, %2 written").arg(file.size()).arg(written.size()));
    auto again = ParseRegistryTree(written);
    FUZZ_REQUIRE(
        again.has_value(),
        QStringLiteral("the written form does not read back: %1").arg(Show(QString::fromUtf8(written))));
    const QByteArray rewritten = SerializeRegistryTree(**again);
    FUZZ_REQUIRE(rewritten == written,
                 QStringLiteral("written twice: %1")
                     .arg(FirstDifference(QString::fromUtf8(written), QString::fromUtf8(rewritten))));
    return 0;
}
