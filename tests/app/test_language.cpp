#include <QtTest>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/game_app.h"
#include "core/language.h"
#include "interaction/movement.h"
#include "settings/settings_window.h"
#include "speech/spoken_lines.h"
#include "story/story.h"
#include "support/fake_clock.h"
#include "support/story_game.h"
#include "support/wait.h"
#include "world/catalogue.h"
#include "world/room_names.h"

using namespace bramble;

namespace {

// Marks every text of the world's data with its context, and nothing else:
// what the game shows then says which texts went through the catalogue,
// and where.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString where = QString::fromLatin1(context);
        if (!where.startsWith(QLatin1String("Kind")) && !where.startsWith(QLatin1String("Prop")) &&
            !where.startsWith(QLatin1String("Room")))
            return QString();
        return QStringLiteral("[%1] %2").arg(where, QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// Real languages the game does not have, whichever it has: a catalogue
// added for German leaves a row about a language the game lacks meaning
// what it says.
QString lacking(int n)
{
    QStringList codes;
    for (const char* code : {"de", "ja", "nl", "es", "it", "pt", "pl", "sv", "fi", "cs"})
        if (!Languages().contains(QLatin1String(code)))
            codes << QString::fromLatin1(code);
    return codes.value(n);
}
// With the country it is most spoken in, as the desktop's list names it
// ("de-DE"), or LANG ("de_DE").
QString withCountry(const QString& code, char between = '-')
{
    return QLocale(code).name().replace(QLatin1Char('_'), QLatin1Char(between));
}

// The words of the settings' language row in English.
const QString kEnglishLabel = QStringLiteral("Language:");

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UseLanguage(QStringLiteral("en")); }

