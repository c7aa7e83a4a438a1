#include <QtTest>

#include "core/clock.h"
#include "core/language.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "world/floor.h"

#include "core/contrast.h"
#include "support/comforted.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/wait.h"
#include "menus/new_game_dialog.h"

using namespace bramble;

namespace {


// A plain mouse move over a widget, as the window system delivers it.
void moveOver(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The game's words in `language` ("": English, as the tests run) for as
// long as `translator` lives.
bool Speak(const QString& language, QTranslator& translator)
{
    return language.isEmpty() || (translator.load(QStringLiteral(":/i18n/bramblecap_%1.qm").arg(language)) &&
                                  QCoreApplication::installTranslator(&translator));
}

// A title menu on the screen with the keyboard.
struct ActiveMenu {
    GameState g;
    FixedClock clock;
    Random random;
    TitleMenu menu{g, clock, random};
    bool shown()
    {
        menu.show();
        menu.activateWindow();
        return Active(&menu);
    }
};

}  // namespace

class TestTitleMenu : public QObject {
    Q_OBJECT
private slots:
    void leftFormula_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("left");
        // Form 3930 twips wide, a label 1500 wide: centred at 1215.
        QTest::newRow("idle, low") << false << 0.0 << 1215 - 25;
        QTest::newRow("idle, high") << false << 0.999 << 1215 + 25;
        QTest::newRow("hover, low") << true << 0.0 << 1215 - 25;
        QTest::newRow("hover, high") << true << 0.999 << 1215 + 75;
    }
    void leftFormula()
    {
        QFETCH(bool, hover);
        QFETCH(double, r);
        QFETCH(int, left);
        QCOMPARE(TitleLeft(3930, 1500, hover, r), left);
    }

