#include <QtTest>
#include <QMessageBox>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/intro_text.h"
#include "core/language.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "interaction/saving.h"
#include "interaction/session.h"
#include "keys/click_targets.h"
#include "keys/target_focus.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "panels/held_inside.h"
#include "panels/message_box.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "settings/preferences.h"
#include "story/chapters.h"
#include "story/hints.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/recording_voice.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "world/room_names.h"

using namespace bramble;

namespace {

// A line asked for, "T:text" (talk), "N:" (a name), "R:" (a room), "S:"
// (a screen's), or a step: "read" (the line being read is read out),
// "hush S".
void Play(SpokenLines& lines, RecordingVoice& voice, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step == QLatin1String("read")) {
            voice.readOut();
        } else if (step == QLatin1String("hush S")) {
            lines.hush(Heard::Screen);
        } else {
            const QString text = step.mid(2);
            const Heard what = step[0] == QLatin1Char('T')   ? Heard::Talk
                               : step[0] == QLatin1Char('N') ? Heard::Name
                               : step[0] == QLatin1Char('R') ? Heard::Room
                                                             : Heard::Screen;
            lines.say(text, Speaker::Narrator, what);
        }
    }
}

// The title menu shown, the window the player is in.
struct ActiveTitle {
    GameState state;
    FixedClock clock;
    Random random;
    TitleMenu menu{state, clock, random};
    bool shown()
    {
        menu.show();
        menu.activateWindow();
        return Active(&menu);
    }
};

}  // namespace

