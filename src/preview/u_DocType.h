#pragma once

// The named DOCTYPE declarations one of which may be forced onto every
// preview (PreviewDTD). Kept under Preview\DTDs as name -> declaration; the
// defaults stand in until the user saves a list.

#include <QList>
#include <QString>

namespace skelmar {

struct TqsDocType
{
    QString Name;
    QString Text;
    bool operator==(const TqsDocType &) const = default;
};
using TqsDocTypeArray = QList<TqsDocType>;

// The key the list is kept under.
QString DocTypesKey();

TqsDocTypeArray GetDefaultDocTypes();
// The stored list, or the defaults when none is stored.
TqsDocTypeArray GetDocTypes();
// Replaces the stored list, in order; false when the store could not be saved.
bool SaveDocTypes(const TqsDocTypeArray &docTypes);
// The text of the first entry named so (without regard to case); empty when none.
QString GetDocTypeText(const QString &name);
QString GetDocTypeText(const TqsDocTypeArray &docTypes, const QString &name);
// The index of the last entry whose text equals text (without regard to
// case); -1 when none does.
int FindDocTypeByText(const TqsDocTypeArray &docTypes, const QString &text);

// Deletes the first "<!DOCTYPE" ... ">" of the text (found without regard to
// case) and puts the declaration, when not empty, at the very beginning.
QString ReplaceDocType(const QString &declaration, const QString &documentText);

} // namespace skelmar
