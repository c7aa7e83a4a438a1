#include "menus/title_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <cmath>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/new_game_dialog.h"
#include "window/caption_bar.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kTops[3] = {240, 960, 1680};  // twips
const char* const kWords[3] = {"New Game", "Load Game", "Quit"};
}  // namespace

int TitleLeft(int windowWidth, int labelWidth, bool hover, double jitter)
{
    const int h = hover ? 1 : 0;
    return static_cast<int>(std::lround((windowWidth - labelWidth) / 2.0 + 50.0 * (h + 1) * jitter - 25));
}

void TitleColour(bool hover, double r1, double r2, int* red, int* green, int* blue)
{
    double b = 64 + 64 * r1;
    if (hover)
        b += 128;
    const double d = 1 + 10 * r2;
    auto clamp = [](double v) { return std::min(255, static_cast<int>(std::lround(v))); };
    *red = clamp(b / d);
    *green = clamp(b / d);
    *blue = clamp(b);
}

TitleLabel::TitleLabel(int index, const QString& text, QWidget* parent) : QLabel(text, parent), index_(index)
{
    setMouseTracking(true);
}

void TitleLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered(index_);
    event->accept();  // the bare window beneath must not take it for its own
}

void TitleLabel::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TitleLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(index_);
}

TitleMenu::TitleMenu(GameState& state, Clock& clock, Random& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), clock_(clock), random_(random)
{
    // A blank caption: an empty one would have the window system show the
    // program's name there instead.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("title")));
    setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFixedSize(ToPixels(3930), ToPixels(2475));
    setMouseTracking(true);
    QuitKeyCloses(this);
    for (int k = 0; k < 3; ++k) {
        auto* label = new TitleLabel(k, QString::fromLatin1(kWords[k]), this);
        label->setFont(GameFont(18, true, true));
        label->move(ToPixels(480), ToPixels(kTops[k]));
        connect(label, &TitleLabel::hovered, this, &TitleMenu::setHover);
        connect(label, &TitleLabel::clicked, this, &TitleMenu::choose);
        labels_[k] = label;
    }
    timer_.setInterval(kFastTickMs);
    connect(&timer_, &QTimer::timeout, this, &TitleMenu::tick);
    // The first tick runs before the window is shown: the words are already
    // centred and coloured when it appears.
    tick();
    timer_.start();
}

void TitleMenu::tick()
{
    random_.Reseed(clock_.SecondsSinceMidnight());
    const int windowWidth = ToTwips(frameGeometry().width());
    for (int k = 0; k < 3; ++k) {
        random_.Reseed(clock_.SecondsSinceMidnight());
        const bool hover = state_.TitleHover[static_cast<std::size_t>(k)] == 1;
        QLabel* label = labels_[static_cast<std::size_t>(k)];
        const double points = hover ? 24 : 18;
        if (label->font().pointSizeF() != points) {
            label->setFont(GameFont(points, true, true));
            label->adjustSize();
        } else if (label->size() != label->sizeHint()) {
            label->adjustSize();
        }
        const int left = TitleLeft(windowWidth, ToTwips(label->width()), hover, random_.Next());
        label->move(ToPixels(left), ToPixels(kTops[k]));
    }
    for (int k = 0; k < 3; ++k) {
        random_.Reseed(clock_.SecondsSinceMidnight());
        const double r1 = random_.Next(), r2 = random_.Next();
        int red = 0, green = 0, blue = 0;
        TitleColour(state_.TitleHover[static_cast<std::size_t>(k)] == 1, r1, r2, &red, &green, &blue);
        QLabel* label = labels_[static_cast<std::size_t>(k)];
        QPalette pal = label->palette();
        const QColor colour(red, green, blue);
        if (pal.color(QPalette::WindowText) != colour) {
            pal.setColor(QPalette::WindowText, colour);
            label->setPalette(pal);
        }
    }
}

void TitleMenu::setHover(int index)
{
    state_.TitleHover = {0, 0, 0};
    if (index >= 0 && index < 3)
        state_.TitleHover[static_cast<std::size_t>(index)] = 1;
}

void TitleMenu::mouseMoveEvent(QMouseEvent* event)
{
    setHover(-1);
    QWidget::mouseMoveEvent(event);
}

void TitleMenu::choose(int index)
{
    switch (index) {
    case 0: {
        NewGameDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted) {
            StartNewGame(state_, dialog.answer());
            leave();
            emit newGameStarted();
        }
        break;
    }
    case 1:
        emit loadGameRequested();
        break;
    case 2:
        if (AskBox(this, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo) == Answer::Yes)
            QApplication::exit(0);  // at once: no other window is asked
        break;
    }
}

void TitleMenu::leave()
{
    leaving_ = true;
    timer_.stop();
}

void TitleMenu::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!leaving_)
        QApplication::exit(0);  // closing the title window ends the program
}

}  // namespace bramble
