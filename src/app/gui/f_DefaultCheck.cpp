/*
 * Builds the dialog that offers to make the program the desktop's default editor. It has an icon
 * and wrapped text above a row with the check box and the Yes and No buttons. The check box starts
 * from Settings::DefaultCheck and writes it back on each toggle, whichever button is then pressed.
 * Yes registers the file associations before it accepts, and No only rejects.
 */
#include "app/gui/f_DefaultCheck.h"

#include "app/gui/FileAssociations.h"
#include "app/gui/MainWindowTexts.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace skelmar {

TfDefaultCheck::TfDefaultCheck(Settings &settings, const FileAssociations &associations, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fDefaultCheck"));
    setWindowTitle(texts::sDefaultCheckCaption.toString());

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto *text = new QLabel(texts::sDefaultCheckText.toString(), this);
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);
    auto *always = new QCheckBox(texts::sDefaultCheckAlways.toString(), this);
    always->setObjectName(QStringLiteral("chkAlwaysCheck"));
    always->setChecked(settings.DefaultCheck());
    auto *yes = new QPushButton(texts::sYes.toString(), this);
    yes->setObjectName(QStringLiteral("btnYes"));
    // Making Yes the default means that pressing Enter registers the associations.
    yes->setDefault(true);
    auto *no = new QPushButton(texts::sNo.toString(), this);
    no->setObjectName(QStringLiteral("btnNo"));

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto *buttons = new QHBoxLayout;
    // Stretch factor 1 gives the check box the spare width, which pushes the buttons to the right.
    buttons->addWidget(always, 1);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The lambda keeps only a reference to settings, which is why settings must outlive the
    // dialog.
    connect(always, &QCheckBox::toggled, this, [&settings](bool on) { settings.SetDefaultCheck(on); });
    connect(yes, &QPushButton::clicked, this, [this, &associations] {
        // Failures of the association writes are not reported to the user.
        associations.Register();
        accept();
    });
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace skelmar
