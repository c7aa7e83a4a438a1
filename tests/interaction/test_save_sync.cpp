// Saving on a disk that fails only at the sync. Run through CTest, which
// preloads the shim (tests/support/sync_shim.cpp) that makes it fail.

#include <QtTest>
#include <QTemporaryDir>

#include <dlfcn.h>

#include "interaction/saving.h"
#include "support/story_game.h"

using namespace bramble;

namespace {

// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const QByteArray& value) : name_(name) { qputenv(name, value); }
    ~Setting() { qunsetenv(name_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestSaveSync : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(dlsym(RTLD_DEFAULT, "bramble_sync_shim_loaded"),
                 "the sync shim is not loaded: run this test through ctest, which preloads it");
    }

    // The disk takes the bytes and fails only when they are synced: the
    // save before stays as it was (or there is still none), no temporary
    // file is left, and the player hears why. A folder that cannot be
    // synced, as some file systems refuse, still saves: its rename stands,
    // and either save a power cut finds is whole. A disk that fails as the
    // folder is synced keeps the new save for now, and the player hears
    // that a power cut could still lose it.
    void aDiskThatFailsAtTheSync_data()
    {
        QTest::addColumn<QByteArray>("fail");
        QTest::addColumn<bool>("hadSave");
        QTest::addColumn<QString>("reason");  // empty: it saves
        QTest::addColumn<QString>("doubt");   // what the player hears of a save made
        QTest::newRow("full at the sync, over a save") << QByteArray("ENOSPC") << true << "No space left on device" << "";
        QTest::newRow("a failing disk, over a save") << QByteArray("EIO") << true << "Input/output error" << "";
        QTest::newRow("over the quota, the first save") << QByteArray("EDQUOT") << false << "Disk quota exceeded" << "";
        QTest::newRow("a folder that cannot be synced") << QByteArray("folder:EINVAL") << true << "" << "";
        QTest::newRow("a disk failing at the folder") << QByteArray("folder:EIO") << true << "" << "Input/output error";
    }
    void aDiskThatFailsAtTheSync()
    {
        QFETCH(QByteArray, fail);
        QFETCH(bool, hadSave);
        QFETCH(QString, reason);
        QFETCH(QString, doubt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Robin.QSV"));
        Game game(QStringLiteral("P0=1 room=3"));
        QString why;
        if (hadSave)
            QVERIFY2(WriteSaveFile(dir.path(), game.state, &why), qPrintable(why));
        const QByteArray before = contents(path);

        game.state.CurrentRoom = 9;
        bool saved = false, told = false;
        QString doubted;
        const qsizetype boxesBefore = game.stage.log.size();
        {
            const Setting failing("SYNC_SHIM_FAIL", fail);
            saved = WriteSaveFile(dir.path(), game.state, &why, &doubted);
            told = !SaveGame(game.s, dir.path());
        }
        if (reason.isEmpty()) {
            QVERIFY2(saved && !told, qPrintable(why));
            QCOMPARE(contents(path), EncodeSave(game.state));
            QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("Robin.QSV")});
            QVERIFY2(doubt.isEmpty() ? doubted.isEmpty() : doubted.contains(doubt), qPrintable(doubted));
            const QStringList boxes = game.stage.log.mid(boxesBefore).filter(QStringLiteral("ask ["));
            if (doubt.isEmpty())
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'|')));
            else
                QVERIFY2(boxes.size() == 1 && boxes.first().startsWith(QStringLiteral("ask [Saved, Not Yet Safe]")) &&
                             boxes.first().contains(doubt),
                         qPrintable(boxes.join(u'|')));
            return;
        }
        QVERIFY(!saved);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(told);
        const QString box = game.stage.log.last();
        QVERIFY2(box.startsWith(QStringLiteral("ask [Not Saved]")) && box.contains(reason), qPrintable(box));
        QCOMPARE(contents(path), before);
        QCOMPARE(filesIn(dir.path()), hadSave ? QStringList{QStringLiteral("Robin.QSV")} : QStringList{});
    }

    // The file is on the disk before its rename, and the folder after it,
    // so that a power cut finds one whole save, the last one made.
    void theFileThenTheFolderAreSynced()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("syncs.log"));
        const QString saves = dir.filePath(QStringLiteral("saves"));
        Game game;
        QString why;
        {
            const Setting logging("SYNC_SHIM_LOG", QFile::encodeName(log));
            QVERIFY2(WriteSaveFile(saves, game.state, &why), qPrintable(why));
        }
        const QStringList syncs = QString::fromLatin1(contents(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!syncs.isEmpty() && syncs.first().contains(QStringLiteral(" file 0")), qPrintable(syncs.join(u'|')));
        QVERIFY2(syncs.last() == QStringLiteral("fsync folder 0"), qPrintable(syncs.join(u'|')));
    }
};

QTEST_MAIN(TestSaveSync)
#include "test_save_sync.moc"