    // The language a game starts in: the kept choice, else the first of the
    // desktop's the game has, else English.
    void chosen_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing kept, a French desktop") << QString() << QStringList{"fr-FR", "fr", "en"} << "fr";
        QTest::newRow("nothing kept, a Canadian one") << QString() << QStringList{"fr-CA"} << "fr";
        const QString other = lacking(0), another = lacking(1);
        QTest::newRow("the first the game has") << QString() << QStringList{withCountry(other), other, "fr", "en"} << "fr";
        QTest::newRow("English before French") << QString() << QStringList{"en-GB", "fr-FR"} << "en";
        QTest::newRow("none the game has") << QString() << QStringList{withCountry(other), another} << "en";
        QTest::newRow("the C locale") << QString() << QStringList{"C"} << "en";
        QTest::newRow("no desktop language") << QString() << QStringList{} << "en";
        QTest::newRow("English kept on a French desktop") << "en" << QStringList{"fr-FR"} << "en";
        QTest::newRow("French kept on an English one") << "fr" << QStringList{"en-US"} << "fr";
        QTest::newRow("a language the game lacks kept") << other << QStringList{"fr-FR"} << "fr";
        // Every language the game has, from a desktop of the country it is
        // most spoken in, and from one where it is spoken apart.
        for (const QString& code : Languages())
            QTest::addRow("nothing kept, the desktop %s", qPrintable(withCountry(code)))
                << QString() << QStringList{withCountry(code), "en"} << code;
        QTest::newRow("nothing kept, Swiss German") << QString() << QStringList{"de-CH"} << "de";
        QTest::newRow("nothing kept, Latin American Spanish") << QString() << QStringList{"es-419", "es"} << "es";
    }
    void chosen()
    {
        QFETCH(QString, kept);
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QCOMPARE(ChosenLanguage(kept, desktop), chosen);
    }

    // What the desktop says is read from its environment as a player's
    // session sets it: each row runs this program again, in that
    // environment, for the language a game would start in.
    void desktop_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LANGUAGE and LANG French") << QStringList{"LANGUAGE=fr:en", "LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LANG alone") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=fr", "LANG=en_GB.UTF-8"} << "fr";
        QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en:fr", "LANG=fr_FR.UTF-8"} << "en";
        QTest::newRow("a language the game lacks")
            << QStringList{"LANGUAGE=" + lacking(0), "LANG=" + withCountry(lacking(0), '_') + ".UTF-8"} << "en";
        QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << "en";
        for (const QString& code : Languages())
            QTest::addRow("LANG=%s", qPrintable(withCountry(code, '_')))
                << QStringList{"LANG=" + withCountry(code, '_') + ".UTF-8"} << code;
    }
    void desktop()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, chosen);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        for (const QString& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        env.insert(QStringLiteral("BRAMBLE_SAY_LANGUAGE"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sayLanguage")});
        QVERIFY(child.waitForFinished(10000));
        const QString said = QString::fromUtf8(child.readAllStandardOutput());
        static const QRegularExpression line(QStringLiteral("language=(\\w+)"));
        QCOMPARE(line.match(said).captured(1), chosen);
    }
    // The other side of desktop(): only in the program it runs.
    void sayLanguage()
    {
        if (qEnvironmentVariableIsEmpty("BRAMBLE_SAY_LANGUAGE"))
            QSKIP("run by desktop() in an environment of its own");
        std::printf("language=%s\n", qPrintable(ChosenLanguage(QString())));
    }

    // The world's texts are English in the data and go through the
    // catalogue only where they show, so a language chosen in play changes
    // them at once: the names under the props, the rooms' names, Look and
    // Take, and the narrator holding the player back.
    void worldTextsWhereShown()
    {
        const QString label = WorldCatalogue().kind(1)->label;  // read before any language
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        auto out = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });

        QCOMPARE(KindLabel(1), QStringLiteral("[KindLabel] toilet"));
        QCOMPARE(RoomName(0), QStringLiteral("[RoomName] The bathroom"));
        QCOMPARE(WorldCatalogue().kind(1)->label, label);  // the data stays English

        Game game;
        LookAtProp(game.s, KindOf(1));
        TakeProp(game.s, KindOf(1));
        compareLog(game.stage.log, {kCleared, narrator("[PropLook] It's a toilet,  what else can I say?"), kCleared,
                                    narrator("[PropTake] Even if you could pick it up,  it wouldn't fit in your pocket.")});

        Game held(QStringLiteral("room=%1 scarecrow=1").arg(RoomNamed(QStringLiteral("RoadEnd"))));
        QCOMPARE(TakeExit(held.s, kDownRight), ExitTaken::Yes);
        QVERIFY2(held.stage.log.contains(narrator("[RoomStay] Shouldn't you try to help Scarecrow?")),
                 qPrintable(held.stage.log.join(QLatin1Char('\n'))));

        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(KindLabel(1), label);
    }

    // The languages offered, each by its own name and each played with its
    // own dates and numbers; a language the game lacks is refused and
    // changes nothing.
    void languages()
    {
        QCOMPARE(Languages().first(), QStringLiteral("en"));
        QVERIFY(Languages().contains(QStringLiteral("fr")));
        QCOMPARE(LanguageName(QStringLiteral("en")), QStringLiteral("English"));
        QCOMPARE(LanguageName(QStringLiteral("fr")), QStringLiteral("Français"));
        // Not "Español de España": the language, not the country.
        QCOMPARE(LanguageName(QStringLiteral("es")), QStringLiteral("Español"));
        QCOMPARE(LanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
        // Each is used, with its own dates and numbers.
        for (const QString& code : Languages()) {
            QVERIFY2(UseLanguage(code), qPrintable(code));
            QCOMPARE(CurrentLanguage(), code);
            QCOMPARE(QLocale().language(), code == QLatin1String("en") ? QLocale::system().language()
                                                                        : QLocale::codeToLanguage(code));
        }
        QVERIFY(UseLanguage(QStringLiteral("fr")));
        QVERIFY(!UseLanguage(lacking(0)));
        QCOMPARE(CurrentLanguage(), QStringLiteral("fr"));
        QVERIFY(UseLanguage(QStringLiteral("en")));
        QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
        QCOMPARE(QLocale(), QLocale::system());  // English keeps the desktop's dates and numbers, as always
    }

    // A language chosen in the settings takes at once, in the window that
    // shows it too, and is kept: the next start plays in it. "The
    // desktop's" keeps nothing, and the next start follows the desktop
    // (English here: every test runs in English).
    void chosenInTheSettings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");  // the language row's words in it
        QTest::newRow("French") << "fr" << QStringLiteral("Langue\u00a0:");
        QTest::newRow("German") << "de" << QStringLiteral("Sprache:");
        QTest::newRow("Spanish") << "es" << QStringLiteral("Idioma:");
    }
    void chosenInTheSettings()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        FakeClock clock;
        {
            GameApp app(clock, home.path(), file);
            QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
            SettingsWindow settings(app.preferences(), nullptr);
            QCOMPARE(settings.languages().size(), std::size_t(Languages().size() + 1));
            QVERIFY(settings.languages().front()->isChecked());  // the desktop's, until chosen
            QCOMPARE(settings.languageLabel()->text(), kEnglishLabel);
            QPushButton* button = settings.languages().at(static_cast<std::size_t>(Languages().indexOf(code)) + 1);
            QCOMPARE(button->text(), LanguageName(code));
            button->click();
            QCOMPARE(CurrentLanguage(), code);
            WAIT_COMPARE(settings.languageLabel()->text(), label);
            QVERIFY(button->isChecked());
            QVERIFY(!settings.languages().front()->isChecked());
            button->click();  // chosen again: still chosen
            QVERIFY(button->isChecked());
        }
        UseLanguage(QStringLiteral("en"));
        {
            GameApp again(clock, home.path(), file);
            QCOMPARE(again.preferences().language(), code);
            QCOMPARE(CurrentLanguage(), code);
            SettingsWindow settings(again.preferences(), nullptr);
            QCOMPARE(settings.languageLabel()->text(), label);
            settings.languages().front()->click();
            QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
            WAIT_COMPARE(settings.languageLabel()->text(), kEnglishLabel);
        }
        GameApp third(clock, home.path(), file);
        QCOMPARE(third.preferences().language(), QString());
        QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    }

    // Read aloud, a line is read with the sounds of the language the game
    // plays in as it is read, of the voices the engine has.
    void voice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale::Territory>("home");
        QTest::addColumn<QList<QLocale>>("available");
        QTest::addColumn<QLocale>("chosen");  // C: none, the engine keeps its own
        const QLocale british(QLocale::English, QLocale::UnitedKingdom), american(QLocale::English, QLocale::UnitedStates);
        const QLocale france(QLocale::French, QLocale::France), belgium(QLocale::French, QLocale::Belgium),
            swiss(QLocale::French, QLocale::Switzerland), german(QLocale::German, QLocale::Germany);
        const QList<QLocale> many{german, swiss, belgium, france, american, british};
        QTest::newRow("English, as the British speak it") << "en" << QLocale::UnitedStates << many << british;
        QTest::newRow("English, any there is") << "en" << QLocale::UnitedKingdom << QList<QLocale>{german, american} << american;
        QTest::newRow("French of the desktop's country") << "fr" << QLocale::Belgium << many << belgium;
        QTest::newRow("French of France, elsewhere") << "fr" << QLocale::Germany << many << france;
        QTest::newRow("French, any there is") << "fr" << QLocale::Canada << QList<QLocale>{german, swiss} << swiss;
        QTest::newRow("an engine without French") << "fr" << QLocale::France << QList<QLocale>{german, british} << QLocale::c();
        const QLocale austrian(QLocale::German, QLocale::Austria), spain(QLocale::Spanish, QLocale::Spain),
            mexico(QLocale::Spanish, QLocale::Mexico);
        QTest::newRow("German of Germany, elsewhere") << "de" << QLocale::France << QList<QLocale>{austrian, german, france}
                                                      << german;
        QTest::newRow("Spanish of the desktop's country") << "es" << QLocale::Mexico
                                                          << QList<QLocale>{spain, mexico, american} << mexico;
        QTest::newRow("Spanish of Spain, elsewhere") << "es" << QLocale::UnitedStates
                                                     << QList<QLocale>{mexico, spain, american} << spain;
    }
    void voice()
    {
        QFETCH(QString, language);
        QFETCH(QLocale::Territory, home);
        QFETCH(QList<QLocale>, available);
        QFETCH(QLocale, chosen);
        QCOMPARE(VoiceLocale(available, language, home).value_or(QLocale::c()), chosen);
    }

    // A speaker's voice is a variant of the voice of the language being
    // read, never another language's; else the language's own voice. An
    // engine never set to a language lists every language's variants, the
    // first of them Bishnupriya Manipuri's.
    void speakerVoice_data()
    {
        QTest::addColumn<QStringList>("voices");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<QString>("chosen");
        const QStringList all{"Bishnupriya Manipuri",      "Bishnupriya Manipuri+male2", "Bishnupriya Manipuri+croak",
                              "English (Scotland)+male2",  "English (Great Britain)",    "English (Great Britain)+croak",
                              "English (Great Britain)+male2", "French (France)",        "French (France)+male2"};
        QTest::newRow("English, its own variant") << all << "English (Great Britain)" << QStringList{"male2"}
                                                  << "English (Great Britain)+male2";
        QTest::newRow("French, its own variant") << all << "French (France)" << QStringList{"male2"}
                                                 << "French (France)+male2";
        QTest::newRow("the best variant the language has") << all << "English (Great Britain)"
                                                           << QStringList{"klatt3", "croak"}
                                                           << "English (Great Britain)+croak";
        QTest::newRow("French has no croak: French's own voice") << all << "French (France)" << QStringList{"croak"}
                                                                 << "French (France)";
        QTest::newRow("only other languages' variants listed")
            << QStringList{"Bishnupriya Manipuri+male2", "English (Scotland)+male2"} << "English (Great Britain)"
            << QStringList{"male2"} << "English (Great Britain)";
        QTest::newRow("no variant asked") << all << "English (Great Britain)" << QStringList{} << "English (Great Britain)";
        QTest::newRow("as the engine spells it") << QStringList{"English (Great Britain)+Male2"}
                                                 << "English (Great Britain)" << QStringList{"male2"}
                                                 << "English (Great Britain)+Male2";
    }
    void speakerVoice()
    {
        QFETCH(QStringList, voices);
        QFETCH(QString, own);
        QFETCH(QStringList, variants);
        QFETCH(QString, chosen);
        QCOMPARE(SpeakerVoice(voices, own, variants), chosen);
    }

    // The kept language read only as the game writes it: a code of a
    // language the game has; anything else leaves the desktop's.
    void keptLanguage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        for (const QString& code : Languages())
            QTest::newRow(qPrintable(code)) << "[text]\nlanguage=" + code.toLatin1() + '\n' << code;
        QTest::newRow("the desktop's") << QByteArray("[text]\nlanguage=\n") << QString();
        QTest::newRow("none the game has") << ("[text]\nlanguage=" + lacking(0).toLatin1() + '\n') << QString();
        QTest::newRow("a desktop's name for it") << QByteArray("[text]\nlanguage=fr_FR\n") << QString();
        QTest::newRow("an older game's file") << QByteArray("[text]\nsize=150\n") << QString();
    }
    void keptLanguage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QTemporaryDir home;
        QFile file(home.filePath(QStringLiteral("bramblecap.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(Preferences(file.fileName()).language(), language);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
