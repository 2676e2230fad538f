#pragma once

// Makes the page of a page number. Each group of pages has its own file;
// this is where the dialog finds them.

namespace skelmar {

class TqsOptionsPage;
struct TqsOptionsContext;

} // namespace skelmar

class QWidget;

namespace skelmar {

// Null for a number without a page.
TqsOptionsPage *CreateOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);

// The groups (each returns null for a number that is not its own).
TqsOptionsPage *CreateGeneralPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *CreateEditorPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *CreateCheckerPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *CreatePreviewPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *CreateSoundsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);
TqsOptionsPage *CreateShortcutsOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent);

} // namespace skelmar