    void colourFormula_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("idle, darkest") << false << 0.0 << 0.999 << QColor(6, 6, 64);
        QTest::newRow("idle, greyest") << false << 0.999 << 0.0 << QColor(128, 128, 128);
        QTest::newRow("hover, brightest") << true << 0.999 << 0.0 << QColor(255, 255, 255);
        QTest::newRow("hover, blue") << true << 0.5 << 0.5 << QColor(37, 37, 224);
    }
    void colourFormula()
    {
        QFETCH(bool, hover);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(QColor, colour);
        int red = 0, green = 0, blue = 0;
        TitleColour(hover, r1, r2, &red, &green, &blue);
        QCOMPARE(QColor(red, green, blue), colour);
    }

    // With the clock and the generator fixed, a tick is exactly the formulas:
    // the generator is reseeded from the clock before each label.
    void aTickFollowsTheFormulas()
    {
        GameState g;
        FixedClock clock;
        Random random;
        TitleMenu menu(g, clock, random);
        g.TitleHover = {0, 1, 0};
        menu.tick();
        Random same;
        same.Reseed(clock.seconds);
        const double jitter = same.Next();
        const double r1 = same.Next(), r2 = r1;  // reseeded: a fresh draw repeats
        Q_UNUSED(r2);
        Random colours;
        colours.Reseed(clock.seconds);
        const double c1 = colours.Next(), c2 = colours.Next();
        for (int k = 0; k < 3; ++k) {
            const TitleMenu::Word& word = menu.word(k);
            const bool hover = k == 1;
            QCOMPARE(word.font.pointSizeF(), hover ? 24.0 : 18.0);
            QVERIFY(word.font.bold() && word.font.italic());
            const QFontMetrics metrics(word.font);
            QCOMPARE(word.place.size(), QSize(metrics.horizontalAdvance(word.text), metrics.height()));
            const int left = TitleLeft(ToTwips(menu.frameGeometry().width()), ToTwips(word.place.width()), hover, jitter);
            QCOMPARE(word.place.x(), ToPixels(left));
            QCOMPARE(word.place.y(), ToPixels(240 + 720 * k));
            int red = 0, green = 0, blue = 0;
            TitleColour(hover, c1, c2, &red, &green, &blue);
            QCOMPARE(word.colour, QColor(red, green, blue));
        }
    }

    void firstTickRunsBeforeShowing()
    {
        GameState g;
        FixedClock clock;
        Random random;
        TitleMenu menu(g, clock, random);
        QVERIFY(!menu.isVisible());
        QCOMPARE(menu.word(0).text, QStringLiteral("New Game"));
        QCOMPARE(menu.word(1).text, QStringLiteral("Load Game"));
        QCOMPARE(menu.word(2).text, QStringLiteral("Quit"));
        for (int k = 0; k < 3; ++k) {
            // Already centred (within the jitter) and coloured in blue.
            QVERIFY(std::abs(menu.word(k).place.center().x() - menu.width() / 2) <= 5);
            const QColor c = menu.word(k).colour;
            QVERIFY(c.blue() >= 64 && c.red() <= c.blue() && c.red() == c.green());
        }
        QCOMPARE(menu.timer()->interval(), kTicksPerPaint * kFastTickMs);
        // Made ready behind the splash, it flickers only once it shows.
        QVERIFY(!menu.timer()->isActive());
        menu.show();
        QVERIFY(menu.timer()->isActive());
    }

    void hoverFollowsTheMouse()
    {
        GameState g;
        FixedClock clock;
        Random random;
        TitleMenu menu(g, clock, random);
        menu.show();
        QVERIFY(Exposed(&menu));
        moveOver(&menu, menu.word(1).place.center());
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 1, 0}));
        menu.tick();
        QCOMPARE(menu.word(1).font.pointSizeF(), 24.0);
        // From one word to the next: the next one is hovered.
        moveOver(&menu, menu.word(2).place.center());
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 0, 1}));
        // Over the bare window: nothing is hovered.
        moveOver(&menu, QPoint(3, 3));
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 0, 0}));
        menu.tick();
        QCOMPARE(menu.word(1).font.pointSizeF(), 18.0);
    }

    // The keyboard does what the mouse does: the lit word is the chosen one,
    // New Game from the start; the arrows and Tab move the light round, Enter
    // and Space choose the lit word, N, L and Q their own word at once.
    void keysLightAndChooseWords_data()
    {
        QTest::addColumn<QString>("keys");  // what is pressed, one key a letter; "!" Enter, "_" Space
        QTest::addColumn<int>("lit");       // the word lit after them
        QTest::addColumn<int>("chosen");    // the word chosen; -1: none
        QTest::addColumn<QString>("language");  // "": English
        QTest::newRow("nothing pressed: New Game lit") << "" << 0 << -1 << QString();
        QTest::newRow("Enter: New Game") << "!" << 0 << 0 << QString();
        QTest::newRow("Space: New Game") << "_" << 0 << 0 << QString();
        QTest::newRow("Down, Down: Quit lit") << "dd" << 2 << -1 << QString();
        QTest::newRow("Down round to New Game") << "ddd" << 0 << -1 << QString();
        QTest::newRow("Up from New Game: Quit") << "u" << 2 << -1 << QString();
        QTest::newRow("Right, Left: New Game") << "rl" << 0 << -1 << QString();
        QTest::newRow("Tab, Enter: Load Game") << "t!" << 1 << 1 << QString();
        QTest::newRow("Tab, Shift+Tab, Space: New Game") << "tb_" << 0 << 0 << QString();
        QTest::newRow("Down, Space: Load Game") << "d_" << 1 << 1 << QString();
        QTest::newRow("N") << "N" << 0 << 0 << QString();
        QTest::newRow("L") << "L" << 1 << 1 << QString();
        QTest::newRow("Q") << "Q" << 2 << 2 << QString();
        QTest::newRow("Up, Enter: Quit") << "u!" << 2 << 2 << QString();
        // In French each word's key is its own first letter: L loads no
        // more, as "Charger" has none.
        QTest::newRow("French: N, Nouvelle partie") << "N" << 0 << 0 << "fr";
        QTest::newRow("French: C, Charger") << "C" << 1 << 1 << "fr";
        QTest::newRow("French: L, nothing") << "L" << 0 << -1 << "fr";
        QTest::newRow("French: Q, Quitter") << "Q" << 2 << 2 << "fr";
        // In Spanish Quit is "Salir": S quits, and Q, the English's, is nothing.
        QTest::newRow("Spanish: C, Cargar partida") << "C" << 1 << 1 << "es";
        QTest::newRow("Spanish: S, Salir") << "S" << 2 << 2 << "es";
        QTest::newRow("Spanish: Q, nothing") << "Q" << 0 << -1 << "es";
        // In German "Spiel laden" loads by L, its verb's letter, and
        // "Beenden" quits by B: Q, the English's, is nothing.
        QTest::newRow("German: N, Neues Spiel") << "N" << 0 << 0 << "de";
        QTest::newRow("German: L, Spiel laden") << "L" << 1 << 1 << "de";
        QTest::newRow("German: B, Beenden") << "B" << 2 << 2 << "de";
        QTest::newRow("German: Q, nothing") << "Q" << 0 << -1 << "de";
    }
    void keysLightAndChooseWords()
    {
        QFETCH(QString, keys);
        QFETCH(int, lit);
        QFETCH(int, chosen);
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(Speak(language, translator));
        ActiveMenu m;
        QVERIFY(m.shown());
        TitleMenu& menu = m.menu;
        GameState& g = m.g;
        QSignalSpy loads(&menu, &TitleMenu::loadGameRequested);
        // What New Game and Quit open is told, and declined.
        QStringList asked;
        QPointer<QTimer> dialogs = whenModal<NewGameDialog>([&asked](NewGameDialog* d) {
            asked << QStringLiteral("New Game");
            d->reject();
        });
        QPointer<QTimer> boxes = whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
        });
        for (QChar c : keys) {
            const Qt::Key key = c == u'd' ? Qt::Key_Down : c == u'u' ? Qt::Key_Up : c == u'r' ? Qt::Key_Right
                              : c == u'l' ? Qt::Key_Left : c == u't' ? Qt::Key_Tab : c == u'b' ? Qt::Key_Backtab
                              : c == u'!' ? Qt::Key_Return : c == u'_' ? Qt::Key_Space : Qt::Key(c.unicode());
            QTest::keyClick(&menu, key);
        }
        std::array<int, 3> hover{0, 0, 0};
        hover[static_cast<std::size_t>(lit)] = 1;
        QCOMPARE(g.TitleHover, hover);
        // Lit as the mouse lights a word: at the hovered size.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(menu.word(k).font.pointSizeF(), k == lit ? 24.0 : 18.0);
        const QStringList expected = chosen == 0 ? QStringList{QStringLiteral("New Game")}
                                   : chosen == 2 ? QStringList{TitleMenu::tr("Quit?")}
                                                 : QStringList{};
        WAIT_COMPARE(asked, expected);
        QCOMPARE(loads.count(), chosen == 1 ? 1 : 0);
        QVERIFY(menu.isVisible());
        delete dialogs;
        delete boxes;
    }

    // In every language the three words' keys differ and each is a letter
    // of its own word, so the key the player reads is the key that works: a
    // catalogue whose keys clash, or that keeps the English letters beside
    // translated words, fails here.
    void everyLanguagesKeysAreLettersOfItsWords_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguagesKeysAreLettersOfItsWords()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        ActiveMenu m;
        QSet<QString> keys;
        for (int k = 0; k < 3; ++k) {
            const QString key = m.menu.partKey(k), word = m.menu.word(k).text;
            QVERIFY2(key.size() == 1 && word.toUpper().contains(key), qPrintable(key + QStringLiteral(" for ") + word));
            keys << key;
        }
        QCOMPARE(keys.size(), 3);
    }

    // A click chooses a word: the left button pressed and let go on it. A
    // press let go off the word, or on another, chooses nothing.
    void clicksChooseWords_data()
    {
        QTest::addColumn<int>("pressOn");    // the word pressed on; -1: the bare window
        QTest::addColumn<int>("releaseOn");  // the word let go on; -1: the bare window
        QTest::addColumn<bool>("left");      // the left button, else the right
        QTest::addColumn<int>("chosen");     // -1: none
        QTest::newRow("Load Game clicked") << 1 << 1 << true << 1;
        QTest::newRow("Quit clicked") << 2 << 2 << true << 2;
        QTest::newRow("pressed on Load Game, let go off it") << 1 << -1 << true << -1;
        QTest::newRow("pressed on Load Game, let go on Quit") << 1 << 2 << true << -1;
        QTest::newRow("pressed off the words, let go on Load Game") << -1 << 1 << true << -1;
        QTest::newRow("Load Game right-clicked") << 1 << 1 << false << -1;
    }
    void clicksChooseWords()
    {
        QFETCH(int, pressOn);
        QFETCH(int, releaseOn);
        QFETCH(bool, left);
        QFETCH(int, chosen);
        ActiveMenu m;
        QVERIFY(m.shown());
        TitleMenu& menu = m.menu;
        QSignalSpy loads(&menu, &TitleMenu::loadGameRequested);
        QStringList asked;
        QPointer<QTimer> boxes = whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
        });
        auto at = [&](int word) { return word >= 0 ? menu.word(word).place.center() : QPoint(3, 3); };
        const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(&menu, button, {}, at(pressOn));
        moveOver(&menu, at(releaseOn));
        QTest::mouseRelease(&menu, button, {}, at(releaseOn));
        QCOMPARE(loads.count(), chosen == 1 ? 1 : 0);
        QCOMPARE(asked, chosen == 2 ? QStringList{QStringLiteral("Quit?")} : QStringList{});
        delete boxes;
    }

    // The mouse and the keys share one choice: the word last under the
    // mouse is where the keys go on from, even once the mouse has left it.
    void keysGoOnFromTheMousesWord()
    {
        ActiveMenu m;
        QVERIFY(m.shown());
        TitleMenu& menu = m.menu;
        GameState& g = m.g;
        moveOver(&menu, menu.word(1).place.center());
        moveOver(&menu, QPoint(3, 3));
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 0, 0}));
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 0, 1}));
        QSignalSpy loads(&menu, &TitleMenu::loadGameRequested);
        moveOver(&menu, menu.word(1).place.center());
        moveOver(&menu, QPoint(3, 3));
        QTest::keyClick(&menu, Qt::Key_Enter);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(g.TitleHover, (std::array<int, 3>{0, 1, 0}));
    }

    // Calm screens: as the clock runs on, the words stand still, centred,
    // each in one colour that reads on the black; the light follows the
    // mouse at once with no timer running. Turned on while the menu is
    // open, the flicker stops there and then.
    void calmWordsStandStill()
    {
        GameState g;
        FakeClock clock;
        clock.startOfDay = 4321.25;
        Random random;
        TitleMenu menu(g, clock, random);
        menu.show();
        QVERIFY(Exposed(&menu));
        const auto places = [&menu] {
            QList<QRect> out;
            for (int k = 0; k < 3; ++k)
                out << menu.word(k).place;
            return out;
        };
        const QList<QRect> before = places();
        clock.now += 137;
        menu.tick();
        QVERIFY(places() != before);  // the running clock makes them tremble

        Comforted calm(Calm());
        QVERIFY(!menu.timer()->isActive());
        const QList<QRect> still = places();
        QList<QColor> colours;
        for (int k = 0; k < 3; ++k)
            colours << menu.word(k).colour;
        for (int t = 0; t < 20; ++t) {
            clock.now += 53;
            menu.tick();
            QCOMPARE(places(), still);
            for (int k = 0; k < 3; ++k)
                QCOMPARE(menu.word(k).colour, colours[k]);
        }
        for (int k = 0; k < 3; ++k) {
            const QRect place = menu.word(k).place;
            QVERIFY2(std::abs(place.center().x() - menu.frameGeometry().width() / 2) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(place.center().x()).arg(menu.frameGeometry().width())));
            moveOver(&menu, place.center());
            QCOMPARE(g.TitleHover[static_cast<std::size_t>(k)], 1);
            for (int w = 0; w < 3; ++w) {
                const QColor c = menu.word(w).colour;
                QVERIFY2(ContrastRatio(static_cast<Bgr>(c.red() | c.green() << 8 | c.blue() << 16), 0) >= 4.5,
                         qPrintable(c.name()));
                QCOMPARE(menu.word(w).font.pointSizeF() > menu.word((w + 1) % 3).font.pointSizeF(), w == k);
            }
            QVERIFY(menu.word(k).colour != menu.word((k + 1) % 3).colour);
        }
        QVERIFY(!menu.timer()->isActive());
    }

    // A language chosen over the menu shows at once; a translated word is
    // often longer than its English, lit larger still, and must stand in
    // the window where it is drawn, be lit from end to end of its glyphs and
    // be chosen by a click on them. Back in English, the words are today's.
    void translatedWordsShowWhereTheyAreChosen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("quit");  // the question Quit asks
        QTest::newRow("French") << "fr" << QStringList{"Nouvelle partie", "Charger", "Quitter"}
                                << QStringLiteral("Quitter\u00a0?");
        QTest::newRow("German") << "de" << QStringList{"Neues Spiel", "Spiel laden", "Beenden"}
                                << QStringLiteral("Beenden?");
        QTest::newRow("Spanish") << "es" << QStringList{"Nueva partida", "Cargar partida", "Salir"}
                                 << QStringLiteral("¿Salir?");
    }
    void translatedWordsShowWhereTheyAreChosen()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(QString, quit);
        ActiveMenu m;
        QVERIFY(m.shown());
        TitleMenu& menu = m.menu;
        QTranslator translator;
        QVERIFY(Speak(language, translator));
        WAIT_COMPARE(menu.word(0).text, words[0]);
        QSignalSpy loads(&menu, &TitleMenu::loadGameRequested);
        // New Game's dialog and Quit's box, each put away as it comes.
        QStringList asked;
        const auto answer = [&asked](QDialog* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                asked << message->text();
                message->button(QMessageBox::No)->click();
            } else {
                asked << box->windowTitle();
                box->reject();
            }
        };
        QRect above;
        for (int k = 0; k < 3; ++k) {
            moveOver(&menu, menu.word(k).place.center());
            menu.tick();
            const TitleMenu::Word& word = menu.word(k);
            QCOMPARE(word.text, words[k]);
            QCOMPARE(word.font.pointSizeF(), 24.0);  // lit, at its largest
            const QFontMetrics metrics(word.font);
            QCOMPARE(word.place.width(), metrics.horizontalAdvance(word.text));
            const QRect ink = metrics.boundingRect(word.text).translated(word.place.left(), word.place.top() + metrics.ascent());
            QVERIFY2(menu.rect().contains(ink), qPrintable(QStringLiteral("%1 drawn at %2,%3 %4x%5")
                                                               .arg(word.text).arg(ink.x()).arg(ink.y())
                                                               .arg(ink.width()).arg(ink.height())));
            QVERIFY(!ink.intersects(above));
            above = ink;
            // Its first and last letters light it, off any other word.
            for (const QPoint end : {QPoint(ink.left() + 2, ink.center().y()), QPoint(ink.right() - 2, ink.center().y())}) {
                moveOver(&menu, QPoint(3, 3));
                moveOver(&menu, end);
                QCOMPARE(m.g.TitleHover[static_cast<std::size_t>(k)], 1);
            }
            const QPointer<QTimer> boxes = whenModal<QDialog>(answer);
            QTest::mouseClick(&menu, Qt::LeftButton, {}, ink.center());
            WAIT_VERIFY(!QApplication::activeModalWidget());
            delete boxes;
        }
        QCOMPARE(loads.count(), 1);
        QCOMPARE(asked, (QStringList{words[0], quit}));
        QCoreApplication::removeTranslator(&translator);
        WAIT_COMPARE(menu.word(0).text, QStringLiteral("New Game"));
        QCOMPARE(menu.word(1).text, QStringLiteral("Load Game"));
        QCOMPARE(menu.word(2).text, QStringLiteral("Quit"));
    }

    // Left alone a while, the menu says at its foot, dim but readable, how
    // to open the settings (where the language is chosen): by the player's
    // own key or a right-click, in the menu's language. A key pressed
    // meanwhile starts the wait again; a menu left for a game says nothing.
    void aQuietMenuPointsToTheSettings_data()
    {
        QTest::addColumn<QString>("language");  // "": English
        QTest::addColumn<int>("settingsKey");   // 0: the table's
        QTest::addColumn<QString>("pressed");   // keys pressed first ("d": Down)
        QTest::addColumn<bool>("leaves");       // the menu is left for a game first
        QTest::addColumn<bool>("pad");          // a pad is plugged in
        QTest::addColumn<QString>("hint");      // empty: none shows
        QTest::newRow("left alone") << QString() << 0 << QString() << false << false << "F9 or right-click: settings";
        QTest::newRow("in French") << "fr" << 0 << QString() << false << false
                                   << QStringLiteral("F9 ou clic droit\u00a0: réglages");
        QTest::newRow("in German") << "de" << 0 << QString() << false << false
                                   << QStringLiteral("F9 oder Rechtsklick: Einstellungen");
        QTest::newRow("in Spanish") << "es" << 0 << QString() << false << false
                                    << QStringLiteral("F9 o clic derecho: ajustes");
        // A key no action of the table has, whatever actions are added.
        const ActionBindings table;
        Qt::Key own = Qt::Key_F5;
        while (table.forKey(own))
            own = Qt::Key(own + 1);
        QTest::newRow("the player's own key") << QString() << int(own) << QString() << false << false
                                              << KeyName(own) + QStringLiteral(" or right-click: settings");
        QTest::newRow("a pad plugged in") << QString() << 0 << QString() << false << true
                                          << "F9, Back or right-click: settings";
        QTest::newRow("a key pressed puts it off")
            << QString() << 0 << "d" << false << false << "F9 or right-click: settings";
        QTest::newRow("left for a game") << QString() << 0 << QString() << true << false << QString();
    }
    void aQuietMenuPointsToTheSettings()
    {
        QFETCH(QString, language);
        QFETCH(int, settingsKey);
        QFETCH(QString, pressed);
        QFETCH(bool, leaves);
        QFETCH(bool, pad);
        QFETCH(QString, hint);
        QTranslator translator;
        QVERIFY(Speak(language, translator));
        ActiveMenu m;
        TitleMenu& menu = m.menu;
        if (settingsKey) {
            ActionBindings keys;
            QVERIFY(!keys.bind(PlayerAction::Settings, QKeyCombination(Qt::Key(settingsKey))));
            menu.setBindings(keys);
        }
        menu.setPadPlugged(pad);
        QVERIFY(m.shown());
        QTimer* quiet = menu.quietTimer();
        QVERIFY(quiet->isActive());
        QCOMPARE(quiet->interval(), 6000);
        const QRect foot(0, menu.word(2).place.bottom() + 1, menu.width(), menu.height() - menu.word(2).place.bottom() - 1);
        const auto lit = [&] {
            const QImage shown = menu.grab(foot).toImage();
            int pixels = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    pixels += qGray(shown.pixel(x, y)) > 40;
            return pixels;
        };
        QCOMPARE(lit(), 0);
        for (QChar c : pressed) {
            // Pressed, the wait starts again from the key.
            quiet->stop();
            QTest::keyClick(&menu, c == u'd' ? Qt::Key_Down : Qt::Key(c.unicode()));
            QVERIFY(quiet->isActive());
            QCOMPARE(menu.settingsHintShown(), false);
        }
        if (leaves)
            menu.leave();
        // The wait's end, without its six seconds.
        QMetaObject::invokeMethod(quiet, "timeout");
        QCOMPARE(menu.settingsHintShown(), !hint.isEmpty());
        if (hint.isEmpty()) {
            QCOMPARE(lit(), 0);
            return;
        }
        QCOMPARE(menu.settingsHint(), hint);
        QCOMPARE(menu.accessibleDescription(), hint);
        // Whole in the window, under the words, and drawn there.
        QVERIFY(menu.rect().contains(menu.settingsHintPlace()));
        QVERIFY(foot.contains(menu.settingsHintPlace()));
        QVERIFY2(lit() > 20, qPrintable(QString::number(lit())));
        const QImage drawn = menu.grab(menu.settingsHintPlace()).toImage();
        QColor brightest = Qt::black;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qGray(drawn.pixel(x, y)) > qGray(brightest.rgb()))
                    brightest = drawn.pixelColor(x, y);
        const Bgr ink = Bgr(brightest.blue()) << 16 | Bgr(brightest.green()) << 8 | Bgr(brightest.red());
        QVERIFY2(ContrastRatio(ink, 0) >= kReadableRatio, qPrintable(brightest.name()));
    }

    // Last: closing the menu ends the program at once, by the window
    // system's close control or by Ctrl+Q, which stands in for it where no
    // window manager draws one.
    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("closed") << false;
        QTest::newRow("Ctrl+Q") << true;
    }
    void closingEndsTheProgram()
    {
        QFETCH(bool, byKey);
        ActiveMenu m;
        QVERIFY(m.shown());
        TitleMenu& menu = m.menu;
        QTimer::singleShot(0, &menu, [&menu, byKey] {
            if (byKey)
                QTest::keyClick(&menu, Qt::Key_Q, Qt::ControlModifier);
            else
                menu.close();
        });
        QTimer::singleShot(WaitMs(), &menu, [] { QCoreApplication::exit(1); });  // never ended: fail, not hang
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!menu.isVisible());
    }
};

QTEST_MAIN(TestTitleMenu)
#include "test_title_menu.moc"
