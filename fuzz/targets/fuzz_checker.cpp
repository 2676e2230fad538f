// fuzz-seeds: css
// fuzz-dict: css
//
// The style checker over a fuzzed sheet with every shipped definition.
//
// Input: one flag byte (checker switches), a line that is ignored (the style
// sheet targets share their seeds), and the sheet. Invariants: the check ends;
// every finding has a known code and the level of that code, and the rule it
// points to lies inside the sheet and starts at a "{".

#include "base/AppPaths.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/FuzzSupport.h"
#include "definitions/StyleDefCatalogue.h"

#include <QDir>

using namespace skelmar;
using namespace skelmar::fuzz;

namespace {

struct Checker
{
    TqsStyleDefCatalogue catalogue{AppPaths::DataFolder() + QStringLiteral("cssdefs/")};
    TqsStyleCheckerResults results;
    TqsStyleChecker checker;

    Checker()
    {
        checker.SetResults(&results);
        checker.SetCatalogue(&catalogue);
        QStringList paths;
        const QDir folder(catalogue.Folder());
        for (const QString &file : folder.entryList({QStringLiteral("*.def")}, QDir::Files, QDir::Name))
            paths << folder.filePath(file);
        FUZZ_REQUIRE(!paths.isEmpty(), QStringLiteral("no definitions in %1").arg(folder.path()));
        checker.SetDefinitions(paths);
    }
};

Checker &Shared()
{
    static Checker *checker = new Checker; // kept to the end of the run
    return *checker;
}

void CheckFinding(const TqsStyleCheckerErrorRec &f, const QString &sheet)
{
    const QString where = QStringLiteral("finding %1 (%2) at %3+%4 in %5")
                              .arg(f.Code)
                              .arg(f.Message)
                              .arg(f.RulePos)
                              .arg(f.RuleLen)
                              .arg(Show(sheet));
    FUZZ_REQUIRE(f.Code >= kFirstCheckCode && f.Code <= kLastCheckCode &&
                     f.Level == quint8(LevelOfCode(f.Code)),
                 where);
    FUZZ_REQUIRE(!f.Message.isEmpty(), where);
    if (f.RulePos == -1) {
        FUZZ_REQUIRE(f.RuleLen == 0, where);
        return;
    }
    FUZZ_REQUIRE(f.RulePos >= 1 && f.RuleLen >= 1 && qint64(f.RulePos) + f.RuleLen - 1 <= sheet.size(),
                 where);
    FUZZ_REQUIRE(sheet.at(f.RulePos - 1) == u'{', where);
}

void Walk(const QList<TqsCheckerResultNode> &nodes, const QString &sheet)
{
    for (const TqsCheckerResultNode &node : nodes) {
        for (const TqsStyleCheckerErrorRec &f : node.Findings)
            CheckFinding(f, sheet);
        Walk(node.Children, sheet);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    InitEnvironment(argc, argv);
    Shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t flags = in.TakeByte();
    in.TakeUntil('\n');
    const QString sheet = in.TakeRest();

    Checker &c = Shared();
    TqsStyleCheckerOptions options;
    options.ShowHtmlWarning = flags & 1;
    options.AllowDuplicateSelectors = flags & 2;
    options.WarnUnsafeColors = flags & 4;
    options.SuppressDuplicateMessages = flags & 8;
    options.ShowUnsupportedSelectors = !(flags & 16);
    c.checker.Options = options;
    c.results.Clear();
    // A name that is no absolute path: an unsaved document, whose relative
    // addresses are not looked up on disk.
    c.checker.CheckDocument(sheet, QStringLiteral("fuzzed.css"));
    Walk(c.results.Roots(), sheet);
    return 0;
}
