#pragma once

// The named controls the Options pages are built from: each added to a
// column with the object name tests and help look it up by.

#include <QStringView>

class QCheckBox;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace skelmar {

QCheckBox *AddCheckBox(QVBoxLayout *layout, QWidget *page, const char *name, QStringView text);
QPushButton *AddButton(QVBoxLayout *column, QWidget *page, const char *name, QStringView text);

} // namespace skelmar
