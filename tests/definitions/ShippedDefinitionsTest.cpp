// Every shipped definition loads with no problem, and listing the values of
// each property ends (a number-only property may list nothing).

#include "common/TestSupport.h"
#include "definitions/u_StyleDefCatalogue.h"
#include "shell/AppPaths.h"
#include "shell/UserPrompt.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

class RecordingPrompt : public IUserPrompt
{
public:
    void ShowMessage(MessageKind, const QString &text) override { messages << text; }
    PromptAnswer Ask(MessageKind, const QString &, PromptButtons) override { return PromptAnswer::Ok; }
    QStringList messages;
};

TEST(ShippedDefinitions, LoadCleanly)
{
    RecordingPrompt prompt;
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

} // namespace