class TestReadingAloud : public QObject {
    Q_OBJECT
private slots:
    // A new line cuts an old one off only where the player has moved on
    // from it: the last thing named, the last room; talk is never cut, and
    // the game's own captions wait their turn.
    void linesCutOnlyWhereThePlayerMovedOn_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("stops");
        QTest::newRow("a new name cuts the last one off")
            << QStringList{"N:door", "N:tap", "N:bath"} << QStringList{"door", "tap", "bath"} << 2;
        QTest::newRow("names wait behind the talk; the newest goes next")
            << QStringList{"T:Hello.", "N:door", "N:tap", "read"} << QStringList{"Hello.", "tap"} << 0;
        QTest::newRow("talk is never cut, by a name or a room")
            << QStringList{"T:Hello.", "N:door", "R:The meadow", "T:Bye.", "read", "read"}
            << QStringList{"Hello.", "The meadow", "Bye."} << 0;
        QTest::newRow("a room cuts the last room and the names in it")
            << QStringList{"R:The bathroom", "N:tap", "R:The meadow", "N:hay", "read"}
            << QStringList{"The bathroom", "The meadow", "hay"} << 1;
        QTest::newRow("captions wait their turn")
            << QStringList{"S:one", "S:two", "S:three", "read", "read"} << QStringList{"one", "two", "three"} << 0;
        QTest::newRow("a name cuts no caption")
            << QStringList{"S:Quit?", "N:Yes", "read"} << QStringList{"Quit?", "Yes"} << 0;
        QTest::newRow("leaving the window cuts its lines, not the talk")
            << QStringList{"S:page", "T:Hello.", "S:more", "hush S", "read"} << QStringList{"page", "Hello."} << 1;
        QTest::newRow("talk clicked on ahead drops its oldest, not a caption")
            << QStringList{"T:1", "S:card", "T:2", "T:3", "T:4", "read", "read", "read"}
            << QStringList{"1", "card", "3", "4"} << 0;
    }
    void linesCutOnlyWhereThePlayerMovedOn()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        QFETCH(int, stops);
        auto* voice = new RecordingVoice;
        SpokenLines lines{std::unique_ptr<Voice>(voice)};
        QVERIFY(lines.toggle());
        Play(lines, *voice, steps);
        QCOMPARE(voice->texts(), heard);
        QCOMPARE(voice->stops, stops);
    }

    // The player's rate speeds or slows every speaker alike, each from
    // their own, within what an engine takes.
    void rateAppliesToEverySpeaker_data()
    {
        QTest::addColumn<double>("rate");
        QTest::newRow("the voices' own") << 0.0;
        QTest::newRow("faster") << 0.5;
        QTest::newRow("slowest") << -1.0;
    }
    void rateAppliesToEverySpeaker()
    {
        QFETCH(double, rate);
        auto* voice = new RecordingVoice;
        SpokenLines lines{std::unique_ptr<Voice>(voice)};
        lines.toggle();
        lines.setRate(rate);
        for (Speaker who : {Speaker::Tinman, Speaker::FridgeMonkey}) {
            lines.add(QStringLiteral("Line."), who);
            voice->readOut();
        }
        QCOMPARE(voice->spoken.size(), 2);
        QCOMPARE(voice->spoken[0].how.rate, std::clamp(DeliveryOf(Speaker::Tinman).rate + rate, -1.0, 1.0));
        QCOMPARE(voice->spoken[1].how.rate, std::clamp(DeliveryOf(Speaker::FridgeMonkey).rate + rate, -1.0, 1.0));
        QCOMPARE(voice->spoken[1].how.pitch, DeliveryOf(Speaker::FridgeMonkey).pitch);  // each keeps their voice
    }

    // The player's reading rate, from the kept choices, speeds or slows
    // every line from the next one on.
    void rateFollowsTheChoice_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("narrator");
        QTest::newRow("the voice's own pace") << 100 << -0.1;
        QTest::newRow("twice as fast") << 200 << 0.9;
        QTest::newRow("half the pace, as slow as it goes") << 50 << -1.0;
    }
    void rateFollowsTheChoice()
    {
        QFETCH(int, percent);
        QFETCH(double, narrator);
        QCOMPARE(DeliveryOf(Speaker::Narrator).rate, -0.1);
        Listener ear;
        Preferences choices{QString()};
        ear.reader.setPreferences(&choices);
        choices.setReadingRate(percent);
        ReadAloud(QStringLiteral("Hello."), Heard::Talk);
        ear.heard();
        QVERIFY(qFuzzyCompare(1 + ear.voice->spoken.last().how.rate, 1 + narrator));
        // A new rate is said at once, at that rate.
        const QStringList said = percent == 100 ? QStringList{} : QStringList{QStringLiteral("Reading rate %1 %").arg(percent)};
        QCOMPARE(ear.voice->texts(), said + QStringList{QStringLiteral("Hello.")});
        QVERIFY(qFuzzyCompare(1 + ear.voice->spoken.first().how.rate, 1 + narrator));
    }

    // Reading aloud switched in the settings, not by its key, reads or
    // falls silent all the same.
    void readingFollowsTheChoice()
    {
        Listener ear;
        Preferences choices{QString()};
        ear.reader.setPreferences(&choices);
        ear.reader.toggle();
        QVERIFY(!ear.reader.isOn());
        ReadAloud(QStringLiteral("Unheard."), Heard::Name);
        choices.setReadAloud(true);
        QVERIFY(ear.reader.isOn());
        ReadAloud(QStringLiteral("Heard."), Heard::Name);
        choices.setReadAloud(false);
        QVERIFY(!ear.reader.isOn());
        QCOMPARE(ear.voice->stops, 1);
        QCOMPARE(ear.heard(), QStringList{QStringLiteral("Heard.")});
    }

    // The title menu says its words as it shows, the lit one first, then
    // each word as the keys or the pointer light it, once.
    void titleMenuReadsItsWords()
    {
        Listener ear;
        ActiveTitle title;
        TitleMenu& menu = title.menu;
        QVERIFY(title.shown());
        QCOMPARE(ear.heard(), QStringList{QStringLiteral("New Game, Load Game, Quit")});
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(ear.voice->texts().mid(1), (QStringList{QStringLiteral("Load Game"), QStringLiteral("Quit")}));
        QCOMPARE(ear.voice->stops, 1);  // the keys moved on from Load Game at once
        const auto over = [&menu](int k) {
            const QPoint at = menu.word(k).place.center();
            QMouseEvent move(QEvent::MouseMove, at, menu.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&menu, &move);
        };
        over(2);  // already lit: nothing new
        over(0);
        over(0);
        QCOMPARE(ear.heard().mid(3), QStringList{QStringLiteral("New Game")});
    }

    // The title's hint is read only while the player is in the title: not
    // over New Game, a window of its own or one drawn inside the title.
    void aHintIsReadOnlyInItsWindow_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("heldInside");
        QTest::newRow("the title alone") << false << false;
        QTest::newRow("New Game over it") << true << false;
        QTest::newRow("New Game drawn inside it") << true << true;
    }
    void aHintIsReadOnlyInItsWindow()
    {
        QFETCH(bool, newGame);
        QFETCH(bool, heldInside);
        HoldWindowsInsideForTests(heldInside);
        const auto apart = qScopeGuard([] { HoldWindowsInsideForTests(false); });
        Listener ear;
        ActiveTitle title;
        TitleMenu& menu = title.menu;
        QVERIFY(title.shown());
        if (newGame) {
            QTest::keyClick(&menu, Qt::Key_N);
            auto* dialog = menu.findChild<NewGameDialog*>();
            QVERIFY(dialog);
            QVERIFY(heldInside ? WaitFor([&] { return dialog->isVisible(); }) : Active(dialog));
        }
        ear.heard();
        // The six quiet seconds are over, as the menu's timer tells it.
        QMetaObject::invokeMethod(menu.quietTimer(), "timeout");
        QVERIFY(menu.settingsHintShown());
        const bool read = ear.heard().contains(menu.settingsHint());
        QCOMPARE(read, !newGame);
    }

    // Every box reads its question and buttons as it opens, and then each
    // button the keys move to; answered, what is left of it is cut off.
    void boxesReadTheirQuestionAndButtons()
    {
        Listener ear;
        QWidget window;
        window.show();
        QVERIFY(Exposed(&window));
        QStringList opened;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            opened = ear.voice->texts();
            box->activateWindow();
            WAIT_COMPARE(QApplication::focusWidget(), box->defaultButton());
            ear.voice->readOut();  // the question, read out: the lit button next
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::No));
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(AskBox(&window, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo), Answer::No);
        QCOMPARE(opened.size(), 1);
        QStringList words = opened[0].split(QLatin1Char('\n'));
        QCOMPARE(words.takeFirst(), QStringLiteral("Quit?"));
        words.sort();
        QCOMPARE(words, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
        // Yes as the box took the keys, cut off by No, cut off by the answer.
        QCOMPARE(ear.voice->texts().mid(1), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(ear.voice->stops, 2);
        QCOMPARE(ear.heard().size(), 3);

        // Answered while its question is still read, with its lit button
        // waiting: nothing more of it is read.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            box->activateWindow();
            WAIT_COMPARE(QApplication::focusWidget(), box->defaultButton());
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(AskBox(&window, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo), Answer::Yes);
        QCOMPARE(ear.voice->texts().mid(3), opened);
        QCOMPARE(ear.voice->stops, 3);
        QCOMPARE(ear.heard().size(), 4);
    }

    void dialogsReadTheirTitleTextsAndButtons()
    {
        Listener ear;
        QWidget window;
        window.show();
        QVERIFY(Exposed(&window));
        QStringList opened;
        whenModal<NewGameDialog>([&](NewGameDialog* dialog) {
            opened = ear.voice->texts();
            dialog->reject();
        });
        NewGameDialog dialog(&window);
        dialog.exec();
        QCOMPARE(opened.size(), 1);
        const QStringList words = opened[0].split(QLatin1Char('\n'));
        QCOMPARE(words.value(0), QStringLiteral("New Game"));
        const QStringList inOrder{QStringLiteral("What is your name, unfortunate one?"),
                                  QStringLiteral("...and what is your gender? I can't tell by your face."),
                                  QStringLiteral("Male"), QStringLiteral("Are you sure you want to do this?"),
                                  QStringLiteral("Just get on with it, Freak!")};
        qsizetype at = 0;
        for (const QString& word : inOrder) {
            const qsizetype found = words.indexOf(word, at);
            QVERIFY2(found > 0, qPrintable(word + QStringLiteral(" in ") + words.join(QLatin1Char('|'))));
            at = found + 1;
        }
    }

    // A dialog's values read by their labels as the keys reach them, and
    // again as the keys change them, each cutting off the last.
    void valuesReadAsTheKeysChangeThem()
    {
        Listener ear;
        QDialog dialog;
        auto* rateLabel = new QLabel(QStringLiteral("&Reading rate:"), &dialog);
        auto* rate = new QSpinBox(&dialog);
        rate->setRange(50, 200);
        rate->setValue(100);
        rate->setSuffix(QStringLiteral(" %"));
        rateLabel->setBuddy(rate);
        auto* calm = new QCheckBox(QStringLiteral("&Calm screens"), &dialog);
        auto* keys = new QTreeWidget(&dialog);
        keys->setColumnCount(2);
        keys->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Look"), QStringLiteral("L")}));
        keys->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Take"), QStringLiteral("T")}));
        keys->setCurrentItem(keys->topLevelItem(0));
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{rateLabel, rate, calm, keys})
            layout->addWidget(w);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(Active(&dialog));
        ear.heard();
        rate->setFocus();
        WAIT_COMPARE(QApplication::focusWidget(), rate);
        QCOMPARE(ear.heard().last(), QStringLiteral("Reading rate: 100 %"));
        QTest::keyClick(rate, Qt::Key_Up);
        QTest::keyClick(rate, Qt::Key_Up);
        QCOMPARE(ear.voice->texts().mid(ear.voice->texts().size() - 2),
                 (QStringList{QStringLiteral("Reading rate: 101 %"), QStringLiteral("Reading rate: 102 %")}));
        calm->setFocus();
        WAIT_COMPARE(QApplication::focusWidget(), calm);
        QTest::keyClick(calm, Qt::Key_Space);
        QCOMPARE(ear.heard().mid(ear.voice->texts().size() - 2),
                 (QStringList{QStringLiteral("Calm screens: off"), QStringLiteral("Calm screens: on")}));
        QCOMPARE(ear.voice->stops, 3);
        // A line of a table, every column of it.
        keys->setFocus();
        WAIT_COMPARE(QApplication::focusWidget(), keys);
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(ear.heard().mid(ear.voice->texts().size() - 2),
                 (QStringList{QStringLiteral("Look: L"), QStringLiteral("Take: T")}));
        dialog.hide();
    }

    // In the load dialog the keys and the pointer move over the saved
    // games by name.
    void loadDialogNamesTheSaveTheKeysReach()
    {
        QTemporaryDir dir;
        for (const char* name : {"Ada", "Bo"}) {
            StoryState story;
            story.PlayerName = QString::fromLatin1(name);
            QString why;
            QVERIFY2(WriteSaveFile(dir.path(), story, &why), qPrintable(why));
        }
        Listener ear;
        LoadDialog dialog(dir.path());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(Active(&dialog));
        QVERIFY(WaitFor([&] { return !dialog.listing(); }));
        QListWidget* list = dialog.fileList();
        QCOMPARE(list->count(), 2);
        list->setFocus();
        list->setCurrentRow(0);
        WAIT_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(ear.heard().last(), list->item(0)->text());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(ear.heard().last(), list->item(1)->text());
        // The pointer names a saved game and a button too.
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(0)).center());
        WAIT_COMPARE(ear.voice->texts().last(), list->item(0)->text());
        QPushButton* load = dialog.findChild<QPushButton*>();
        QVERIFY(load);
        QTest::mouseMove(load, load->rect().center());
        WAIT_COMPARE(ear.voice->texts().last(), load->text());
    }

    // The room's name is read on entering it, not when it is drawn again.
    void roomNamedOnEntering()
    {
        Listener ear;
        ShownGame game;
        QVERIFY(game.show());
        const int first = game.state.CurrentRoom;
        QVERIFY(ear.heard().contains(RoomName(first)));
        LoadRoom(game.window.session(), first);  // drawn again: the same room
        QCOMPARE(ear.heard().count(RoomName(first)), 1);
        const int next = first == 1 ? 2 : 1;
        QVERIFY(!RoomName(next).isEmpty());
        LoadRoom(game.window.session(), next);
        QCOMPARE(ear.heard().last(), RoomName(next));
    }

    // The keyboard's focus names what it comes to, a new name cutting off
    // the last.
    void focusNamesWhatItReaches()
    {
        Listener ear;
        ShownGame game;
        QVERIFY(game.show());
        ear.heard();
        QTest::keyClick(&game.window, Qt::Key_Right);
        const QString first = game.window.targetFocus()->name();
        QVERIFY(!first.isEmpty());
        QCOMPARE(ear.voice->texts().last(), first);
        QTest::keyClick(&game.window, Qt::Key_Down);
        const QString second = game.window.targetFocus()->name();
        QVERIFY(second != first);
        QCOMPARE(ear.voice->texts().last(), second);
        QCOMPARE(ear.voice->stops, 1);
    }

    // The pointer names what a click where it rests would reach: a prop
    // over the tiles, a half tile, a button; moved on over the same thing,
    // it says nothing more.
    void pointerNamesWhatItRestsOn()
    {
        Listener ear;
        ShownGame game;
        QVERIFY(game.show());
        ear.heard();
        const QList<ClickTarget> targets = ClickTargets(&game.window);
        FloorView* floor = game.window.floor();
        const auto first = [&](auto is) {
            auto found = std::find_if(targets.begin(), targets.end(), is);
            return found == targets.end() ? ClickTarget{} : *found;
        };
        const ClickTarget prop = first([&](const ClickTarget& t) { return t.widget == floor && t.part < kFloorHalf; });
        const ClickTarget half = first([&](const ClickTarget& t) { return t.widget == floor && t.part >= kFloorHalf; });
        const ClickTarget button = first([&](const ClickTarget& t) { return t.widget && t.widget != floor; });
        for (const ClickTarget& target : {prop, half, button}) {
            QVERIFY(target.widget);
            QWidget* w = target.widget;
            QTest::mouseMove(w, w->mapFrom(&game.window, WindowPoint(&game.window, target.at)));
            WAIT_COMPARE(ear.voice->texts().last(), TargetName(target));
        }
        QCOMPARE(ear.voice->stops, 2);  // each cut off by the next
        // Over the button still, then back on the prop once the pointer has
        // long rested there: only the prop is named again.
        const QStringList before = ear.voice->texts();
        QWidget* over = button.widget;
        QTest::mouseMove(over, over->rect().center() + QPoint(2, 1));
        QTimer::singleShot(500, Qt::PreciseTimer, floor, [&] {
            QTest::mouseMove(floor, floor->mapFrom(&game.window, WindowPoint(&game.window, prop.at)));
        });
        WAIT_COMPARE(ear.voice->texts().size(), before.size() + 1);
        QCOMPARE(ear.voice->texts().last(), TargetName(prop));
    }

    // A card's captions are read as it shows, its number in words where
    // the card spaces its letters out; skipped, the card's reading is over.
    void cardReadsItsCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("said");
        QTest::newRow("English, Part I") << "en" << 1 << "Part one. Not Really Down The S-Bend";
        QTest::newRow("English, Part IV") << "en" << 4 << "Part four. There's No Toilet Like Your Own";
        QTest::newRow("French, Partie I") << "fr" << 1 << "Partie un. Pas vraiment au fond du siphon";
        QTest::newRow("French, Partie III") << "fr" << 3 << "Partie trois. Le premier accroc dans la trame";
        QTest::newRow("German, Teil II") << "de" << 2 << QStringLiteral("Teil zwei. Das wunderbare Land Aus\u2019");
        QTest::newRow("Spanish, Parte IV") << "es" << 4 << QStringLiteral("Cuarta parte. Como el v\u00e1ter de casa, ninguno");
    }
    void cardReadsItsCaptions()
    {
        QFETCH(QString, language);
        QFETCH(int, part);
        QFETCH(QString, said);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Listener ear;
        FakeClock clock;
        Random random(1);
        StartupScene scene(clock, random);
        QTimer skip;
        connect(&skip, &QTimer::timeout, &scene, [&] {
            if (scene.isVisible() && !ear.voice->spoken.isEmpty())
                QTest::keyClick(&scene, Qt::Key_Escape);
        });
        skip.start(5);
        QTimer::singleShot(WaitMs(), &scene, &StartupScene::abandon);
        QVERIFY(scene.play(part));
        QCOMPARE(ear.voice->texts(), QStringList{said});
        QCOMPARE(ear.voice->stops, 1);
    }

    // The dream's captions, each as it comes, in turn; a voice still on
    // the first holds nothing up.
    void introReadsItsCaptionsInTurn()
    {
        Listener ear;
        IntroScene intro(QStringLiteral("Wren"), 0);
        intro.start();
        intro.timer()->stop();
        QSignalSpy finished(&intro, &IntroScene::finished);
        for (int i = 0; i < 4000 && intro.running(); ++i)
            intro.tick();
        QCOMPARE(finished.size(), 1);
        QStringList captions;
        for (int step = 0; step < kIntroCaptions; ++step)
            captions << IntroCaption(step, QStringLiteral("Wren"), 0);
        QCOMPARE(ear.voice->texts(), captions.mid(0, 1));
        QCOMPARE(ear.heard(), captions);
        QCOMPARE(ear.voice->stops, 0);
    }

    void creditsReadOnceThrough()
    {
        Listener ear;
        AboutBox box;
        box.show();
        QVERIFY(Exposed(&box));
        const QStringList heard = ear.heard();
        QCOMPARE(heard.size(), 1);
        const QStringList lines = heard[0].split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("by Pelwin Maskel"));
        QVERIFY(lines.contains(QStringLiteral("Big thanks go out to...")));
        QCOMPARE(lines.last(), QStringLiteral("Freeware: make a copy for all your friends!"));
    }

    // The book reads its page as it opens, each hint as it is asked for,
    // cutting off the page; put away, it falls silent.
    void hintBookReadsItsPageAndHints()
    {
        Listener ear;
        ShownGame game;
        QVERIFY(game.show());
        ear.heard();
        HintBook* book = game.window.hints()->book();
        const int before = int(ear.voice->spoken.size());
        game.window.act(PlayerAction::HintBook);
        QVERIFY(book->isVisible());
        const QString page = ear.voice->texts().value(before);
        QVERIFY2(page.contains(QStringLiteral("What now?")), qPrintable(page));
        QVERIFY(page.contains(book->lines().last()));
        game.window.act(PlayerAction::HintBook);  // the first hint
        QCOMPARE(ear.voice->stops, 1);
        QCOMPARE(ear.voice->texts().last(), book->lines().last());
        // The story moves on to the next goal: the page turns, the hint is
        // cut off and the new page is read, from its goal on.
        const QString hint = book->lines().last();
        game.state[Item::Thermometer] = game.state[Item::Matches] = game.state[Item::Banana] = kCarried;
        game.window.hints()->follow();
        QCOMPARE(ear.voice->stops, 2);
        const QString turned = ear.voice->texts().last();
        QVERIFY2(turned.contains(GoalLine(*CurrentGoal(game.state))), qPrintable(turned));
        QVERIFY2(!turned.contains(hint), qPrintable(turned));
        book->hide();
        QCOMPARE(ear.voice->stops, 3);
    }
};

QTEST_MAIN(TestReadingAloud)
#include "test_reading_aloud.moc"
