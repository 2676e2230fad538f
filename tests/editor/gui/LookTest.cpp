// Renders an editor showing a style sheet and checks that the colour scheme
// reaches the screen: comments in the scheme's comment colour, selectors in
// theirs. The picture is kept in the temporary folder for a person to look at.
#include "FakeDialogs.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "editor/gui/EditorPanes.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Returns true at the first pixel whose RGB value equals the colour's exactly, scanning row by
// row; shades that only come close do not count, and an empty image gives false.
bool HasPixel(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// Style sheet text with a comment, an @import, a compound selector, several declarations, some
// non-ASCII UTF-8 bytes and an @media block, so that both the comment and the selector styles
// appear in the picture.
const char *const kSample = "/* Site styles \xE2\x80\x94 caf\xC3\xA9 */\n"
                            "@import url(\"print.css\") print;\n"
                            "body, p.intro > a:hover {\n"
                            "  color: #336699;\n"
                            "  margin: 0 12px 1.5em;\n"
                            "  font-family: \"Noto Sans\", sans-serif !important;\n"
                            "  background: url(img/bg.png) no-repeat;\n"
                            "  content: \"\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80\";\n"
                            "}\n"
                            "@media screen {\n"
                            "  h1 { font-size: 200%; }\n"
                            "}\n";

TEST(EditorLook, SchemeColoursReachTheScreen)
{
    struct Row
    {
        const char *scheme;
        QColor comment;
        QColor selector;
    };
    // Each row pairs a predefined scheme name with the comment and selector colours the picture
    // must contain somewhere.
    const Row rows[] = {
        {"Default", QColor(0, 0x80, 0), QColor(0x80, 0, 0)}, // 008000 and 000080 as 0x00BBGGRR
        {"Midnight", QColor(0, 0x80, 0xFF), QColor(0xFF, 0x80, 0x80)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.scheme);
        // A fresh prompt and fresh panes for each row keep one scheme's settings from reaching the
        // next row.
        test::FakePrompt prompt;
        TqsEditorPanes panes(&prompt);
        TqsEditorSettings settings;
        settings.FontName = QStringLiteral("DejaVu Sans Mono");
        settings.FontSize = 12;
        const auto &schemes = PredefinedColorSchemes();
        const auto it = std::find_if(schemes.begin(), schemes.end(),
                                     [&](const auto &s) { return s.Name == QLatin1String(row.scheme); });
        // A scheme name missing from the predefined list ends the test here, before end() could be
        // dereferenced.
        ASSERT_NE(it, schemes.end());
        settings.ForeColor = it->ForeColor;
        settings.BackColor = it->BackColor;
        panes.ColorParser().SetSchemeText(it->Scheme);
        panes.ApplySettings(settings);
        panes.resize(720, 360);
        panes.show();
        TqsSyntaxMemoBase *memo = panes.Pane(0)->Editor();
        memo->SetText(QString::fromUtf8(kSample));
        // Styles the whole text, from 0 to -1, now, so every line carries its style before the
        // grab.
        memo->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
        const QImage image = panes.grab().toImage();
        // Each row saves its own picture under the scheme's name, so both can be looked at
        // afterwards.
        image.save(
            QDir::temp().filePath(QStringLiteral("skelmar-editor-%1.png").arg(QLatin1String(row.scheme))));
        EXPECT_TRUE(HasPixel(image, row.comment));
        EXPECT_TRUE(HasPixel(image, row.selector));
    }
}

} // namespace
