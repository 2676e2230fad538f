/*
 * Checks the GUI-side settings helpers against the test store: a form's geometry and maximized
 * state kept under a key plus a subkey named for the form, the default placement when no record
 * exists, the colour dialog's custom colours, and which secret store gets installed. Saved
 * geometry is checked two ways: through RestoreFormPosition and by decoding the FormData binary
 * value with DecodeWindowPos. Two tests call the fixture's Restart between writing and reading.
 */
#include "../SettingsFixture.h"
#include "settings/FormPlacement.h"
#include "settings/gui/KeychainSecretStore.h"
#include "settings/gui/u_RegProcsGui.h"
#include "settings/u_RegProcs.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace skelmar;
using namespace skelmar::test;

namespace {
const QString kKey = QStringLiteral("Software\\Halvern\\Skelmar\\2.5\\WindowPos");
}

class FormPositionTest : public SettingsFixture
{
protected:
    // Expected rectangles are built from the primary screen's available area, so the tests hold
    // whatever the screen size is.
    static QRect Work() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(FormPositionTest, PositionRoundTripsThroughTheStore)
{
    const QRect work = Work();
    // An offset of 20,30 and half the work area keep the form wholly inside the available area.
    const QRect saved(work.x() + 20, work.y() + 30, work.width() / 2, work.height() / 2);
    {
        // The form is scoped so that it is destroyed before the stored record is read back.
        QWidget form;
        // The object name becomes the subkey under kKey that holds the FormData value read below.
        form.setObjectName(QStringLiteral("TfOptionsDlg"));
        form.setGeometry(saved);
        ASSERT_TRUE(SaveFormPosition(&form, kKey));
    }
    const auto bytes = RegReadBinary(kKey + QStringLiteral("\\TfOptionsDlg"), QStringLiteral("FormData"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(DecodeWindowPos(*bytes),
              (WindowPosRec{saved.x(), saved.y(), saved.width(), saved.height(), FormState::Normal}));

    Restart();
    QWidget restored;
    restored.setObjectName(QStringLiteral("TfOptionsDlg"));
    // A different starting geometry makes sure the restore actually moves and resizes the form.
    restored.setGeometry(0, 0, 100, 100);
    RestoreFormPosition(&restored, kKey);
    EXPECT_EQ(restored.geometry(), saved);
    EXPECT_FALSE(restored.windowState() & Qt::WindowMaximized);
}

TEST_F(FormPositionTest, MaximizedFormKeepsItsNormalBoundsAndComesBackMaximized)
{
    const QRect work = Work();
    const QRect normal(work.x() + 10, work.y() + 10, 300, 200);
    // The record is written directly rather than through SaveFormPosition. The form below has no
    // object name, so the subkey "Main" is passed explicitly.
    ASSERT_TRUE(RegWriteBinary(kKey + QStringLiteral("\\Main"), QStringLiteral("FormData"),
                               EncodeWindowPos({normal.x(), normal.y(), 300, 200, FormState::Maximized})));
    QWidget form;
    RestoreFormPosition(&form, kKey, QStringLiteral("Main"));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    // A hidden widget may report no valid normal geometry, so the plain geometry is compared
    // instead.
    EXPECT_EQ(form.normalGeometry().isValid() ? form.normalGeometry() : form.geometry(), normal);
}

TEST_F(FormPositionTest, WithoutARecordAFormIsCentredOrKeptAsAsked)
{
    const QRect work = Work();
    QWidget sizeable;
    sizeable.setGeometry(1, 2, 50, 60);
    // The fourth argument asks that, when no record exists, the geometry be left exactly as it
    // was.
    RestoreFormPosition(&sizeable, kKey, QStringLiteral("Nothing"), true);
    EXPECT_EQ(sizeable.geometry(), QRect(1, 2, 50, 60));

    RestoreFormPosition(&sizeable, kKey, QStringLiteral("Nothing"));
    // Without a record and without that flag, a default size is centred in the work area. For
    // example, a 1920x1040 area at 0,0 gives 760x520 at (580, 260).
    const QSize expectedSize = work.width() > 640 ? QSize(760, 520) : QSize(600, 400);
    EXPECT_EQ(sizeable.geometry(), QRect(work.x() + (work.width() - expectedSize.width()) / 2,
                                         work.y() + (work.height() - expectedSize.height()) / 2,
                                         expectedSize.width(), expectedSize.height()));

    QWidget fixed;
    // A fixed-size form keeps its size even though the default size would differ.
    fixed.setFixedSize(200, 100);
    RestoreFormPosition(&fixed, kKey, QStringLiteral("Nothing"));
    EXPECT_EQ(fixed.size(), QSize(200, 100));
}

TEST_F(FormPositionTest, CustomColorsRoundTripThroughTheStore)
{
    const QString key = QStringLiteral("Software\\Halvern\\Skelmar\\2.5\\DlgCustomColors");
    // Each slot gets a distinct colour; slot 1, for example, is (10, 245, 1).
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(i * 10, 255 - i * 10, i));
    // Slot 1 is stored under Color2: blue 01, green F5 and red 0A give ColorB=01F50A.
    ASSERT_TRUE(SaveColorDialogCustomColors(key));
    // Stored in the 0xBBGGRR form of the lines: red is the low byte.
    EXPECT_EQ(RegReadString(key + QStringLiteral("\\CustomColors"), QStringLiteral("Color2"), QString()),
              QStringLiteral("ColorB=01F50A"));

    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    Restart();
    LoadColorDialogCustomColors(key);
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QColorDialog::customColor(i), QColor(i * 10, 255 - i * 10, i));
    }

    // Nothing stored: every colour is white.
    LoadColorDialogCustomColors(QStringLiteral("Software\\Empty"));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
}

// Without a keyring (as in CI) the fallback file stays in use; with one, a
// password kept in the fallback file moves into the keyring when read.
TEST_F(FormPositionTest, KeyringStoreIsInstalledOnlyWhenOneAnswers)
{
    // Without a keyring, the install call reports false and the current store stays the
    // ScrambledSecretFile. The dynamic_cast checks that type.
    if (!KeychainSecretStore::IsAvailable()) {
        EXPECT_FALSE(InstallKeychainSecretStoreIfAvailable());
        EXPECT_NE(dynamic_cast<ScrambledSecretFile *>(&SecretStore()), nullptr);
        return;
    }
    const QString service = QStringLiteral("skelmar-test");
    ScrambledSecretFile fallback;
    // Writing to the fallback file first lets the keyring read below pick the password up from it.
    ASSERT_TRUE(fallback.Write(QStringLiteral("ProxyUserPwd"), QStringLiteral("old")));
    KeychainSecretStore keyring(service);
    EXPECT_EQ(keyring.Read(QStringLiteral("ProxyUserPwd")), QStringLiteral("old"));
    // After that read the fallback no longer holds the entry, so it was moved rather than copied.
    EXPECT_FALSE(fallback.Read(QStringLiteral("ProxyUserPwd")).has_value());
    // Removing the entry leaves the keyring service free of test data for later runs.
    EXPECT_TRUE(keyring.Remove(QStringLiteral("ProxyUserPwd")));
}
