// The desktop sound player: whatever the machine's audio, playing a file
// (a real one, a missing one, one that is no sound at all) returns and
// reports nothing, and a newer sound may follow an older one at once.
#include "preferences/gui/SoundPlayer.h"

#include "base/AppPaths.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

TEST(SoundPlayer, PlaysOrStaysSilentWithoutComplaint)
{
    QTemporaryDir dir;
    const QString notSound = dir.filePath(QStringLiteral("text.wav"));
    ASSERT_TRUE(WriteAll(notSound, "this is not a wave file"));
    const QString shipped = AppPaths::DataFolder() + QStringLiteral("sounds/save.wav");
    ASSERT_TRUE(QFileInfo::exists(shipped));

    std::unique_ptr<ISoundPlayer> player = CreateSoundPlayer();
    for (const QString &file : {shipped, dir.filePath(QStringLiteral("missing.wav")), notSound}) {
        SCOPED_TRACE(file.toStdString());
        player->Play(file);
        player->Play(shipped); // cuts off the one before
        QApplication::processEvents();
        player->PlayAndWait(file);
    }
}
