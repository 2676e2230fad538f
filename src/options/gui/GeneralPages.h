#pragma once

// The pages of the General group, the Site Options, Third Party Integration
// and Connection pages: one maker per page, each in its own file.

class QWidget;

namespace skelmar {

class TqsOptionsPage;
struct TqsOptionsContext;

TqsOptionsPage *NewGeneralPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewFileExtensionsPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewHtmlEditorPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewThirdPartyPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewColorsPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewFontsPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewConnectionPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewResetListsPage(TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *NewSiteOptionsPage(TqsOptionsContext &context, QWidget *parent);

} // namespace skelmar
