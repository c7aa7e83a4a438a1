#include <QtTest>
#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/language.h"
#include "drawing/comfort.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"
#include "settings/sound_window.h"
#include "speech/reading_aloud.h"
#include "speech/spoken_lines.h"
#include "support/fake_clock.h"
#include "support/scaled.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;
using namespace Qt::StringLiterals;

namespace {

// A machine whose engine starts at once and reads every line.
class ReadyVoice : public Voice {
public:
    bool present() const override { return true; }
    void start() override { emit ready(); }
    void speak(const QString&, const Delivery&) override { emit finished(); }
    void stop() override {}
};

// A game window with the player's kept choices, as the game opens it: its
// text size, calm screens and contrast follow them, each change at once.
struct Run : ShownGame {
    explicit Run(Preferences& preferences)
    {
        FollowComforts(preferences);
        window.reading()->setSpokenLines(new SpokenLines(std::make_unique<ReadyVoice>()));
        window.setPreferences(&preferences);
        show(QSize());
    }
    ~Run() { SetComforts(Comfort()); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&window, key, mods); }
    // F9's settings, shown.
    SettingsWindow* settings()
    {
        if (!window.settings())
            press(Qt::Key_F9);
        SettingsWindow* s = window.settings();
        if (s && !Exposed(s))
            return nullptr;
        return s;
    }
};

// The row of the keys' list that holds `action`.
int RowOf(SettingsWindow* s, PlayerAction action)
{
    const auto found = s->keys()->findItems(ActionTitle(action), Qt::MatchExactly);
    return found.isEmpty() ? -1 : s->keys()->indexOfTopLevelItem(found.first());
}

// Every part of the window a player sets something with.
QList<QWidget*> Parts(SettingsWindow* s)
{
    return {s->scaleToFit(), s->fullScreen(), s->readAloud(), s->slower(),       s->faster(),
            s->smaller(),    s->larger(),     s->calmScreens(), s->highContrast(), s->keys(),
            s->defaultKeys(), s->soundButton(), s->closeButton()};
}

enum class Choice { ScaleToFit, FullScreen, ReadAloud, ReadingRate, TextSize, Calm, Contrast, MusicOff, EffectsQuieter,
                    SpeechQuieter, Mono, Muted, CaptionsOff };

// Tabs to `part` from where the focus is, and presses Space on it.
bool PressByKeys(QWidget* part)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != part; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() != part)
        return false;
    QTest::keyClick(part, Qt::Key_Space);
    return true;
}

