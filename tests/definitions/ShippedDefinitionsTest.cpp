// Every shipped definition loads with no problem, listing the values of each
// property ends (a number-only property may list nothing), and each initial
// value is one the definition accepts.

#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "definitions/StyleDefCatalogue.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

TEST(ShippedDefinitions, LoadCleanly)
{
    test::FakePrompt prompt{PromptAnswer::Ok};
    TqsStyleDefCatalogue catalogue(AppPaths::DataFolder() + QStringLiteral("cssdefs/"), &prompt);
    QStringList names;
    if (!catalogue.ListDefinitions(names))
        GTEST_SKIP() << "no definitions in " << catalogue.Folder().toStdString();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const TqsStyleDefinition *def = catalogue.GetDefinition(catalogue.DefinitionFileName(name));
        ASSERT_NE(def, nullptr);
        EXPECT_GT(def->PropertyCount(), 0);
        for (const TqsCssPropertyDef &property : def->Properties) {
            TqsCssDisplayValueArray values;
            def->GetDisplayValues(property.ValueText, 0, values);
            EXPECT_LT(values.size(), 1000) << property.Name.toStdString();
        }
    }
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
}

// The inspector shows a property's initial value as text the user can put in
// the sheet, so it must be a value the same definition accepts; a property
// without a fixed initial value leaves it empty.
TEST(ShippedDefinitions, InitialValuesValidate)
{
    TqsStyleDefCatalogue catalogue(AppPaths::DataFolder() + QStringLiteral("cssdefs/"));
    QStringList names;
    ASSERT_TRUE(catalogue.ListDefinitions(names)) << "no definitions in " << catalogue.Folder().toStdString();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const TqsStyleDefinition *def = catalogue.GetDefinition(catalogue.DefinitionFileName(name));
        ASSERT_NE(def, nullptr);
        for (const TqsCssPropertyDef &property : def->Properties) {
            if (property.Initial.isEmpty())
                continue;
            QString message;
            EXPECT_TRUE(def->ValidateValue(property.Name, property.Initial, message))
                << property.Name.toStdString() << ": " << property.Initial.toStdString() << " -> "
                << message.toStdString();
        }
    }
}

} // namespace
