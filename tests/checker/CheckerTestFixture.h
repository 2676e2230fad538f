/*
 * Builds a style checker for tests over a temporary folder of definition files. SetUp copies one
 * fixture definition under several display names and points a catalogue at that folder. It then
 * wires the checker to the shared results and catalogue, turns local URL checks off and selects
 * "Test Level". Check clears the results, runs one sheet and flattens the result tree, so each
 * finding carries the text of the node it sat under. WithCode then narrows that list by code.
 * Tests may call UseDefinitions after SetUp to replace the default choice.
 */
#pragma once

// A style checker over a small test definition, copied under the names the
// checker's browser tips look for, with helpers to run a sheet and read the
// findings back flat.

#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerResults.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace skelmar::test {

// One finding paired with the Text of the result node that held it, so a test can tell which pass
// reported it without walking the tree.
struct FlatFinding
{
    QString group;
    TqsStyleCheckerErrorRec rec;
};

// Walks the roots in order. A File root contributes the findings of each of its children, each
// labelled with that child's text. Any other root contributes its own findings under its own text.
// Findings held directly on a File root, and nodes below a File root's children, are not
// collected.
inline QList<FlatFinding> Flatten(const TqsStyleCheckerResults &results)
{
    QList<FlatFinding> flat;
    auto group = [&](const TqsCheckerResultNode &node) {
        for (const TqsStyleCheckerErrorRec &rec : node.Findings)
            flat.append({node.Text, rec});
    };
    for (const TqsCheckerResultNode &root : results.Roots()) {
        if (root.Kind == TqsCheckerNodeKind::File) {
            for (const TqsCheckerResultNode &child : root.Children)
                group(child);
        } else {
            group(root);
        }
    }
    return flat;
}

class CheckerFixture : public ::testing::Test
{
protected:
    // Display names the test definition is copied to; the browser tips of
    // the checker are keyed on these names.
    static QStringList DefinitionNames()
    {
        return {QStringLiteral("Test Level"), QStringLiteral("Internet Explorer 3"),
                QStringLiteral("Internet Explorer 4"), QStringLiteral("Internet Explorer 6"),
                QStringLiteral("Netscape 4")};
    }

    // The copies must exist before the catalogue is built over the folder, and results and
    // catalogue are attached before definitions are chosen. A failed copy stops SetUp and names
    // the definition that failed.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString source = FixturePath(QStringLiteral("checker/fixtures/Test Level.def"));
        for (const QString &name : DefinitionNames())
            ASSERT_TRUE(QFile::copy(source, DefPath(name))) << name.toStdString();
        m_catalogue = std::make_unique<TqsStyleDefCatalogue>(m_dir.path() + QLatin1Char('/'));
        checker.SetResults(&results);
        checker.SetCatalogue(m_catalogue.get());
        // With local URL checks off, no finding here depends on files that a sheet's URLs name.
        checker.Options.CheckLocalURLs = false;
        UseDefinitions({QStringLiteral("Test Level")});
    }

    QString DefPath(const QString &name) const
    {
        return m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".def");
    }

    void UseDefinitions(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths << DefPath(name);
        checker.SetDefinitions(paths);
    }

    // Results are cleared first, so the returned list holds only this sheet's findings.
    QList<FlatFinding> Check(const QString &css, const QString &fileName = QStringLiteral("test.css"))
    {
        results.Clear();
        checker.CheckDocument(css, fileName);
        return Flatten(results);
    }

    // Keeps the order of all; a code that no finding has gives an empty list.
    static QList<FlatFinding> WithCode(const QList<FlatFinding> &all, int code)
    {
        QList<FlatFinding> some;
        for (const FlatFinding &f : all) {
            if (f.rec.Code == code)
                some.append(f);
        }
        return some;
    }

    // Declared first, so it is destroyed last, after the catalogue and checker that read the
    // copied files.
    QTemporaryDir m_dir;
    std::unique_ptr<TqsStyleDefCatalogue> m_catalogue;
    // Declared before checker, so it outlives the checker that was given its address in SetUp.
    TqsStyleCheckerResults results;
    TqsStyleChecker checker;
};

} // namespace skelmar::test