// The sound's settings, opened from the settings by the keyboard.
SoundWindow* SoundOf(SettingsWindow* s)
{
    if (!s->soundWindow() && !PressByKeys(s->soundButton()))
        return nullptr;
    SoundWindow* w = s->soundWindow();
    return w && Exposed(w) ? w : nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Choice)

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Each choice, made in the window from the game by the keyboard alone,
    // takes effect in the game at once and is there again in the next run,
    // in the game and in the window.
    void eachChoiceTakesEffectAndIsKept_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::newRow("scale to fit") << Choice::ScaleToFit;
        QTest::newRow("full screen") << Choice::FullScreen;
        QTest::newRow("reading aloud") << Choice::ReadAloud;
        QTest::newRow("its rate") << Choice::ReadingRate;
        QTest::newRow("text size") << Choice::TextSize;
        QTest::newRow("calm screens") << Choice::Calm;
        QTest::newRow("high contrast") << Choice::Contrast;
        QTest::newRow("music off") << Choice::MusicOff;
        QTest::newRow("effects quieter") << Choice::EffectsQuieter;
        QTest::newRow("speech quieter") << Choice::SpeechQuieter;
        QTest::newRow("mono") << Choice::Mono;
        QTest::newRow("every sound off") << Choice::Muted;
        QTest::newRow("captions off") << Choice::CaptionsOff;
    }
    void eachChoiceTakesEffectAndIsKept()
    {
        QFETCH(Choice, choice);
        ScaledToFit fit(false);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        // What the choice has done, in the game and in the window.
        auto made = [&](Run& run, SettingsWindow* s) {
            switch (choice) {
            case Choice::ScaleToFit: return run.window.scale().factor() != 1.0 && s->scaleToFit()->isChecked();
            case Choice::FullScreen: return run.window.isFullScreen() && s->fullScreen()->isChecked();
            case Choice::ReadAloud: return run.window.reading()->isOn() && s->readAloud()->isChecked();
            case Choice::ReadingRate: return s->rate()->text().endsWith(QLatin1String(" 110 %"));
            case Choice::TextSize:
                return s->textSize()->text().endsWith(QLatin1String(" 125 %")) &&
                       s->font().pointSizeF() == WindowScale(&run.window).font(8 * 1.25).pointSizeF();
            case Choice::Calm: return s->calmScreens()->isChecked() && Comforts().calm;
            case Choice::Contrast: return s->highContrast()->isChecked() && Comforts().highContrast;
            default: break;
            }
            using S = Preferences::Sound;
            SoundWindow* w = SoundOf(s);
            switch (choice) {
            case Choice::MusicOff: return w && !w->row(S::Music).on->isChecked();
            case Choice::EffectsQuieter: return w && w->row(S::Effects).volume->text().endsWith(QLatin1String(" 80 %"));
            case Choice::SpeechQuieter:
                // Heard so from the next line read.
                return w && w->row(S::Speech).volume->text().endsWith(QLatin1String(" 90 %")) &&
                       run.window.reading()->spokenLines()->volume() == 0.9;
            case Choice::Mono: return w && w->mono()->isChecked();
            case Choice::Muted: return w && w->muted()->isChecked();
            case Choice::CaptionsOff: return w && !w->captions()->isChecked();
            default: return false;
            }
        };
        {
            Preferences choices(file);
            Run first(choices);
            SettingsWindow* s = first.settings();
            QVERIFY(s);
            QVERIFY(!made(first, s));
            QWidget* part = nullptr;
            switch (choice) {
            case Choice::ScaleToFit: part = s->scaleToFit(); break;
            case Choice::FullScreen: part = s->fullScreen(); break;
            case Choice::ReadAloud: part = s->readAloud(); break;
            case Choice::ReadingRate: part = s->faster(); break;
            case Choice::TextSize: part = s->larger(); break;
            case Choice::Calm: part = s->calmScreens(); break;
            case Choice::Contrast: part = s->highContrast(); break;
            default: {
                // In the sound's own window.
                using S = Preferences::Sound;
                SoundWindow* w = SoundOf(s);
                QVERIFY(w);
                part = choice == Choice::MusicOff         ? static_cast<QWidget*>(w->row(S::Music).on)
                     : choice == Choice::EffectsQuieter   ? static_cast<QWidget*>(w->row(S::Effects).quieter)
                     : choice == Choice::SpeechQuieter    ? static_cast<QWidget*>(w->row(S::Speech).quieter)
                     : choice == Choice::Mono             ? static_cast<QWidget*>(w->mono())
                     : choice == Choice::Muted            ? static_cast<QWidget*>(w->muted())
                                                          : static_cast<QWidget*>(w->captions());
            }
            }
            // Tab to it from where the window opens, and press Space.
            QVERIFY(PressByKeys(part));
            // What the game shows itself takes the choice at once, not at a
            // later change.
            if (choice == Choice::TextSize || choice == Choice::Calm || choice == Choice::Contrast)
                QVERIFY2(made(first, s), "the choice waits to take hold");
            WAIT_VERIFY(made(first, s));
        }
        const Preferences kept(file);
        QCOMPARE(kept.scaleToFit(), choice == Choice::ScaleToFit);
        QCOMPARE(kept.fullScreen(), choice == Choice::FullScreen);
        QCOMPARE(kept.readAloud(), choice == Choice::ReadAloud);
        QCOMPARE(kept.readingRate(), choice == Choice::ReadingRate ? 110 : 100);
        QCOMPARE(kept.textSize(), choice == Choice::TextSize ? 125 : 100);
        QCOMPARE(kept.calmScreens(), choice == Choice::Calm);
        QCOMPARE(kept.highContrast(), choice == Choice::Contrast);
        QCOMPARE(kept.soundOn(Preferences::Sound::Music), choice != Choice::MusicOff);
        QCOMPARE(kept.volume(Preferences::Sound::Effects), choice == Choice::EffectsQuieter ? 80 : 90);
        QCOMPARE(kept.volume(Preferences::Sound::Speech), choice == Choice::SpeechQuieter ? 90 : 100);
        QCOMPARE(kept.mono(), choice == Choice::Mono);
        QCOMPARE(kept.muted(), choice == Choice::Muted);
        QCOMPARE(kept.captions(), choice != Choice::CaptionsOff);

        // The next run, as the game starts it.
        Preferences again(file);
        SetScalingToFit(again.scaleToFit());
        Run next(again);
        SettingsWindow* s = next.settings();
        QVERIFY(s);
        WAIT_VERIFY(made(next, s));
    }

    // A choice made by its own key while the window is open shows in the
    // window as it is made; taken back in the window, it is undone in the
    // game.
    void theWindowFollowsTheKeys()
    {
        ScaledToFit fit(false);
        Preferences choices{QString()};
        Run run(choices);
        SettingsWindow* s = run.settings();
        QVERIFY(s);
        run.window.act(PlayerAction::FullScreen);
        QVERIFY(run.window.isFullScreen());
        QVERIFY(s->fullScreen()->isChecked());
        s->fullScreen()->click();
        WAIT_VERIFY(!run.window.isFullScreen());
        run.window.act(PlayerAction::ScaleToFit);
        QVERIFY(s->scaleToFit()->isChecked());
        s->scaleToFit()->click();
        QCOMPARE(run.window.scale().factor(), 1.0);
    }

    // The text size changed by a click, the button clicked stays under the
    // pointer as the window grows or shrinks, while the window fits on the
    // screen: the next click is on it again, not on "Faster".
    void theButtonPressedStaysPut_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("from");
        QTest::newRow("Larger text") << true << 100;
        QTest::newRow("Smaller text") << false << 200;
    }
    void theButtonPressedStaysPut()
    {
        QFETCH(bool, up);
        QFETCH(int, from);
        Preferences choices{QString()};
        choices.setTextSize(from);
        SettingsWindow s(choices, nullptr);
        s.show();
        QVERIFY(Exposed(&s));
        QPushButton* button = up ? s.larger() : s.smaller();
        const QRect screen = s.screen()->availableGeometry();
        int kept = 0;
        while (button->isEnabled()) {
            const QPoint was = button->mapToGlobal(button->rect().center());
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            // Grown against the screen's edge, the window is moved to stay
            // whole, and the button with it: a longer row of languages
            // reaches the edge a size sooner.
            const QRect frame = s.frameGeometry();
            if (!screen.contains(frame) || frame.left() == screen.left() || frame.top() == screen.top()
                || frame.right() == screen.right() || frame.bottom() == screen.bottom())
                break;
            QVERIFY2(button->rect().contains(button->mapFromGlobal(was)), "the pointer is off the button");
            QVERIFY((button->mapToGlobal(button->rect().center()) - was).manhattanLength() <= 2);
            ++kept;
        }
        QVERIFY(kept >= 1);
    }

    // The rate and the size stop at the ends of their ranges: the button
    // that would go past is off.
    void stepsStopAtTheEnds_data()
    {
        QTest::addColumn<bool>("rate");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("end");
        QTest::newRow("slowest") << true << false << 50;
        QTest::newRow("fastest") << true << true << 200;
        QTest::newRow("as made") << false << false << 100;
        QTest::newRow("largest") << false << true << 200;
    }
    void stepsStopAtTheEnds()
    {
        QFETCH(bool, rate);
        QFETCH(bool, up);
        QFETCH(int, end);
        Preferences choices{QString()};
        SettingsWindow s(choices, nullptr);
        QPushButton* button = rate ? (up ? s.faster() : s.slower()) : (up ? s.larger() : s.smaller());
        for (int i = 0; i < 30 && button->isEnabled(); ++i)
            button->click();
        QVERIFY(!button->isEnabled());
        QCOMPARE(rate ? choices.readingRate() : choices.textSize(), end);
        QVERIFY((rate ? s.rate() : s.textSize())->text().endsWith(QStringLiteral(" %1 %").arg(end)));
    }

    // The game's keys for the choices the window shows tick their boxes
    // while it is open, on the list of keys too; the settings' own key puts
    // the window away.
    void theGamesKeysWorkHere_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onTheList");  // the list of keys has the focus
        QTest::addColumn<QString>("ticked");  // the box ticked; empty: none
        QTest::addColumn<bool>("closes");
        QTest::newRow("F2: read aloud") << int(Qt::Key_F2) << false << "read" << false;
        QTest::newRow("F10: scale to fit") << int(Qt::Key_F10) << false << "fit" << false;
        QTest::newRow("F11: full screen") << int(Qt::Key_F11) << false << "full" << false;
        QTest::newRow("F11 on the list of keys") << int(Qt::Key_F11) << true << "full" << false;
        QTest::newRow("F9: away") << int(Qt::Key_F9) << false << QString() << true;
        QTest::newRow("L: nothing") << int(Qt::Key_L) << false << QString() << false;
    }
    void theGamesKeysWorkHere()
    {
        QFETCH(int, key);
        QFETCH(bool, onTheList);
        QFETCH(QString, ticked);
        QFETCH(bool, closes);
        Preferences choices{QString()};
        SettingsWindow s(choices, nullptr);
        s.show();
        QVERIFY(Active(&s));
        QWidget* focus = onTheList ? static_cast<QWidget*>(s.keys()) : s.scaleToFit();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));
        QCOMPARE(choices.readAloud(), ticked == QLatin1String("read"));
        QCOMPARE(choices.scaleToFit(), ticked == QLatin1String("fit"));
        QCOMPARE(choices.fullScreen(), ticked == QLatin1String("full"));
        // The boxes show what is chosen.
        QCOMPARE(s.readAloud()->isChecked(), choices.readAloud());
        QCOMPARE(s.scaleToFit()->isChecked(), choices.scaleToFit());
        QCOMPARE(s.fullScreen()->isChecked(), choices.fullScreen());
        QCOMPARE(s.isVisible(), !closes);
        QVERIFY(!s.choosingKeyFor());
    }

    // Keys chosen in the window: a free key acts in the game at once, a key
    // another action has is refused with the reason (Escape too, which
    // ends the choosing but not the window), and the defaults come back.
    void keysChosenInTheWindow()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        Preferences choices(file);
        Run run(choices);
        SettingsWindow* s = run.settings();
        QVERIFY(s);
        QTreeWidget* keys = s->keys();
        const int look = RowOf(s, PlayerAction::Look), take = RowOf(s, PlayerAction::Take);
        QVERIFY(look >= 0 && take >= 0);
        QCOMPARE(keys->topLevelItem(look)->text(1), QStringLiteral("L"));

        // By the keyboard: down the list to Look, Enter, the new key.
        keys->setFocus();
        keys->setCurrentItem(keys->topLevelItem(0));
        for (int i = 0; i < look; ++i)
            QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key_Return);
        QCOMPARE(s->choosingKeyFor(), std::optional(PlayerAction::Look));
        QCOMPARE(keys->topLevelItem(look)->text(1), QStringLiteral("Press a key..."));
        QTest::keyClick(keys, Qt::Key_K);
        QCOMPARE(s->keyMessage()->text(), QStringLiteral("Look: K."));
        QCOMPARE(keys->topLevelItem(look)->text(1), QStringLiteral("K"));
        QCOMPARE(Preferences(file).ownKeys(), (Preferences::OwnKeys{{QStringLiteral("look"), {Qt::Key_K}}}));
        run.press(Qt::Key_K);
        QCOMPARE(int(run.state.CurrentAction), 1);

        // By the mouse: a click on Take's row, then Look's new key.
        QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->topLevelItem(take)).center());
        QCOMPARE(s->choosingKeyFor(), std::optional(PlayerAction::Take));
        QTest::keyClick(keys, Qt::Key_K);
        QCOMPARE(s->keyMessage()->text(), QStringLiteral("K already asks for Look."));
        QCOMPARE(keys->topLevelItem(take)->text(1), QStringLiteral("T"));
        QCOMPARE(s->choosingKeyFor(), std::nullopt);

        // Escape while a key is awaited is a key like any other.
        s->chooseKey(take);
        QTest::keyClick(keys, Qt::Key_Escape);
        QCOMPARE(s->keyMessage()->text(), QStringLiteral("Esc already asks for Dismiss."));
        QVERIFY(s->isVisible());
        // A modifier alone is waited past: Ctrl with Q comes as one key.
        s->chooseKey(take);
        QTest::keyClick(keys, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(s->choosingKeyFor(), std::optional(PlayerAction::Take));
        QTest::keyClick(keys, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(s->keyMessage()->text(), QStringLiteral("Ctrl+Q already asks for Quit."));

        s->defaultKeys()->click();
        QCOMPARE(keys->topLevelItem(look)->text(1), QStringLiteral("L"));
        QCOMPARE(Preferences(file).ownKeys(), Preferences::OwnKeys{});
        run.press(Qt::Key_T);
        run.press(Qt::Key_L);
        QCOMPARE(int(run.state.CurrentAction), 1);
    }

    // Tab reaches every part of the window, and the window's keys are its
    // own: the game's do nothing while it is open, and Escape closes it.
    void byTheKeyboardAlone()
    {
        Preferences choices{QString()};
        Run run(choices);
        SettingsWindow* s = run.settings();
        QVERIFY(s);
        QSet<QWidget*> reached;
        for (int i = 0; i < 30; ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* part : Parts(s))
            QVERIFY2(!part->isEnabled() || reached.contains(part), qPrintable(part->metaObject()->className() + (QLatin1String(" ") + part->objectName())));
        QTest::keyClick(s->closeButton(), Qt::Key_Escape);
        WAIT_VERIFY(!run.window.settings());
    }

    // The window grows with the text: at every size, every word in it is
    // shown whole, and the window holds every part.
    void layoutGrowsWithTheText_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }
    void layoutGrowsWithTheText()
    {
        QFETCH(int, size);
        Preferences choices{QString()};
        SettingsWindow s(choices, nullptr);
        s.show();
        QVERIFY(Exposed(&s));
        const QSize before = s.size();
        choices.setTextSize(size);
        WAIT_COMPARE(s.font().pointSizeF(), WindowScale(&s).font(8 * size / 100.0).pointSizeF());
        if (size > 100) {
            QVERIFY(s.width() > before.width());
            QVERIFY(s.height() > before.height());
        }
        for (QWidget* part : Parts(&s)) {
            QVERIFY2(part->width() >= part->sizeHint().width() || part == s.keys(),
                     qPrintable(QStringLiteral("%1 wide, %2 wanted").arg(part->width()).arg(part->sizeHint().width())));
            QVERIFY(part->height() >= part->minimumSizeHint().height());
            QVERIFY(s.rect().contains(part->geometry()));
        }
        for (QLabel* label : s.findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
        // Each tick box's square is as high as its letters, the style's own
        // at the made size, and whole in the box.
        const int made = QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight);
        for (QCheckBox* box : s.findChildren<QCheckBox*>()) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QVERIFY2(square.height() >= std::max(made, box->fontMetrics().ascent()),
                     qPrintable(QStringLiteral("%1: %2 high").arg(box->text()).arg(square.height())));
            if (size == 100)
                QCOMPARE(square.height(), made);
            QVERIFY(box->rect().contains(square));
        }
        // Every action's row and its keys, at full width.
        QTreeWidget* keys = s.keys();
        const QFontMetrics metrics(keys->font());
        for (int row = 0; row < keys->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = keys->topLevelItem(row);
            QVERIFY2(metrics.horizontalAdvance(item->text(0)) < keys->columnWidth(0), qPrintable(item->text(0)));
            QVERIFY2(keys->columnWidth(0) + metrics.horizontalAdvance(item->text(1)) < keys->viewport()->width(),
                     qPrintable(item->text(1)));
        }
    }

    // In the game a mouse and a pad reach the settings and the log by the
    // help's buttons, for which they have no button of their own.
    void theHelpsButtons()
    {
        Preferences choices{QString()};
        Run run(choices);
        run.press(Qt::Key_F1);
        HelpPanel* help = run.window.help();
        QVERIFY(help->isVisible());
        QPushButton* settings = help->settingsButton();
        QCOMPARE(settings->text(), QStringLiteral("Settings (F9)"));
        QVERIFY(help->rect().contains(settings->geometry()));
        QVERIFY(help->rect().contains(help->logButton()->geometry()));
        QVERIFY(!settings->geometry().intersects(help->logButton()->geometry()));
        QTest::mouseClick(help->logButton(), Qt::LeftButton);
        QVERIFY(run.window.log()->isVisible());
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(run.window.settings());
        // The player's own key is the one the button names.
        choices.setOwnKeys({{QStringLiteral("settings"), {Qt::Key_F5}}});
        QCOMPARE(settings->text(), QStringLiteral("Settings (F5)"));
    }

    // A language chosen while the game runs shows at once, with the
    // settings window open over the help: the side bar and its tool tips,
    // the help and its buttons (still inside it, grown for longer words),
    // the settings window, its list of keys and what it last said under
    // them. English comes back word for word.
    void aLanguageChosenShowsAtOnce_data()
    {
        QTest::addColumn<QString>("language");
        // The shoulder buttons' words in the help, the side bar's first
        // action and its tip, Save Game, the help's settings button, the
        // settings' title and Close, the hint book's row and what choosing
        // its key says.
        QTest::addColumn<QString>("shoulders");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("French") << "fr" << QStringLiteral("Gâchettes hautes gauche, droite")
                                << QStringList{"Regarder", u"Touche\u00a0: L"_s, "Sauvegarder", "Réglages (F9)",
                                               "Réglages", "Fermer", "Carnet d’indices",
                                               u"Appuie sur la nouvelle touche de «\u00a0Carnet d’indices\u00a0»."_s};
        QTest::newRow("German") << "de" << QStringLiteral("Linke, rechte Schultertaste")
                                << QStringList{"Ansehen", "Taste: L", "Speichern", "Einstellungen (F9)",
                                               "Einstellungen", "Schließen", "Tippbuch",
                                               u"Drück die neue Taste für „Tippbuch“."_s};
        QTest::newRow("Spanish") << "es" << QStringLiteral("Gatillos superiores izquierdo, derecho")
                                 << QStringList{"Mirar", "Tecla: L", "Guardar", "Ajustes (F9)", "Ajustes", "Cerrar",
                                                "Libro de pistas", "Pulsa la nueva tecla para Libro de pistas."};
    }
    void aLanguageChosenShowsAtOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, shoulders);
        QFETCH(QStringList, words);
        Preferences choices{QString()};
        Run run(choices);
        run.press(Qt::Key_F1);
        HelpPanel* help = run.window.help();
        SettingsWindow* s = run.settings();
        QVERIFY(s);
        const int book = RowOf(s, PlayerAction::HintBook);
        s->chooseKey(book);
        SideBar* bar = run.window.sideBar();
        const auto shown = [&] {
            return QStringList{bar->actionButton(0)->text(), bar->actionButton(0)->toolTip(),
                               bar->saveButton()->text(), help->settingsButton()->text(),
                               s->windowTitle(), s->closeButton()->text(),
                               s->keys()->topLevelItem(book)->text(0),
                               s->keyMessage()->text()};
        };
        const QStringList english = shown();
        QCOMPARE(english, (QStringList{"Look", "Key: L", "Save Game", "Settings (F9)", "Settings", "Close",
                                       "Hint book", "Press the new key for Hint book."}));
        QVERIFY(help->text().contains(QStringLiteral("Left, right shoulder")));

        QVERIFY(UseLanguage(language));
        WAIT_COMPARE(shown(), words);
        QVERIFY2(help->text().contains(shoulders), qPrintable(help->text()));
        QVERIFY(help->rect().contains(help->settingsButton()->geometry()));
        QVERIFY(help->rect().contains(help->logButton()->geometry()));
        // Longer lines wrap: the help stays over the floor, clear of the
        // side bar and inside the window.
        QVERIFY2(QRect(bar->width(), 0, run.window.width() - bar->width(), run.window.height())
                     .contains(help->geometry()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height())));

        QVERIFY(UseLanguage(QStringLiteral("en")));
        WAIT_COMPARE(shown(), english);
        QVERIFY(help->text().contains(QStringLiteral("Left, right shoulder")));
    }

    void cleanup() { UseLanguage(QStringLiteral("en")); }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
